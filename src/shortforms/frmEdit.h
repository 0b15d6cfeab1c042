#pragma once

#include "shortforms/ShortFormStore.h"

#include <QDialog>
#include <QString>

#include <functional>

class Platform;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ShortFormDatabase;
class TargetWindowTracker;
class frmPFDisp;
struct Settings;

// The short-form editor, "Edit, Add or Delete": the user adds a short form, changes its expansion,
// marks it Added or Activated, or deletes it. Opened right after a word was typed in another
// application, it offers that word, and its first save also replaces the word there by the new
// expansion at the next word end. The expander pauses while it is open. It is a dialog that is not
// modal: it takes the focus while it is open and gives it back to the application at its close.
class frmEdit : public QDialog {
    Q_OBJECT

public:
    struct Context {
        Platform& Desktop;
        const ShortFormDatabase& Database;
        const Settings& Setting;
        bool& ExpanderRunning;
        const bool& CapsLockOn;
        const bool& DictionaryAvailable;
        // The display panel, which shows the short form being edited.
        frmPFDisp& Panel;
        // UpdateShortForm, with its refusals shown to the user.
        std::function<StoreOutcome(StoreMode, const QString&, const QString&, const QString&)> StoreShortForm;
        // Writes the database file (the settings line as last built when the flag is clear).
        std::function<bool(bool rebuildSettings)> SaveDatabase;
        // The word the user has just typed in the application; the replacement queued for it.
        std::function<QString()> TypedWord;
        std::function<void(const QString&)> QueueReplacement;
        // The application the user works in, brought back to the front before the program types.
        TargetWindowTracker& Target;
        std::function<void(const QString&)> LookUpInDictionary;
        // The editor's window was shown (true) or closed: it is one of the program's own windows then.
        std::function<void(bool shown)> WindowShown;
        // The pick-list window: whether it stands in for the main window, and its refresh.
        std::function<bool()> PickListMode = {};
        std::function<void()> RefreshPickList = {};
    };

    static constexpr int WidthTwips = 4575;
    static constexpr int HeightTwips = 2220;
    static constexpr int BasePanelTwips = 1995;
    static constexpr int BaseLabelTwips = 1935;

    explicit frmEdit(Context context, QWidget* parent = nullptr);

    // The Edit menu's item (and F12): opens the editor on the word just typed, or brings it to the
    // front when it is open.
    void OpenFromMenu();
    // Opens the editor on a given short form; `saved` is told after each save or delete the user
    // makes in it until it closes.
    void OpenOnShortForm(const QString& shortForm, std::function<void()> saved);
    bool EditorOpen() const { return editorOpen_; }
    bool DeleteInProgress() const { return deleteInProgress_; }
    // Whether a delete asks first; true at every start.
    bool ConfirmDelete = true;

    QLabel* lblShFm = nullptr;
    QLineEdit* txtShFm = nullptr;
    QLabel* lblExpTo = nullptr;
    QLineEdit* txtExpTo = nullptr;
    QPushButton* cmdPaste = nullptr;
    QPushButton* cmdCurly = nullptr;
    QPushButton* cmdCallDict = nullptr;
    QCheckBox* chkConfirmDelete = nullptr;
    QCheckBox* chkActivated = nullptr;
    QCheckBox* chkAdded = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdRepeatNoSave = nullptr;
    QPushButton* cmdExitSave = nullptr;
    QLabel* lblRemoveInfo = nullptr;
    QLabel* lblRemoveInfo2 = nullptr;

    // The expansion box's text with the marker the check boxes ask for.
    QString AdjustExpansion() const;

    // Esc closes the editor as its close box does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Open(bool fromPickList, const QString& shortForm);
    void Form_Load();
    void Form_Activate(bool fromPickList);
    void txtShFm_Change(const QString& text);
    void txtExpTo_GotFocus();
    void txtExpTo_Change(const QString& text);
    void chkActivated_Click(bool checked);
    void chkAdded_Click(bool checked);
    void cmdCurly_Click();
    void cmdPaste_Click();
    void cmdCallDict_Click();
    // Stores the boxes; false when the store refused (the boxes keep the user's text).
    bool StoreBoxes();
    void cmdRepeatNoSave_Click();
    void cmdExitSave_Click();
    void cmdDelete_Click();
    void ProcessShFm(const QString& expansion);
    void FocusExpansion();
    void Saved();
    void Form_Unload();

    Context context_;
    std::function<void()> saved_;
    bool editorOpen_ = false;
    bool deleteInProgress_ = false;
    bool expanderSuspended_ = false;
    // The editor's own values, by the names the program gives them.
    QString OrigExpansion;
    bool OrigAdded = false;
    bool OrigActivated = false;
    int FocusStage = 1;
    bool FirstSavePending = false;
    bool ReplacementSkipped = false;
    bool DictionaryInUse = false;
    bool JustPasted = false;
};
