/*
 * Implements a plain-text editor model: content with an anchor and a caret, edits that save the
 * whole state before changing it, and caret targets for the line and word keys. Every edit calls
 * Remember and then ReplaceSelection, so Undo restores the content, anchor and caret exactly as
 * they were. Positions run from 0 to the text length, and Clamp keeps every incoming position in
 * that range.
 */
#include "platform/sim/SimTextBuffer.h"

#include <algorithm>

namespace {
bool IsWordCharacter(QChar character) {
    // Underscore counts as part of a word, along with letters and digits.
    return character.isLetterOrNumber() || character == u'_';
}
} // namespace

std::pair<int, int> SimTextBuffer::Selection() const {
    return {std::min(Anchor, CaretPosition), std::max(Anchor, CaretPosition)};
}

QString SimTextBuffer::SelectedText() const {
    const auto [start, end] = Selection();
    return Content.mid(start, end - start);
}

int SimTextBuffer::Clamp(int position) const {
    // The upper bound is the length itself, which is a valid caret position after the last
    // character.
    return std::clamp(position, 0, static_cast<int>(Content.size()));
}

void SimTextBuffer::SetText(const QString& text) {
    Content = text;
    // Setting the anchor too collapses any selection.
    Anchor = CaretPosition = static_cast<int>(Content.size());
    UndoStates.clear();
}

void SimTextBuffer::Select(int from, int to) {
    Anchor = Clamp(from);
    CaretPosition = Clamp(to);
}

void SimTextBuffer::MoveCaret(int position, bool extend) {
    CaretPosition = Clamp(position);
    if (!extend) {
        Anchor = CaretPosition;
    }
}

// Saves a full copy of the text with the anchor and caret.
void SimTextBuffer::Remember() {
    UndoStates.push_back({Content, Anchor, CaretPosition});
}

void SimTextBuffer::ReplaceSelection(const QString& text) {
    const auto [start, end] = Selection();
    Content.replace(start, end - start, text);
    // The caret ends up after the inserted text; for example, "abcd" with 1..3 selected and
    // replaced by "XYZ" gives "aXYZd" with the caret at 4.
    Anchor = CaretPosition = start + static_cast<int>(text.size());
}

void SimTextBuffer::Insert(const QString& text) {
    // Empty text with no selection changes nothing and saves no undo state; empty text with a
    // selection deletes the selection.
    if (text.isEmpty() && !HasSelection()) {
        return;
    }
    Remember();
    ReplaceSelection(text);
}

void SimTextBuffer::DeleteCharacter(bool backward) {
    DeleteTo(backward ? CaretPosition - 1 : CaretPosition + 1);
}

void SimTextBuffer::DeleteTo(int position) {
    // Without a selection, moving the anchor to the target creates the range to delete. If the
    // range is still empty (for example, Backspace at 0, which clamps to 0), nothing is saved or
    // changed.
    if (!HasSelection()) {
        Anchor = Clamp(position);
    }
    if (!HasSelection()) {
        return;
    }
    Remember();
    ReplaceSelection({});
}

bool SimTextBuffer::Undo() {
    if (UndoStates.empty()) {
        return false;
    }
    const State state = UndoStates.back();
    UndoStates.pop_back();
    Content = state.Content;
    Anchor = state.Anchor;
    CaretPosition = state.Caret;
    return true;
}

int SimTextBuffer::LineStart(int position) const {
    const int clamped = Clamp(position);
    // Searching from position minus 1 makes a position just after a newline the start of its own
    // line: in "ab\ncd", position 3 gives 3. With no newline before, lastIndexOf gives -1, and the
    // result is 0.
    return clamped == 0 ? 0 : static_cast<int>(Content.lastIndexOf(u'\n', clamped - 1)) + 1;
}

int SimTextBuffer::LineEnd(int position) const {
    const auto end = Content.indexOf(u'\n', Clamp(position));
    return end < 0 ? static_cast<int>(Content.size()) : static_cast<int>(end);
}

int SimTextBuffer::LineAbove(int position) const {
    const int start = LineStart(position);
    if (start == 0) {
        return 0;
    }
    const int previousStart = LineStart(start - 1);
    // The column is kept but capped at the newline that ends the line above; in "ab\nwxyz",
    // position 6 (column 3) gives min(0+3, 2) = 2.
    return std::min(previousStart + (Clamp(position) - start), start - 1);
}

int SimTextBuffer::LineBelow(int position) const {
    const int end = LineEnd(position);
    // On the last line there is no line below, so the target is the end of the text.
    if (end == Content.size()) {
        return end;
    }
    const int nextStart = end + 1;
    return std::min(nextStart + (Clamp(position) - LineStart(position)), LineEnd(nextStart));
}

int SimTextBuffer::WordLeft(int position) const {
    int at = Clamp(position);
    // Skips separators to the left, then the word, and lands on the word's start; in "foo bar",
    // position 4 gives 0.
    while (at > 0 && !IsWordCharacter(Content[at - 1])) {
        --at;
    }
    while (at > 0 && IsWordCharacter(Content[at - 1])) {
        --at;
    }
    return at;
}

int SimTextBuffer::WordRight(int position) const {
    int at = Clamp(position);
    const int size = static_cast<int>(Content.size());
    // Skips the rest of the current word, then the separators, and lands on the next word's start;
    // in "foo bar", position 1 gives 4.
    while (at < size && IsWordCharacter(Content[at])) {
        ++at;
    }
    while (at < size && !IsWordCharacter(Content[at])) {
        ++at;
    }
    return at;
}
