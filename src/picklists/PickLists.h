#pragma once

#include "picklists/PickListHost.h"
#include "typing/MacroRecorder.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class KeystrokeOutput;
class Platform;
class QWidget;
class TargetWindowTracker;
class frmPick;
class frmPickEntry;
struct Settings;

// The five pick lists and the symbols list in the Pick List window: a click on a line types its text
// into the application the user works in, F8 types it again, the E column opens the editor on it;
// the clipboard's text, a clip or a recorded macro becomes a new entry of the current list.
class PickLists {
public:
    struct Context {
        Platform& Desktop;
        KeystrokeOutput& Output;
        Settings& Setting;
        bool& ExpanderRunning;
        PickListHost Host;
        // The last entry typed, which F8 types again.
        QString& LastPickText;
        // Choosing list 5 asks for the access code while this is set.
        const bool& PickList5Password;
        std::function<bool()> AskAccessCode;
        // Hides the access-code prompt when it is showing (another list was chosen meanwhile).
        std::function<void()> HideAccessPrompt;
        // The application the user works in, brought back to the front before the program types.
        TargetWindowTracker& Target;
        // The main window, beside which the list window is placed.
        QWidget& MainWindow;
        // A line was typed by a click: the typing statistics count it.
        std::function<void(int typed, int saved)> CountTyping;
        // ">": shows the main window in its normal state.
        std::function<void()> ShowMainWindow;
        // Closing the list window in pick list mode closes the main window, which ends the program.
        std::function<void()> CloseMainWindow;
        QString WindowTitle;
    };

    explicit PickLists(Context context);
    ~PickLists();
    PickLists(const PickLists&) = delete;
    PickLists& operator=(const PickLists&) = delete;

    static constexpr int PickListCapacity = 40;

    frmPick& Window() { return *window_; }
    // The window in which the E column edits an entry's text.
    frmPickEntry& EntryWindow() { return *entryWindow_; }

    // --- The lists (PickLists.cpp) ---
    // Rebuilds the lines of the current list; unless countOnly, also shows them, with place first
    // placing and showing the window beside the main window.
    void RefreshPickList(bool place, bool countOnly);
    // Rebuilds whichever list the window shows (after the editor saved an entry).
    void RefreshShownList();
    // Adds the text (the clipboard's text when empty) to the current list.
    void PasteToPickList(const QString& text);
    void RunLastPickText();
    void txtExp_MouseDown(int row, int xTwips);
    void txtShFm_MouseDown(int row);
    void optList_Click(int list);
    void cmdPaste_Click();
    void cmdChar_Click(int index);

    // --- The window's modes (PickListModes.cpp) ---
    void EnterPickListMode(bool keepMain);
    void RefreshSymbolList(bool place);
    void ShowSymbolList();
    void EnterSymbolMode();
    void mnuPick_Click();
    void mnuSymbols_Click();
    void cmdSwitch_Click();
    void cmdUpMode_Click();
    void HidePickList();
    void Form_Unload();
    // The expander paused or resumed: the caption's arrow follows.
    void UpdateCaption();

    // --- The macro recorder (PickListRecording.cpp) ---
    void ToggleMacroRecording();
    // One step of a recording under way (the main loop's suspended passes).
    void RecordStep();
    bool Recording() const { return recorder_.Recording; }
    // The program closes in the middle of a recording: the recording is dropped and the expander
    // switched back as the user had it, so that the settings saved at exit are the user's own.
    void AbandonRecording();
    MacroRecorder& Recorder() { return recorder_; }

    // Hooks of other parts; nothing happens while unset.
    // The E column: opens the short-form editor on the entry's short form (whose save calls
    // RefreshShownList).
    std::function<void(const QString& shortForm)> EditEntry;
    // "?": the help on the pick list and macros.
    std::function<void()> ShowHelp;
    // ">": the main window, shown again, has its display box emptied and the introduction put in it.
    std::function<void()> ShowIntroduction;

    QChar CurrentPickList = u'1';
    std::vector<PickLine> Lines;
    int PickCount = 0;
    bool PickListMode = false;
    bool SymbolListShown = false;
    bool SymbolMode = false;
    bool ExpanderWasRunning = false;

private:
    void ShowLinesInWindow(int rowTwips, int windowExtraTwips, int boxExtraTwips);
    void PlaceBesideMainWindow(const QString& caption);
    void KeepRightEdgeAtModeWidth();
    QString ListCaption() const;
    void SetCaption(const QString& caption);
    void ShowWindowAndFocusEntries();
    void ChooseOption(QChar list);
    void ConnectControls();
    void CapsLockOff();
    void EditInEntryWindow(const QString& key, const PickEntry& entry);

    Context c_;
    std::unique_ptr<frmPick> window_;
    std::unique_ptr<frmPickEntry> entryWindow_;
    MacroRecorder recorder_;
    // Where the recording stood when the M button went down; -1 when it did not go down.
    qsizetype recordingAtPress_ = -1;
};
