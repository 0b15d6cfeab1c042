#pragma once

#include <QString>

#include <utility>
#include <vector>

// The text of a plain editor with its caret, its selection and an undo history of whole states.
// Positions count characters from 0; the caret is one end of the selection, the anchor the other
// (no selection when they are equal). Line ends are "\n".
class SimTextBuffer {
public:
    const QString& Text() const { return Content; }
    int Caret() const { return CaretPosition; }
    // The selected range (start, end) with start <= end; equal when nothing is selected.
    std::pair<int, int> Selection() const;
    QString SelectedText() const;
    bool HasSelection() const { return Anchor != CaretPosition; }

    // Replaces the whole text (caret at its end, undo history cleared).
    void SetText(const QString& text);
    // Selects from `from` to `to` (the caret goes to `to`); positions are clamped to the text.
    void Select(int from, int to);
    // Moves the caret; `extend` keeps the anchor (Shift held), otherwise the selection collapses.
    void MoveCaret(int position, bool extend);

    // Edits, each undoable on its own: typing replaces the selection.
    void Insert(const QString& text);
    // Deletes the selection, or else the character before (backward) or after the caret.
    void DeleteCharacter(bool backward);
    // Deletes the selection, or else the caret's range to `position`.
    void DeleteTo(int position);
    // Goes back to the state before the last edit; false when there is none.
    bool Undo();

    // Caret targets for the movement keys.
    int LineStart(int position) const;
    int LineEnd(int position) const;
    int LineAbove(int position) const;
    int LineBelow(int position) const;
    int WordLeft(int position) const;
    int WordRight(int position) const;

private:
    struct State {
        QString Content;
        int Anchor;
        int Caret;
    };
    int Clamp(int position) const;
    void Remember();
    void ReplaceSelection(const QString& text);

    QString Content;
    int Anchor = 0;
    int CaretPosition = 0;
    std::vector<State> UndoStates;
};
