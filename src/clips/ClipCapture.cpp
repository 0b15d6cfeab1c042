/*
 * Brings copied or cut text into the clip store. CopyToClips and CutToClips send Ctrl+C or Ctrl+X
 * to the target and then call AddClipFromClipboard. That method reads the clipboard, drops secret
 * copies, stores the text and rebuilds the clip menu. The user's own Ctrl+C goes the same way with
 * fromCommand false. clipReadBefore_ is the only state kept between calls.
 */
#include "clips/ClipCapture.h"

#include "clips/ClipMenu.h"
#include "clips/ClipStore.h"
#include "clips/ClipWindow.h"
#include "platform/Platform.h"
#include "platform/TargetWindowTracker.h"
#include "platform/VirtualKeys.h"
#include "platform/Waits.h"
#include "settings/Settings.h"
#include "typing/KeystrokeOutput.h"

namespace {

const QString MultiPasteHint = QStringLiteral("The MultiP");
constexpr int LastForgottenKey = 90;

} // namespace

void ClipCapture::AddClipFromClipboard(bool fromCommand) {
    if (!fromCommand && !KeyboardCopyKept()) {
        return;
    }
    ForgetKeyPresses();
    // The first read waits 25 ms and later reads wait 10 ms, each followed by 20 ms more, before
    // the clipboard is read.
    c_.Desktop.Sleep(clipReadBefore_ ? 10 : 25);
    clipReadBefore_ = true;
    c_.Desktop.Sleep(20);
    const QString text = c_.Desktop.GetClipboardText();
    if (ClipboardHoldsSecret() || CopiedFromSecretField()) {
        return;
    }
    // A refused text changes nothing and a stored one signals the change; any other result still
    // rebuilds the menu.
    const ClipStore::AddOutcome outcome = c_.Store.Add(text);
    if (outcome.Result == ClipStore::AddResult::Refused) {
        return;
    }
    if (outcome.Result == ClipStore::AddResult::Stored) {
        c_.ClipsChanged();
    }
    c_.Menu.RebuildClipMenu();
}

ClipCapture::CopiedText ClipCapture::CopyToClips(const CopyRequest& request) {
    Platform& desktop = c_.Desktop;
    c_.Window.FocusDisplay();
    ClipboardSnapshot saved;
    if (!request.CalcInProgress) {
        WaitSeconds(desktop, 0.03);
        // The user's clipboard is saved before it is cleared so it can be put back at the end; a
        // calculation skips this step.
        saved = desktop.SaveClipboard();
        WaitSeconds(desktop, 0.01);
    }
    // Clearing first means that copying an empty selection reads back as empty text, not the old
    // contents.
    desktop.ClearClipboard();
    WaitSeconds(desktop, 0.01);
    if (c_.Window.DisplayText().startsWith(MultiPasteHint)) {
        c_.Window.ShowInDisplay({});
    }
    c_.Target.BringToFront();
    WaitSeconds(desktop, 0.02);
    c_.Output.TypeText(QStringLiteral("{^c}"));
    WaitSeconds(desktop, 0.05);
    CopiedText copied{desktop.GetClipboardText(), false};
    WaitSeconds(desktop, 0.01);
    copied.IsCalcSheet = request.HasStoredSheet || copied.Text.contains(u'{') || copied.Text.contains(u'|') ||
                         copied.Text.startsWith(QStringLiteral(": "));
    if (!request.CalcInProgress) {
        // Stores the clip before the clipboard is restored, so the clip is the newly copied text.
        AddClipFromClipboard(true);
    }
    if (request.CalcInProgress) {
        // The calculation types its result over the still selected text.
        return copied;
    }
    if (!copied.Text.isEmpty() && !copied.IsCalcSheet) {
        c_.Output.TypeText(QStringLiteral("{R1}"));
    }
    desktop.Sleep(10);
    // Puts back the snapshot taken above; this point is reached only when no calculation is
    // running.
    desktop.RestoreClipboard(saved);
    desktop.Sleep(10);
    return copied;
}

ClipCapture::CopiedText ClipCapture::CopyToClips() {
    return CopyToClips(CopyRequest{});
}

void ClipCapture::CutToClips() {
    c_.Target.BringToFront();
    c_.Output.TypeText(QStringLiteral("{^x}"));
    AddClipFromClipboard(true);
}

// Keys the user still holds are not let up: a synthetic release of a held Ctrl would make the user's
// next key, still pressed with Ctrl, reach the application as a plain letter that replaces the selection.
void ClipCapture::ForgetKeyPresses() {
    // Reads the state of each key from 1 to 90 once and discards the result.
    for (int key = 1; key <= LastForgottenKey; ++key) {
        c_.Desktop.GetAsyncKeyState(key);
    }
}

bool ClipCapture::KeyboardCopyKept() const {
    // With no KeepsClipsHere callback set, every application keeps clips.
    return c_.Setting.CopyCtrlCToClips && (!c_.KeepsClipsHere || c_.KeepsClipsHere());
}

bool ClipCapture::ClipboardHoldsSecret() {
    return c_.Desktop.GetClipboardData(SecretHintFormat).trimmed() == SecretHint;
}

// A copy made while a password field has the focus holds the password.
bool ClipCapture::CopiedFromSecretField() {
    return c_.Desktop.SecretFieldFocused();
}
