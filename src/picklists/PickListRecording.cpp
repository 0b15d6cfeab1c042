// The M button: recording the user's keys and clicks into a new entry of the current pick list.
#include "picklists/PickLists.h"

#include "picklists/frmPick.h"
#include "platform/Platform.h"
#include "platform/TargetWindowTracker.h"
#include "settings/Settings.h"
#include "typing/MacroBuffer.h"

#include <QListWidget>

namespace {

// The same text PickListModes' SetCaption checks, so mode changes leave this title in place while
// recording.
const QString RecordingCaption = QStringLiteral("Recording Macro");
constexpr int PreviewLength = 100;

// A buffer of 150 characters shows its first 100 followed by "...".
QString NamePrompt(const QString& buffer) {
    const QString preview =
        buffer.size() > PreviewLength ? buffer.left(PreviewLength) + QStringLiteral("...") : buffer;
    return QStringLiteral("Name for the Macro: ") + preview + u'?';
}

} // namespace

void PickLists::ToggleMacroRecording() {
    if (!recorder_.Recording) {
        RefreshPickList(false, true);
        // A full list refuses to record: PasteToPickList counts again and shows the full-list
        // message before it would read the clipboard.
        if (PickCount >= PickListCapacity) {
            PasteToPickList({}); // tells that the list is full
            return;
        }
        // The expander is paused while recording; ExpanderWasRunning lets stopping or
        // AbandonRecording turn it back on.
        if (c_.ExpanderRunning) {
            c_.ExpanderRunning = false;
            c_.Setting.ExpanderEnabled = false;
            ExpanderWasRunning = true;
        }
        // -1 means no press of M has been noted yet.
        recordingAtPress_ = -1;
        recorder_.Start();
        window_->setWindowTitle(RecordingCaption);
        window_->txtExp->setFocus();
        c_.Target.BringToFront();
        return;
    }
    // MacroButtonPressed notes the buffer size when M goes down, so steps recorded after that
    // press are cut off; without a press the whole buffer is kept.
    const qsizetype cutAt = recordingAtPress_ >= 0 ? recordingAtPress_ : recorder_.Buffer.size();
    recordingAtPress_ = -1;
    const QString buffer = recorder_.Stop(cutAt);
    window_->setWindowTitle(QStringLiteral("Pick List"));
    if (!buffer.isEmpty()) {
        const std::optional<QString> name = c_.Desktop.InputBox(NamePrompt(buffer), c_.WindowTitle);
        // A cancelled box, an empty name, or a name starting with a space or control character
        // saves nothing.
        if (name && !name->isEmpty() && (*name)[0] >= u'!') {
            PasteToPickList(MacroBuffer::Named(*name, buffer));
        }
    }
    if (ExpanderWasRunning) {
        c_.ExpanderRunning = true;
        c_.Setting.ExpanderEnabled = true;
        ExpanderWasRunning = false;
    }
    UpdateCaption();
    window_->txtExp->setFocus();
    c_.Target.BringToFront();
}

void PickLists::AbandonRecording() {
    if (!recorder_.Recording) {
        return;
    }
    // The whole buffer is stopped and discarded.
    recorder_.Stop(recorder_.Buffer.size());
    recordingAtPress_ = -1;
    if (ExpanderWasRunning) {
        c_.ExpanderRunning = true;
        c_.Setting.ExpanderEnabled = true;
        ExpanderWasRunning = false;
    }
}

void PickLists::RecordStep() {
    if (recorder_.Recording) {
        recorder_.RecordStep();
    }
}
