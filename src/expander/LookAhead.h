#pragma once

#include <QString>

#include <optional>

// The look-ahead list: while the user types a word, the main display box lists the short forms that
// begin with the letters typed so far and are longer. First those one letter longer, in the order of
// the extra letter, then (for words of two letters or more) those at least two letters longer, in the
// order of the letter group. The work is spread over the idle passes of the main loop, a few searches
// a pass, so that the pass that handles a key never waits for it.
class LookAhead {
public:
    // What the list is built from in a pass.
    struct Word {
        const QString& Group; // the letter group of the word's first letter
        const QString& Typed; // the word typed so far, lower case
        int VocabularyLevel = 0;
        bool LowerCase = false; // Caps Lock on or all expansions in lower case
    };

    // Searches one idle pass makes at most.
    static constexpr int StepsPerPass = 7;

    // A letter was typed: the list starts again, empty, one idle pass later.
    void Restart();
    // A word end: the list stops where it is.
    void Stop();
    bool Running() const { return step_ < Stopped; }

    // One idle pass: the display box's new text, or nothing when it stays as it is.
    std::optional<QString> Advance(const Word& word);

    // One entry as the list shows it: its marks resolved and line breaks shown as new lines.
    static QString DisplayForm(const QString& entry, int vocabularyLevel, bool lowerCase);

private:
    static constexpr int FirstPhaseEnd = 27; // steps 1 to 26 are the extra letters a to z
    static constexpr int Stopped = 5000;

    std::optional<QString> AdvanceFirstPhase(const Word& word);
    std::optional<QString> AdvanceSecondPhase(const Word& word);
    // The entry of the second phase at pos_: its text to show (maybe empty); false when the phase ends.
    bool SecondPhaseEntry(const Word& word, QString& collected);
    void DropTrailingMore();

    int step_ = Stopped;
    int found_ = 0;
    qsizetype pos_ = 0;
    // The display box's text as the list left it.
    QString shown_;
};
