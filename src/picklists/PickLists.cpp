/*
 * Runs the pick-list window. PickLists owns the frmPick list window, the frmPickEntry editor and a
 * macro recorder, and the constructor connects their buttons and mouse callbacks to its handlers.
 * Lines for CurrentPickList or the symbols come from the host, are kept in Lines and shown by
 * their Display texts. A mouse-down in the entries types a line's Run text into the target window,
 * and one in the edit column opens an editor. Adding from the clipboard checks PickListCapacity
 * first, and list 5 may need an access code before it becomes current.
 */
#include "picklists/PickLists.h"

#include "picklists/frmPick.h"
#include "picklists/frmPickEntry.h"
#include "platform/Platform.h"
#include "platform/TargetWindowTracker.h"
#include "settings/Settings.h"
#include "typing/KeystrokeOutput.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Shown only when a pick list has no lines; it is not put into Lines, so a click on it types
// nothing.
const QString EmptyList = QStringLiteral("<Empty List>");
// The rows of the list window and the heights around them, in twips.
constexpr int RowTwips = 240;
constexpr int WindowExtraTwips = 1200;
constexpr int BoxExtraTwips = 495;
// A click this far into the entries types the line; one further right also closes the window
// while the main window is shown.
constexpr int RunBeforeTwips = 3055;
constexpr int CloseAfterTwips = 1700;

QString FullListMessage(int capacity) {
    return QStringLiteral("Only %1 clips or macros can be on each Pick List.\r\n\r\n"
                          "Please delete at least one clip you no longer\r\n"
                          "want, or shift at least one clip to another list (see Help), if you wish to add "
                          "another clip to this list.\r\n\r\n"
                          "Click a clip in the Edit column on the left to delete it.")
        .arg(capacity);
}

} // namespace

PickLists::PickLists(Context context)
    : c_(std::move(context)), window_(std::make_unique<frmPick>(c_.Desktop)),
      entryWindow_(std::make_unique<frmPickEntry>()), recorder_(c_.Desktop, c_.Output) {
    ConnectControls();
}

PickLists::~PickLists() = default;

void PickLists::ConnectControls() {
    frmPick& w = *window_;
    w.EntriesMouseDown = [this](int row, int xTwips) { txtExp_MouseDown(row, xTwips); };
    w.EditColumnMouseDown = [this](int row) { txtShFm_MouseDown(row); };
    // Notes the buffer length when M goes down; ToggleMacroRecording cuts the recording there when
    // it stops.
    w.MacroButtonPressed = [this] {
        if (recorder_.Recording) {
            recordingAtPress_ = recorder_.Buffer.size();
        }
    };
    w.Closed = [this] { Form_Unload(); };
    // pressed fires before clicked, so the cut point is stored before ToggleMacroRecording reads
    // it.
    QObject::connect(w.cmdMacroRec, &QPushButton::pressed, &w, [&w] { w.MacroButtonPressed(); });
    QObject::connect(w.cmdMacroRec, &QPushButton::clicked, &w, [this] { ToggleMacroRecording(); });
    QObject::connect(w.cmdPasteToPickSm, &QPushButton::clicked, &w, [this] { cmdPaste_Click(); });
    QObject::connect(w.Command1, &QPushButton::clicked, &w, [this] { cmdPaste_Click(); });
    QObject::connect(w.cmdSwitch, &QPushButton::clicked, &w, [this] { cmdSwitch_Click(); });
    QObject::connect(w.cmdUpMode, &QPushButton::clicked, &w, [this] { cmdUpMode_Click(); });
    QObject::connect(w.cmdPLHelp, &QPushButton::clicked, &w, [this, &w] {
        if (ShowHelp) {
            ShowHelp();
        }
        w.txtExp->setFocus();
    });
    for (int i = 0; i < static_cast<int>(w.cmdChar.size()); ++i) {
        QObject::connect(w.cmdChar[i], &QPushButton::clicked, &w, [this, i] { cmdChar_Click(i); });
    }
    for (int i = 0; i < static_cast<int>(w.optList.size()); ++i) {
        // Option buttons are counted from 1: optList[0] is list 1.
        QObject::connect(w.optList[i], &QRadioButton::clicked, &w, [this, i] { optList_Click(i + 1); });
    }
}

void PickLists::CapsLockOff() {
    c_.Output.CapsLockOff();
}

void PickLists::RefreshPickList(bool place, bool countOnly) {
    // The count is updated even when countOnly leaves the shown lines alone.
    std::vector<PickLine> lines = c_.Host.ListLines(CurrentPickList);
    PickCount = static_cast<int>(lines.size());
    if (countOnly) {
        return; // the lines the window shows stay as they are
    }
    Lines = std::move(lines);
    if (place) {
        PlaceBesideMainWindow(ListCaption());
        window_->cmdMacroRec->setEnabled(true);
    }
    ShowLinesInWindow(RowTwips, WindowExtraTwips, BoxExtraTwips);
    CapsLockOff();
}

void PickLists::ShowLinesInWindow(int rowTwips, int windowExtraTwips, int boxExtraTwips) {
    std::vector<QString> shown;
    for (const PickLine& line : Lines) {
        shown.push_back(line.Display);
    }
    // An empty symbol list shows no rows at all.
    if (shown.empty() && !SymbolMode) {
        shown.push_back(EmptyList); // a line of its own, which types nothing
    }
    window_->SetColour(c_.Setting.PickColour);
    window_->ShowLines(shown, rowTwips, windowExtraTwips, boxExtraTwips);
}

void PickLists::RefreshShownList() {
    // A hidden window only needs the count, which PasteToPickList and recording check.
    if (!window_->isVisible()) {
        RefreshPickList(false, true);
    } else if (SymbolMode) {
        RefreshSymbolList(false);
    } else {
        RefreshPickList(false, false);
    }
}

void PickLists::PasteToPickList(const QString& text) {
    RefreshPickList(false, true);
    // With as many lines as PickListCapacity, the message is shown and nothing is added.
    if (PickCount >= PickListCapacity) {
        c_.Desktop.MsgBox(FullListMessage(PickListCapacity), MsgButtons::Ok, MsgIcon::Information,
                          c_.WindowTitle + QStringLiteral(" Information"));
        return;
    }
    // Empty text means the clipboard's text is used.
    const QString entry = text.isEmpty() ? c_.Desktop.GetClipboardText() : text;
    if (entry.isEmpty() || !c_.Host.AddEntry(CurrentPickList, entry)) {
        return;
    }
    // The shown lines are replaced only while the window shows the pick lists; otherwise only
    // PickCount is refreshed.
    RefreshPickList(false, !(PickListMode && !SymbolMode));
}

void PickLists::RunLastPickText() {
    c_.Target.BringToFront();
    const QString& text = c_.LastPickText;
    // Text starting with a space or a control character is not typed.
    if (text.isEmpty() || text[0] < u'!') {
        return;
    }
    c_.Output.TypeText(text);
    if (c_.CountTyping) {
        // A 10-character text reports (2, 8).
        c_.CountTyping(2, static_cast<int>(text.size()) - 2);
    }
}

void PickLists::txtExp_MouseDown(int row, int xTwips) {
    CapsLockOff();
    if (row < 0 || row >= static_cast<int>(Lines.size()) || Lines[row].Run.isEmpty()) {
        return; // below the last line, or the empty list's line: nothing to type
    }
    c_.LastPickText = Lines[row].Run;
    // The thresholds overlap: x up to 1700 only types, 1700 to 3055 types and closes, and 3055 or
    // more only closes; closing needs the main window shown and not minimized.
    if (xTwips < RunBeforeTwips) {
        RunLastPickText();
    }
    if (xTwips > CloseAfterTwips && c_.MainWindow.isVisible() && !c_.MainWindow.isMinimized()) {
        window_->hide();
        Form_Unload();
    }
}

void PickLists::txtShFm_MouseDown(int row) {
    if (row < 0 || row >= static_cast<int>(Lines.size())) {
        return;
    }
    const QString key = Lines[row].Key.trimmed();
    // An entry of the lists is edited as the text it types; a short form or a symbol in the
    // short-form editor.
    if (c_.Host.EntryToEdit && c_.Host.ChangeEntry) {
        if (const std::optional<PickEntry> entry = c_.Host.EntryToEdit(key)) {
            EditInEntryWindow(key, *entry);
            return;
        }
    }
    if (EditEntry) {
        EditEntry(key);
    }
}

void PickLists::EditInEntryWindow(const QString& key, const PickEntry& entry) {
    // The key is captured by value, so the callbacks still name this entry after Lines is
    // refreshed.
    auto save = [this, key](QChar list, const QString& text) {
        if (!c_.Host.ChangeEntry(key, list, text)) {
            return false;
        }
        RefreshShownList();
        return true;
    };
    auto remove = [this, key] {
        const MsgAnswer answer = c_.Desktop.MsgBox(QStringLiteral("Delete this entry from the pick list?"),
                                                   MsgButtons::YesNo, MsgIcon::Question, c_.WindowTitle);
        // With empty text, CreatePickLists' ChangeEntry stores an empty expansion and ignores the
        // list argument.
        if (answer != MsgAnswer::Yes || !c_.Host.ChangeEntry(key, u'1', QString())) {
            return false;
        }
        RefreshShownList();
        return true;
    };
    entryWindow_->Open(key, entry.List, entry.Text, save, remove);
}

void PickLists::optList_Click(int list) {
    if (list != 5 && c_.HideAccessPrompt) {
        c_.HideAccessPrompt();
    }
    if (list == 5 && c_.PickList5Password) {
        // A missing AskAccessCode counts as a refusal.
        const bool accepted = c_.AskAccessCode && c_.AskAccessCode();
        if (!accepted) {
            // On refusal, the previous list's option button is checked again, and the current list
            // stays as it was.
            ChooseOption(CurrentPickList);
            return;
        }
    }
    // Option 3 gives the list character '3'.
    CurrentPickList = QChar(u'0' + list);
    ChooseOption(CurrentPickList);
    RefreshPickList(false, false);
}

void PickLists::ChooseOption(QChar list) {
    // '1' gives index 0; a character outside the button range checks nothing.
    const int index = list.unicode() - u'1';
    if (index >= 0 && index < static_cast<int>(window_->optList.size())) {
        window_->optList[index]->setChecked(true);
    }
}

void PickLists::cmdPaste_Click() {
    PasteToPickList({});
    // Typed whether or not the paste added an entry.
    c_.Output.TypeText(QStringLiteral("{R1}"));
    c_.Target.BringToFront();
}

void PickLists::cmdChar_Click(int index) {
    c_.Target.BringToFront();
    c_.Output.TypeText(frmPick::Characters[index]);
}
