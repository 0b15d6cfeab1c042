#include "clips/ClipMenu.h"

#include "clips/ChangeCase.h"
#include "clips/ClipMenuText.h"
#include "clips/ClipStore.h"
#include "clips/ClipWindow.h"
#include "platform/VirtualKeys.h"
#include "settings/Settings.h"
#include "typing/KeystrokeOutput.h"

namespace {

const QString MultiPasteMark = QStringLiteral("              MultiP");
constexpr int LongestQuestionText = 200;

} // namespace

void ClipMenu::ShowClipMenu() {
    if (c_.Store.IsEmpty()) {
        c_.Window.ShowInDisplay(ClipMenuText::HelpText());
        return;
    }
    if (c_.Window.DisplayText().startsWith(MultiPasteMark)) {
        c_.Window.ShowInDisplay({});
    }
    if (ClipMenuShown) {
        HideClipMenu();
        return;
    }
    ClipMenuWasMinimized = c_.Window.IsMinimised();
    if (ClipMenuWasMinimized) {
        c_.Window.SetMinimised(false);
    }
    const bool lowerCase = c_.CapsLockOn || c_.Setting.AllLowerCase;
    c_.Window.ShowAuxText(ClipMenuText::Menu(c_.Store.Clips(), lowerCase), c_.Setting.MainColour);
    ClipMenuShown = true;
    if (ClipMenuWasMinimized) {
        c_.Window.SetMinimised(true);
    }
}

void ClipMenu::RebuildClipMenu() {
    ClipMenuShown = false;
    ShowClipMenu();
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
}

void ClipMenu::OverlayMouseDown(int overlayLine) {
    // The box over the display box shows other messages too: only the menu's lines act.
    if (!ClipMenuShown) {
        return;
    }
    const int n = overlayLine - (ClipMenuText::LinesAboveClips - 1);
    const int next = c_.Store.NextClipSlot();
    if (n > 0 && n < next + 4 && n != next) {
        ClipMenuClick(n);
    }
}

void ClipMenu::ClipMenuClick(int n) {
    const int next = c_.Store.NextClipSlot();
    if (n >= 1 && n < next) {
        ClickOnClip(n - 1);
    } else if (n == next + 1) {
        PasteAll(u' ');
    } else if (n == next + 2) {
        PasteAll(u'\r');
    } else if (n == next + 3) {
        ClearList();
    }
}

void ClipMenu::ClickOnClip(int index) {
    const QString text = WithShiftCase(c_.Store.Clips()[index]);
    if (Down(Vk::Control)) {
        c_.Output.ReleaseCtrlKeys();
        if (c_.PasteToPickList) {
            c_.PasteToPickList(text);
        }
        return;
    }
    const bool left = Down(Vk::LeftButton);
    const bool right = Down(Vk::RightButton);
    if (left && !right) {
        c_.BringTargetToFront();
        c_.Output.TypeText(text);
        c_.Desktop.GetAsyncKeyState(Vk::LeftButton);
    } else if (right && !left && c_.Store.Count() >= 2) {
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
    c_.BringTargetToFront();
}

void ClipMenu::PasteAll(QChar separator) {
    QString joined;
    for (const QString& clip : c_.Store.Clips()) {
        joined += clip;
        if (joined.endsWith(u'\r')) {
            joined.chop(1);
        }
        joined += separator;
    }
    joined = WithShiftCase(joined);
    c_.BringTargetToFront();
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
    c_.BringTargetToFront();
}

QString ClipMenu::WithShiftCase(const QString& text) {
    if (!Down(Vk::Shift)) {
        return text;
    }
    c_.Output.ReleaseShiftKeys();
    return ChangeCase(text);
}

bool ClipMenu::Down(int virtualKey) {
    return (c_.Desktop.GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}
