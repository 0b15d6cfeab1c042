#pragma once

#include <QString>

#include <functional>

class KeystrokeOutput;
class Platform;
class TargetWindowTracker;

// The Edit menu's two sort items: the selection of the application the user works in is copied,
// its paragraphs sorted, and the sorted text typed over the still selected text.
class SelectionSort {
public:
    struct Context {
        Platform& Desktop;
        KeystrokeOutput& Output;
        // The application the user works in, brought back to the front before the program types.
        TargetWindowTracker& Target;
    };

    explicit SelectionSort(Context context) : c_(std::move(context)) {}

    // Copies the target application's selection with Ctrl + C and gives its text ("" when nothing
    // was selected or the clipboard could not be read). The copied text stays on the clipboard.
    QString CopyTargetSelection();
    // Sorts the selection's paragraphs in increasing or decreasing order and types the sorted text
    // over it, every character as itself (braces included). Nothing is typed when nothing was copied.
    // The clipboard holds again afterwards everything the user had on it.
    void SortSelection(bool ascending);

private:
    void TypeSorted(const QString& copied, bool ascending);

    Context c_;
};
