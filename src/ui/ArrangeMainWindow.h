#pragma once

struct Settings;
class frmZarozuv;

// Lays out the main window's button rows and shows the menus that belong to the switches on: the
// Calc Sheet buttons and Edit submenus with UseCalcSheet, the letter row while the expander runs, the
// deeper Hold items and the File menu's database items while the expander is in use.
void ArrangeMainWindow(frmZarozuv& window, const Settings& setting, bool expanderRunning);
