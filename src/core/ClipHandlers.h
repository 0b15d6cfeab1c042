#pragma once

class Program;

// The main window's controls of the clip store and the clip menu: the Copy and MPaste buttons, the
// check box, the Edit menu's Cut and Paste, and clicks on the menu overlay.
void RegisterClipHandlers(Program& program);
