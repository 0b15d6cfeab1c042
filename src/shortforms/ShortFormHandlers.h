#pragma once

#include <functional>

class MainWindowEvents;
class Platform;
class ShortFormDatabase;
class frmEdit;
class frmZarozuv;
struct Settings;

// The main window's short-form controls: the a-z buttons and the Hold menu's lists, vocabulary
// levels and the two list switches, and the Edit menu's item that opens the editor (F12).
class ShortFormHandlers {
public:
    struct Context {
        Platform& Desktop;
        frmZarozuv& MainWindow;
        const ShortFormDatabase& Database;
        Settings& Setting;
        bool& SettingsChanged;
        const bool& CapsLockOn;
        frmEdit& Editor;
    };

    explicit ShortFormHandlers(Context context) : context_(context) {}

    void RegisterHandlers(MainWindowEvents& events);

    // Shows the letter group of the button `index` (0 for "a").
    void cmdAtoZ_Click(int index);
    // The Hold menu's list item `index`, in the order of the menu.
    void ShortFormListItem_Click(int index);
    // The vocabulary level item of level `level` (0 to 7, or 9).
    void VocabularyLevelItem_Click(int level);
    void ActivateUsedWordsItem_Click();
    void ShowOnlyActiveItem_Click();
    // A vocabulary setting changed: it is to be saved, and a letter list on show follows it.
    void AdjustDisplayAndStatus();

    // The letter whose list was shown last (0 for "a").
    int LastLetterIndex = 0;

private:
    bool LowerCase() const;

    Context context_;
};
