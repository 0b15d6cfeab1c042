#include "clips/ClipMenu.h"

#include "clips/ChangeCase.h"
#include "clips/ClipMenuText.h"
#include "clips/ClipStore.h"
#include "clips/ClipWindow.h"
#include "platform/TargetWindowTracker.h"
#include "platform/VirtualKeys.h"
#include "settings/Settings.h"
#include "typing/KeystrokeOutput.h"

namespace {

const QString MultiPasteMark = QStringLiteral("              MultiP");
constexpr int LongestQuestionText = 200;

} // namespace

void ClipMenu::ShowClipMenu() {
    // A menu that a new clip opened, or one in a minimised window, is not what the user closes.
    if (ClipMenuShown && askedFor_ && !c_.Window.IsMinimised()) {
        HideClipMenu();
        return;
    }
    Open(true);
}

void ClipMenu::RebuildClipMenu() {
    Open(false);
}

void ClipMenu::Open(bool userAsked) {
    if (c_.Store.IsEmpty()) {
        HideClipMenu();
        c_.Window.ShowInDisplay(ClipMenuText::HelpText(c_.Setting.CopyCtrlCToClips));
        return;
    }
    if (c_.Window.DisplayText().startsWith(MultiPasteMark)) {
        c_.Window.ShowInDisplay({});
    }
    if (userAsked) {
        if (!ClipMenuShown || !askedFor_) {
            ClipMenuWasMinimized = c_.Window.IsMinimised();
        }
        if (c_.Window.IsMinimised()) {
            c_.Window.SetMinimised(false);
        }
        askedFor_ = true;
    } else if (!ClipMenuShown) {
        ClipMenuWasMinimized = false;
        askedFor_ = false;
    }
    const bool lowerCase = c_.CapsLockOn || c_.Setting.AllLowerCase;
    c_.Window.ShowAuxText(ClipMenuText::Menu(c_.Store.Clips(), lowerCase), c_.Setting.MainColour);
    ClipMenuShown = true;
}

void ClipMenu::HideClipMenu() {
    if (!ClipMenuShown) {
        return;
    }
    if (ClipMenuWasMinimized) {
        c_.Window.SetMinimised(true);
    }
    c_.Window.HideAuxText();
    ClipMenuShown = false;
    ClipMenuWasMinimized = false;
    askedFor_ = false;
}

void ClipMenu::OverlayMouseDown(int overlayLine, const MenuPress& press) {
    // The box over the display box shows other messages too: only the menu's lines act.
    if (!ClipMenuShown) {
        return;
    }
    const int n = overlayLine - (ClipMenuText::LinesAboveClips - 1);
    const int next = c_.Store.NextClipSlot();
    if (n > 0 && n < next + 4 && n != next) {
        ClipMenuClick(n, press);
    }
}

// The button and the held keys come with the press: the key states may not show a press yet when the
// press arrives, and must not be left to act on a later one.
void ClipMenu::ClipMenuClick(int n, const MenuPress& press) {
    const int next = c_.Store.NextClipSlot();
    if (n >= 1 && n < next) {
        ClickOnClip(n - 1, press);
    } else if (n == next + 1) {
        PasteAll(u' ', press);
    } else if (n == next + 2) {
        PasteAll(u'\r', press);
    } else if (n == next + 3) {
        ClearList();
    }
}

void ClipMenu::ClickOnClip(int index, const MenuPress& press) {
    const QString text = WithShiftCase(c_.Store.Clips()[index], press);
    if (press.Ctrl) {
        c_.Output.ReleaseCtrlKeys();
        if (c_.PasteToPickList) {
            c_.PasteToPickList(text);
        }
        return;
    }
    if (press.Pressed == MenuPress::Button::Left) {
        c_.Target.BringToFront();
        c_.Output.TypeText(text);
        c_.Desktop.GetAsyncKeyState(Vk::LeftButton);
    } else if (press.Pressed == MenuPress::Button::Right && c_.Store.Count() >= 2) {
        DeleteClip(index);
    }
}

void ClipMenu::DeleteClip(int index) {
    QString shown = c_.Store.Clips()[index];
    if (shown.size() > LongestQuestionText) {
        shown = shown.left(LongestQuestionText) + QStringLiteral("...");
    }
    const MsgAnswer answer =
        c_.Desktop.MsgBox(QStringLiteral("Do you want to delete the clip \"%1\"?").arg(shown),
                          MsgButtons::YesNo, MsgIcon::Question, c_.WindowTitle);
    if (answer != MsgAnswer::No) {
        c_.Store.Delete(index);
        c_.ClipsChanged();
        c_.Desktop.Sleep(10);
        RebuildClipMenu();
        c_.Desktop.GetAsyncKeyState(Vk::RightButton);
    }
    c_.Target.BringToFront();
}

void ClipMenu::PasteAll(QChar separator, const MenuPress& press) {
    QString joined;
    for (const QString& clip : c_.Store.Clips()) {
        joined += clip;
        if (joined.endsWith(u'\r')) {
            joined.chop(1);
        }
        joined += separator;
    }
    joined = WithShiftCase(joined, press);
    c_.Target.BringToFront();
    c_.Output.TypeText(joined);
}

// The program's windows never take the focus from the target application, so the Up key that would
// put the overlay's cursor back is not typed: it would move the caret in the user's document.
void ClipMenu::ClearList() {
    const MsgAnswer answer =
        c_.Desktop.MsgBox(QStringLiteral("Do you want to clear all clips from the Zadeduza Clipboard?"),
                          MsgButtons::YesNo, MsgIcon::Question, c_.WindowTitle);
    if (answer != MsgAnswer::No) {
        c_.Store.Clear();
        c_.ClipsChanged();
        HideClipMenu();
        ShowClipMenu();
    }
    c_.Target.BringToFront();
}

QString ClipMenu::WithShiftCase(const QString& text, const MenuPress& press) {
    if (!press.Shift) {
        return text;
    }
    c_.Output.ReleaseShiftKeys();
    return ChangeCase(text);
}
