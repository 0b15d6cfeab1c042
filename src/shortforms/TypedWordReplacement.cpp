/*
 * Builds the keystrokes that turn a just-typed short form into its expansion in the user's
 * application, and the display panel's text for an expansion, both through ReplaceMarks.
 */
#include "shortforms/TypedWordReplacement.h"

#include "shortforms/Marks.h"
#include "shortforms/ShortFormDatabase.h"

namespace {

constexpr QChar BackspaceKey(8);

bool KeepsFirstLetter(const QString& typedWord, const QString& expansion) {
    const QChar first = expansion[0];
    return first == typedWord[0] && (first.unicode() < 41 || first.unicode() > 90);
}

} // namespace

QString TypedWordReplacement(const QString& typedWord, const QString& expansion, bool lowerCase) {
    if (typedWord.isEmpty() || expansion.isEmpty()) {
        return {};
    }
    QString text =
        ReplaceMarks(expansion, QString(LineBreakMark), QStringLiteral("\r"), MarkMode::Typing, lowerCase);
    if (!text.isEmpty() && IsMarker(text.back())) {
        text.chop(1);
    }
    const qsizetype length = typedWord.size();
    // For typed tq and expansion thank you, t equals t and lies outside 41 to 90, so two
    // Backspaces remove the word-end character and q, then hank you follows.
    return KeepsFirstLetter(typedWord, expansion) ? QString(length, BackspaceKey) + text.mid(1)
                                                  : QString(length + 1, BackspaceKey) + text;
}

QString PanelTextOfExpansion(const QString& expansion, bool lowerCase) {
    return ReplaceMarks(expansion, QString(LineBreakMark), QString(LineBreakMark), MarkMode::Display,
                        lowerCase);
}
