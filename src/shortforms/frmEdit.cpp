/*
 * Runs the always-on-top editor window in which the user looks up, adds, changes or deletes one
 * short form at a time. Opening goes through Open, which runs Form_Load when the editor is not
 * open (placing the window, pausing the expander) and Form_Activate (resetting FocusStage and
 * FirstSavePending, filling the short form box). Typing a short form looks up its stored expansion
 * and sets the Added and Activated boxes from its marker. The save and delete buttons hand the
 * boxes to the context's StoreShortForm in mode N and, on the first save of a showing, queue the
 * typed word's replacement and set the panel. Closing runs Form_Unload once, which restarts the
 * expander and returns the focus to the target window.
 */
#include "shortforms/frmEdit.h"

#include "platform/KeyMemory.h"
#include "platform/Platform.h"
#include "platform/TargetWindowTracker.h"
#include "settings/Settings.h"
#include "shortforms/Marks.h"
#include "shortforms/ShortFormDatabase.h"
#include "shortforms/TypedWordReplacement.h"
#include "ui/FormControls.h"
#include "ui/FormGeometry.h"
#include "ui/frmPFDisp.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Where the editor stands above the screen's bottom, in twips, less its own height.
constexpr int BottomClearanceTwips = 3735 + 400;
// The expansion box is this much narrower than the window, in twips.
constexpr int ExpansionBoxMarginTwips = 1920;
// The panel grows for a text longer than this.
constexpr int PanelTextLength = 12;

QString WithoutMarker(QString text) {
    if (!text.isEmpty() && IsMarker(text.back())) {
        text.chop(1);
    }
    return text;
}

// The expansion of a short form as the editor shows it: "¡" marks resolved, its marker still at the end.
QString LookUpExpansion(const ShortFormDatabase& database, const QString& text) {
    const QString shortForm = text.toLower();
    // A negative LetterIndex means no group exists for the first character, so nothing is looked
    // up.
    if (shortForm.isEmpty() || ShortFormDatabase::LetterIndex(shortForm[0]) < 0) {
        return {};
    }
    const QString& group = database.Group(shortForm[0]);
    const QString needle = QStringLiteral("\r\n") + shortForm + u'\t';
    // The needle holds CR LF and the Tab, so only the exact short form matches; its entry runs to
    // the next CR LF.
    const qsizetype found = group.indexOf(needle);
    if (found < 0) {
        return {};
    }
    const qsizetype start = found + needle.size();
    const qsizetype next = group.indexOf(QStringLiteral("\r\n"), start);
    return ResolveBackspaces(group.mid(start, (next < 0 ? group.size() : next) - start));
}

// The editor's buttons tell what they do when pointed at, and Enter in a box presses none of them.
QPushButton* Button(QWidget& parent, const QString& name, const QString& caption, const QString& tip) {
    auto* button = FormControls::Button(parent, name, caption);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmEdit::frmEdit(Context context, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint), context_(std::move(context)) {
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(QStringLiteral("Edit, Add or Delete"));
    setAccessibleName(windowTitle());
    CreateControls();
    const FormGeometry at(context_.Desktop);
    // Width and height are kept in twips and converted for this desktop by FormGeometry.
    resize(at.X(WidthTwips), at.Y(HeightTwips));
}

void frmEdit::CreateControls() {
    lblShFm = FormControls::Label(*this, {}, QStringLiteral("Short form:"));
    txtShFm = FormControls::TextBox(*this, QStringLiteral("txtShFm"), *lblShFm);
    lblExpTo = FormControls::Label(*this, {}, QStringLiteral("Expand to:"));
    txtExpTo = FormControls::TextBox(*this, QStringLiteral("txtExpTo"), *lblExpTo);
    txtExpTo->setMinimumWidth(FormGeometry(context_.Desktop).X(WidthTwips - ExpansionBoxMarginTwips));
    // The filter lets eventFilter see the expansion box's focus-in and run txtExpTo_GotFocus.
    txtExpTo->installEventFilter(this);

    cmdPaste = Button(*this, QStringLiteral("cmdPaste"), QStringLiteral("&Paste"),
                      QStringLiteral("Paste copied word(s) to \"Expand to\" box"));
    cmdCurly = Button(*this, QStringLiteral("cmdCurly"), QStringLiteral("{}"),
                      QStringLiteral("Paste a pair of curly brackets  into \"Expand to\" for use in macros"));
    cmdCallDict = Button(*this, QStringLiteral("cmdCallDict"), QStringLiteral("&Dictionary"),
                         QStringLiteral("Check spelling of word in \"Expand to\" box"));
    chkConfirmDelete =
        FormControls::CheckBox(*this, QStringLiteral("chkConfirmDelete"), QStringLiteral("Confirm Delete"));
    chkActivated = FormControls::CheckBox(*this, QStringLiteral("chkActivated"), QStringLiteral("Activated"));
    chkAdded = FormControls::CheckBox(*this, QStringLiteral("chkAdded"), QStringLiteral("Added"));
    cmdDelete = Button(
        *this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete Short Form"),
        QStringLiteral("The change will be temporary unless you choose to save before ending this session"));
    cmdRepeatNoSave =
        Button(*this, QStringLiteral("cmdRepeatNoSave"), QStringLiteral("Save && &Keep Editing"),
               QStringLiteral("Saves changes, but doesn't exit Edit"));
    cmdExitSave = Button(*this, QStringLiteral("cmdExitSave"), QStringLiteral("&Save && Exit Edit"),
                         QStringLiteral("Saves this change and any other changes already made during this "
                                        "session to short forms or settings"));
    lblRemoveInfo = FormControls::Label(
        *this, {}, QStringLiteral("To remove a short form from the Pick List, but not delete its"));
    lblRemoveInfo2 = FormControls::Label(
        *this, {}, QStringLiteral("     short form, uncheck the Added check box and Save."));

    auto* boxes = new QGridLayout;
    boxes->addWidget(lblShFm, 0, 0);
    boxes->addWidget(txtShFm, 0, 1);
    boxes->addWidget(lblExpTo, 1, 0);
    boxes->addWidget(txtExpTo, 1, 1);
    auto* tools = new QHBoxLayout;
    for (QWidget* control : {static_cast<QWidget*>(cmdPaste), static_cast<QWidget*>(cmdCurly),
                             static_cast<QWidget*>(cmdCallDict), static_cast<QWidget*>(chkConfirmDelete)}) {
        tools->addWidget(control);
    }
    auto* marks = new QHBoxLayout;
    marks->addWidget(chkActivated);
    marks->addWidget(chkAdded);
    marks->addStretch();
    marks->addWidget(cmdDelete);
    auto* saves = new QHBoxLayout;
    saves->addWidget(cmdRepeatNoSave);
    saves->addWidget(cmdExitSave);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(tools);
    layout->addLayout(marks);
    layout->addLayout(saves);
    layout->addWidget(lblRemoveInfo);
    layout->addWidget(lblRemoveInfo2);
    setTabOrder(txtShFm, txtExpTo);

    connect(txtShFm, &QLineEdit::textChanged, this, &frmEdit::txtShFm_Change);
    connect(txtExpTo, &QLineEdit::textChanged, this, &frmEdit::txtExpTo_Change);
    connect(chkActivated, &QCheckBox::clicked, this, &frmEdit::chkActivated_Click);
    connect(chkAdded, &QCheckBox::clicked, this, &frmEdit::chkAdded_Click);
    // ConfirmDelete outlives the window's showings; Form_Activate sets the box from it again each
    // time.
    connect(chkConfirmDelete, &QCheckBox::clicked, this, [this](bool checked) { ConfirmDelete = checked; });
    connect(cmdCurly, &QPushButton::clicked, this, &frmEdit::cmdCurly_Click);
    connect(cmdPaste, &QPushButton::clicked, this, &frmEdit::cmdPaste_Click);
    connect(cmdCallDict, &QPushButton::clicked, this, &frmEdit::cmdCallDict_Click);
    connect(cmdRepeatNoSave, &QPushButton::clicked, this, &frmEdit::cmdRepeatNoSave_Click);
    connect(cmdExitSave, &QPushButton::clicked, this, &frmEdit::cmdExitSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmEdit::cmdDelete_Click);
}

// --- Opening ----------------------------------------------------------------------------------------

void frmEdit::OpenFromMenu() {
    Open(false, {});
}

void frmEdit::OpenOnShortForm(const QString& shortForm, std::function<void()> saved) {
    Open(true, shortForm);
    // Set after Open, which in the pick-list case leaves saved_ alone while a menu opening clears
    // it; the callback then runs after each successful save or delete of this showing.
    saved_ = std::move(saved);
}

void frmEdit::Open(bool fromPickList, const QString& shortForm) {
    if (fromPickList) {
        if (!editorOpen_) {
            // Form_Load clears both boxes, so it has to run before the short form is put in.
            Form_Load();
        }
        // setText runs txtShFm_Change, which loads the stored expansion and the marker boxes.
        txtShFm->setText(shortForm);
        Form_Activate(true);
        return;
    }
    if (editorOpen_) {
        // Open already (F12 pressed in it): it comes to the front as the user left it.
        raise();
        activateWindow();
        context_.Desktop.SetForegroundWindow(context_.Desktop.HandleOfWindow(*this));
        return;
    }
    Form_Load();
    // A menu opening has no pick list waiting for saves.
    saved_ = {};
    Form_Activate(false);
}

void frmEdit::Form_Load() {
    Platform& platform = context_.Desktop;
    const FormGeometry at(platform);
    // Centred horizontally; the top is clamped to 0 on a screen too short for the clearance.
    const int left = (platform.ScreenWidthTwips() - WidthTwips) / 2;
    const int top = platform.ScreenHeightTwips() - BottomClearanceTwips - HeightTwips;
    move(at.X(left), at.Y(std::max(top, 0)));
    QFont font = txtShFm->font();
    font.setPointSize(context_.Setting.MainFontSize);
    txtShFm->setFont(font);
    txtExpTo->setFont(font);
    // The expander's state is remembered and the expander stopped while the editor is open;
    // Form_Unload and cmdExitSave_Click restart it only when it was running.
    expanderSuspended_ = context_.ExpanderRunning;
    context_.ExpanderRunning = false;
    // Clearing the short form box runs txtShFm_Change, which resets the marker boxes and empties
    // the expansion box.
    txtShFm->clear();
    txtExpTo->clear();
}

void frmEdit::Form_Activate(bool fromPickList) {
    editorOpen_ = true;
    cmdCallDict->setVisible(context_.DictionaryAvailable);
    // Each showing allows one replacement of the typed word and one pass of the expansion box's
    // first-focus step.
    FirstSavePending = true;
    FocusStage = 1;
    cmdExitSave->setEnabled(!context_.Setting.ProtectedMode);
    const QString typedWord = context_.TypedWord ? context_.TypedWord() : QString();
    if (!fromPickList) {
        // Runs txtShFm_Change, so an already stored expansion of the typed word appears at once.
        txtShFm->setText(typedWord);
    }
    if (context_.Setting.PanelAutoHide) {
        context_.Panel.HidePanel();
    }
    chkConfirmDelete->setChecked(ConfirmDelete);

    // The editor is a dialog the user types in: it takes the focus until it closes.
    show();
    raise();
    activateWindow();
    if (context_.WindowShown) {
        context_.WindowShown(true);
    }
    context_.Desktop.SetForegroundWindow(context_.Desktop.HandleOfWindow(*this));
    // With a typed word the short form is already in place, so the cursor goes straight to its
    // expansion.
    if (!typedWord.isEmpty() && !fromPickList) {
        FocusExpansion();
    } else {
        txtShFm->setFocus();
    }
}

// --- The boxes --------------------------------------------------------------------------------------

void frmEdit::txtShFm_Change(const QString& text) {
    cmdExitSave->setEnabled(true);
    cmdRepeatNoSave->setEnabled(true);
    cmdDelete->setEnabled(true);
    OrigExpansion = LookUpExpansion(context_.Database, text);
    // The marker is the looked-up text's last character; an expansion without one leaves both
    // boxes unchecked.
    const QChar marker = OrigExpansion.isEmpty() ? QChar() : OrigExpansion.back();
    OrigAdded = marker == AddedMarker;
    OrigActivated = marker == ActivatedMarker;
    chkAdded->setChecked(OrigAdded);
    chkActivated->setChecked(OrigActivated);
    // OrigAdded and OrigActivated are set before the text goes in because setText runs
    // txtExpTo_Change, which reads them; the box text then equals OrigExpansion, so unless
    // OrigAdded that handler restores the boxes to the stored marker.
    OrigExpansion = WithoutMarker(OrigExpansion);
    txtExpTo->setText(OrigExpansion);
}

bool frmEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtExpTo && event->type() == QEvent::FocusIn) {
        txtExpTo_GotFocus();
    }
    // The event is only observed, never consumed.
    return QDialog::eventFilter(watched, event);
}

// Sets the focus and also calls txtExpTo_GotFocus directly; the FocusStage check makes whichever
// of the two runs second do nothing.
void frmEdit::FocusExpansion() {
    txtExpTo->setFocus();
    // Where the window is not active yet the box gets no focus event: the entry runs here too.
    txtExpTo_GotFocus();
}

void frmEdit::txtExpTo_GotFocus() {
    // Only the first focus after Form_Activate counts: FocusStage goes from 1 to 2 here and only
    // Form_Activate sets it back.
    if (FocusStage != 1) {
        return;
    }
    FocusStage = 2;
    // A paste sets the text before focusing, so the pasted text is kept instead of being selected
    // or cleared.
    if (JustPasted) {
        JustPasted = false;
    } else if (!OrigExpansion.isEmpty() || DictionaryInUse) {
        // What the user types next replaces the expansion.
        txtExpTo->selectAll();
    } else {
        // A new short form: the box waits empty for its expansion, which is the user's own.
        txtExpTo->clear();
        // With OrigAdded true, txtExpTo_Change leaves the marker boxes alone from here on.
        chkAdded->setChecked(true);
        OrigAdded = true;
    }
}

void frmEdit::txtExpTo_Change(const QString& text) {
    if (OrigAdded) {
        return;
    }
    // For a stored Activated entry thank you, typing thanks checks Added and clears Activated;
    // typing back to thank you, or emptying the box, unchecks Added and restores Activated.
    if (FocusStage == 2 && text != OrigExpansion && !text.isEmpty()) {
        chkAdded->setChecked(true);
        chkActivated->setChecked(false);
    } else {
        chkAdded->setChecked(false);
        chkActivated->setChecked(OrigActivated);
    }
}

void frmEdit::chkActivated_Click(bool checked) {
    // setChecked emits no clicked signal, so the two handlers never call each other; unchecking
    // leaves both boxes clear.
    if (checked) {
        chkAdded->setChecked(false);
    }
}

void frmEdit::chkAdded_Click(bool checked) {
    if (checked) {
        chkActivated->setChecked(false);
    }
}

QString frmEdit::AdjustExpansion() const {
    const QString text = txtExpTo->text();
    // An empty box gives an empty expansion, which the store reads as a delete, so no marker is
    // added.
    if (text.isEmpty()) {
        return text;
    }
    // Added is tested first, so it wins when both boxes are checked.
    if (chkAdded->isChecked()) {
        return text + AddedMarker;
    }
    if (chkActivated->isChecked()) {
        return text + ActivatedMarker;
    }
    return text;
}

// --- Buttons ----------------------------------------------------------------------------------------

void frmEdit::cmdCurly_Click() {
    // Focusing first lets the first-focus step select or clear the box before the braces go in,
    // not after.
    FocusExpansion();
    txtExpTo->insert(QStringLiteral("{}"));
    // Moves the cursor back one place, between the braces.
    txtExpTo->cursorBackward(false);
}

void frmEdit::cmdPaste_Click() {
    QString text = context_.Desktop.GetClipboardText();
    if (text.isEmpty()) {
        return;
    }
    // The expansion is stored as it was copied: Caps Lock changes only how keys type, never what is
    // kept.
    text = ReplaceMarks(text, QStringLiteral("\r\n"), QString(LineBreakMark), MarkMode::Typing, false);
    // Lone LF is replaced only after CR LF, so a Windows line break becomes a single mark.
    text = ReplaceMarks(text, QStringLiteral("\n"), QString(LineBreakMark), MarkMode::Typing, false);
    text = ReplaceMarks(text, QStringLiteral("\t"), TabMark, MarkMode::Typing, false);
    // Set before setText and FocusExpansion so the first-focus step keeps the pasted text.
    JustPasted = true;
    txtExpTo->setText(text);
    FocusExpansion();
    // Checked after setText, whose change handler may have unchecked it.
    chkAdded->setChecked(true);
}

void frmEdit::cmdCallDict_Click() {
    if (!context_.LookUpInDictionary) {
        return;
    }
    // While true, a first focus on the expansion box selects its text instead of clearing it.
    DictionaryInUse = true;
    context_.LookUpInDictionary(WithoutMarker(txtExpTo->text()));
    if (FocusStage == 1) {
        txtShFm->setFocus();
    } else {
        txtExpTo->setFocus();
    }
    context_.Desktop.Sleep(10);
    DictionaryInUse = false;
}

bool frmEdit::StoreBoxes() {
    // Always mode N with no list expansion, so any refusal comes back as a message.
    const StoreOutcome outcome =
        context_.StoreShortForm(StoreMode::N, QString(), txtShFm->text(), AdjustExpansion());
    // Success means no message; Changed is not read, so a store that changed nothing still counts.
    return outcome.Message.isEmpty();
}

void frmEdit::cmdRepeatNoSave_Click() {
    // The expansion with its marker is read before the store; this is what ProcessShFm gets.
    const QString expansion = AdjustExpansion();
    if (!StoreBoxes()) {
        return;
    }
    // ProcessShFm runs before the boxes are cleared because it compares the short form box with
    // the typed word.
    ProcessShFm(expansion);
    txtShFm->clear();
    txtExpTo->clear();
    // FocusStage stays 2, so the expansion box's first-focus step does not run again in this
    // showing.
    txtShFm->setFocus();
    if (context_.PickListMode && context_.PickListMode() && context_.RefreshPickList) {
        context_.RefreshPickList();
    }
    Saved();
}

void frmEdit::cmdExitSave_Click() {
    const QString expansion = AdjustExpansion();
    if (!StoreBoxes()) {
        return;
    }
    // Restarted here as well as in Form_Unload, before the typed word's replacement is queued.
    if (expanderSuspended_) {
        context_.ExpanderRunning = true;
    }
    ProcessShFm(expansion);
    const Settings& setting = context_.Setting;
    // The panel is shown only when a word had been typed before the editor opened and the panel
    // mode is on.
    if (context_.TypedWord && !context_.TypedWord().isEmpty() && setting.DisplayPanelMode) {
        context_.Panel.ShowPanel();
    }
    if (ReplacementSkipped && setting.PanelAutoHide) {
        context_.Panel.HidePanel();
    }
    if (context_.PickListMode && context_.PickListMode() && context_.RefreshPickList) {
        context_.RefreshPickList();
    }
    // cmdRepeatNoSave_Click does not call SaveDatabase; this path and cmdDelete_Click do.
    context_.SaveDatabase(false);
    Saved();
    // The close that follows runs closeEvent and so Form_Unload.
    deleteInProgress_ = false;
    // Closing gives the focus back to the application the user works in.
    close();
}

void frmEdit::cmdDelete_Click() {
    if (ConfirmDelete &&
        context_.Desktop.MsgBox(QStringLiteral("Do you really want to delete this short form?"),
                                MsgButtons::YesNo, MsgIcon::Question, windowTitle()) != MsgAnswer::Yes) {
        return;
    }
    deleteInProgress_ = true;
    const QString expansion = txtExpTo->text();
    const QString shortForm = txtShFm->text();
    // An empty expansion box makes AdjustExpansion return empty, which the store reads as a
    // delete.
    txtExpTo->clear();
    if (!StoreBoxes()) {
        // Refused (the last short form of its letter): the boxes show what they showed.
        txtShFm->setText(shortForm);
        // The short form goes back first: its setText reloads the stored expansion, which the
        // saved text then replaces.
        txtExpTo->setText(expansion);
        deleteInProgress_ = false;
        return;
    }
    // An empty expansion queues no replacement; on the first save of a showing it resets the
    // panel.
    ProcessShFm(QString());
    txtShFm->clear();
    txtExpTo->clear();
    txtShFm->setFocus();
    if (context_.PickListMode && context_.PickListMode() && context_.RefreshPickList) {
        context_.RefreshPickList();
    }
    context_.SaveDatabase(false);
    Saved();
}

void frmEdit::Saved() {
    if (saved_) {
        saved_();
    }
}

// --- The replacement of the typed word ---------------------------------------------------------------

void frmEdit::ProcessShFm(const QString& expansion) {
    Platform& platform = context_.Desktop;
    // Key memory is cleared on every save and delete, even when the rest is skipped.
    KeyMemory::ClearKeyMemoryAll(platform);
    const QString typedWord = context_.TypedWord ? context_.TypedWord() : QString();
    QString panelText;
    // Only the first save of a showing acts, and only when the short form box still holds exactly
    // the typed word, case included, and an expansion was stored.
    if (FirstSavePending && !typedWord.isEmpty() && !expansion.isEmpty() && txtShFm->text() == typedWord) {
        ReplacementSkipped = false;
        const bool lowerCase = context_.CapsLockOn || context_.Setting.AllLowerCase;
        context_.QueueReplacement(TypedWordReplacement(typedWord, expansion, lowerCase));
        panelText = PanelTextOfExpansion(expansion, lowerCase);
        const int length = static_cast<int>(panelText.size());
        if (length > PanelTextLength) {
            // A 20-character text gives widths 3595 and 3535 twips; 12 characters or fewer keep
            // the current widths.
            context_.Panel.SetWidths(150 * length + 595, 150 * length + 535);
        }
    } else if (FirstSavePending) {
        ReplacementSkipped = true;
        // A skipped replacement puts the panel back to its base widths, and the label below is
        // emptied.
        context_.Panel.SetWidths(BasePanelTwips, BaseLabelTwips);
    } else {
        return;
    }
    context_.Panel.SetLabel(panelText);
    FirstSavePending = false;
}

// --- Closing ----------------------------------------------------------------------------------------

void frmEdit::reject() {
    // Esc comes here; when close reaches QDialog::closeEvent, that may call reject too, and
    // editorOpen_ lets only the first call run Form_Unload.
    if (editorOpen_) {
        Form_Unload();
    }
    QDialog::reject();
}

void frmEdit::closeEvent(QCloseEvent* event) {
    if (editorOpen_) {
        Form_Unload();
    }
    QDialog::closeEvent(event);
}

void frmEdit::Form_Unload() {
    Platform& platform = context_.Desktop;
    if (expanderSuspended_) {
        context_.ExpanderRunning = true;
    }
    // saved_ is dropped so a later menu opening runs no pick-list callback.
    editorOpen_ = false;
    deleteInProgress_ = false;
    saved_ = {};
    KeyMemory::ClearKeyMemory(platform);
    // Nothing was saved in this showing, so the panel's widths and label go back to their base.
    if (FirstSavePending) {
        context_.Panel.SetWidths(BasePanelTwips, BaseLabelTwips);
        context_.Panel.SetLabel({});
    }
    if (context_.WindowShown) {
        context_.WindowShown(false);
    }
    // The main window never takes the focus here: it goes back to the application the user works in.
    // Caps Lock stays as the user left it: the main loop reads its state again.
    context_.Target.BringToFront();
}
