/*
 * Copies the target application's selection through the clipboard, sorts its paragraphs with
 * SortParagraphs and types the result back over it. SortSelection saves the user's clipboard
 * before the copy overwrites it and restores it last.
 */
#include "tools/SelectionSort.h"

#include "platform/Platform.h"
#include "platform/TargetWindowTracker.h"
#include "platform/Waits.h"
#include "tools/ParagraphSort.h"
#include "typing/KeystrokeOutput.h"

QString SelectionSort::CopyTargetSelection() {
    Platform& desktop = c_.Desktop;
    // The clipboard is emptied first, so that a copy of nothing reads as "" rather than the old
    // content, and then nothing is typed.
    desktop.ClearClipboard();
    WaitSeconds(desktop, 0.01);
    c_.Target.BringToFront();
    WaitSeconds(desktop, 0.02);
    c_.Output.TypeText(QStringLiteral("{^c}"));
    WaitSeconds(desktop, 0.05);
    const QString text = desktop.GetClipboardText();
    WaitSeconds(desktop, 0.01);
    return text;
}

void SelectionSort::SortSelection(bool ascending) {
    Platform& desktop = c_.Desktop;
    const ClipboardSnapshot usersClipboard = desktop.SaveClipboard();
    TypeSorted(CopyTargetSelection(), ascending);
    desktop.ProcessEvents();
    desktop.Sleep(10);
    desktop.RestoreClipboard(usersClipboard);
}

void SelectionSort::TypeSorted(const QString& copied, bool ascending) {
    if (copied.isEmpty()) {
        return;
    }
    const QString lineBreak = LineBreakOf(copied);
    QString sorted = SortParagraphs(copied, lineBreak, ascending);
    // A carriage return types Enter; the line feed after it is not typed.
    if (lineBreak == QStringLiteral("\n")) {
        sorted.replace(u'\n', QStringLiteral("\r\n"));
    }
    // The text is typed as Literal so that braces in it are not read as key codes such as the {^c}
    // above.
    c_.Output.TypeText(sorted, KeystrokeOutput::TextKind::Literal);
}
