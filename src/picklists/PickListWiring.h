#pragma once

#include "shortforms/ShortFormStore.h"

#include <QString>

#include <functional>
#include <memory>

class KeystrokeOutput;
class Platform;
class PickLists;
class ShortFormDatabase;
class TargetWindowTracker;
class frmZarozuv;
struct Settings;

// What the pick lists are built from: the database that keeps their entries, and the program's parts
// around them.
struct PickListWiring {
    Platform& Desktop;
    KeystrokeOutput& Output;
    Settings& Setting;
    bool& ExpanderRunning;
    ShortFormDatabase& Database;
    QString& LastPickText;
    const bool& PickList5Password;
    frmZarozuv& MainWindow;
    TargetWindowTracker& Target;
    QString WindowTitle;
    // Stores an entry as the editor does ("N"), telling a refusal.
    std::function<StoreOutcome(const QString& shortForm, const QString& expansion)> StoreEntry;
    // Writes the database (the settings line kept when the argument is false).
    std::function<bool(bool rebuildSettings)> SaveDatabase;
    std::function<bool()> AskAccessCode;
    std::function<void()> HideAccessPrompt;
    std::function<void(int typed, int saved)> CountTyping;
    // ">": the main window shown again with the introduction.
    std::function<void()> ShowMainWindow;
};

// Makes the pick lists and puts their menu items (Pick, Sym, "<<", the Edit menu's Paste to Pick List)
// on the main window's events.
std::unique_ptr<PickLists> CreatePickLists(const PickListWiring& wiring);

// The lines of a list as the window shows them: the run texts in lower case (outside their macro
// codes) while all expansions are in lower case.
QString LowerCaseOutsideCodes(const QString& text);
