#pragma once

#include <QChar>
#include <QString>

#include <vector>

class ShortFormDatabase;

// Teaching the user their short forms: a word or two-word phrase typed in full although the database
// has a short form for it is reported ("Missed short form:"); when that short form lies beyond the
// vocabulary level it is activated instead, so that it works from now on ("Short form activated:").
struct MissedShortFormCheck {
    QString PhraseWord;  // the word before, as the phrase search takes it
    QString TypedWord;   // the word just ended, lower case
    QString LastWordEnd; // the text of the word end before the word
    QChar WordLetter;    // the letter group of the word
    int VocabularyLevel = 0;
    bool ActivateUsedWords = false;
};

struct MissedShortFormResult {
    // False when the database has nothing for the word: nothing is to be shown.
    bool Found = false;
    // What the user is told; may be empty although something was found.
    QString Message;
    // Where "·" goes, in the order given: each position already counts the markers put before it.
    struct Mark {
        QChar Letter;
        qsizetype Position = 0;
    };
    std::vector<Mark> Activations;
    // The lines for the list of short forms activated in this run; empty when none was.
    QString ActivatedLines;
};

// The phrase word of a word end: the word before, as its expansion when it was the one last offered,
// cut before its first space or hyphen.
QString PhraseWordOf(const QString& lastOffered, const QString& previousWord);

// The typed word as its expansion is stored when it is a foreign word typed without its accents
// ("cafe" is stored as "cafe¡é"), else the word itself.
QString ForeignWordForm(const QString& typedWord);

// Searches the database for the word or phrase and says what to show and to activate.
// `activatedThisSession` is the list of this run, shown after a new activation.
MissedShortFormResult CheckMissedShortForm(const ShortFormDatabase& database,
                                           const MissedShortFormCheck& check,
                                           const QString& activatedThisSession);
