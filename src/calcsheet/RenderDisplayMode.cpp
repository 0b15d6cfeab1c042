/*
 * Turns a calc sheet's text into its Display Mode in one character-by-character pass of
 * DisplayRenderer, after any leading ": " is stripped. Step sends each character to one handler:
 * hidden "{ " subtotals are skipped, comments go to Comment, special characters and anything
 * inside "< >" go to Mark, and everything else goes to Ordinary. The flags carried between
 * characters decide what each handler appends to out_. So does prior_, the text left by the
 * previous character. Handlers both read and set these flags, so their order within a step decides
 * the output.
 */
#include "calcsheet/RenderDisplayMode.h"

namespace {

const QString SpecialCharacters = QStringLiteral("{}|()<>*/\\+-^");
const QString Operators = QStringLiteral("*/\\+-^&");
const QString ThreeBackspaces = QStringLiteral("\b\b\b");
const QString ThreeSpaces = QStringLiteral("   ");
const QString TwoSpaces = QStringLiteral("  ");

bool IsOperator(const QString& character) {
    return character.size() == 1 && Operators.contains(character[0]);
}

bool IsDigit(const QString& character) {
    return character.size() == 1 && character[0] >= u'0' && character[0] <= u'9';
}

// One left-to-right walk over the sheet. `prior` is a text, not a character: after a character
// blanked out it is the two spaces written for it, after one dropped it is empty.
class DisplayRenderer {
public:
    explicit DisplayRenderer(const QString& text) : text_(text) {}

    QString Render() {
        while (index_ < text_.size()) {
            Step();
        }
        return out_;
    }

private:
    QString At(qsizetype index) const { return index < text_.size() ? QString(text_[index]) : QString(); }

    void Step() {
        const QString c = At(index_);
        // At the last character, next falls back to the character itself.
        const QString next = index_ + 1 < text_.size() ? At(index_ + 1) : c;
        if ((c == u"!" || c == u";") && prior_ == u"\n") {
            SkipLine();
            return;
        }
        ++index_;
        // The closing brace is never written, whether or not its brace was hidden.
        if (c == u"}") {
            hiddenBrace_ = false;
        } else if (c == u"{" && next == u" ") {
            hiddenBrace_ = true;
        }
        if (hiddenBrace_ || c == u"}") {
            prior_ = c;
            return;
        }
        if (c == u"[") {
            inComment_ = true;
        }
        if (inComment_) {
            Comment(c);
        } else if (SpecialCharacters.contains(c[0]) || inCommand_) {
            Mark(c, next);
        } else {
            Ordinary(c);
        }
    }

    // The line, its carriage return and the character after it (the line feed) are left out.
    void SkipLine() {
        const qsizetype carriageReturn = text_.indexOf(u'\r', index_);
        index_ = carriageReturn < 0 ? text_.size() : carriageReturn + 2;
    }

    void Comment(const QString& c) {
        if (prior_ == u"[" && c == u"!") {
            hiddenComment_ = true;
        }
        if (!hiddenComment_ && c != u"[" && c != u"]") {
            out_ += c;
        }
        if (c == u"]") {
            inComment_ = false;
            hiddenComment_ = false;
        }
        prior_ = c;
    }

    void Mark(const QString& c, const QString& next) {
        QString written;
        if (c == u"(") {
            // A "(" directly after ">" is a value bracket: it and its ")" are written as spaces.
            // "<x>(5)" gives " 5 ", because the command's own characters are dropped.
            valueBracket_ = prior_ == u">";
            written = valueBracket_ ? QStringLiteral(" ") : c;
        } else if (c == u")") {
            written = valueBracket_ ? QStringLiteral(" ") : c;
            valueBracket_ = false;
        } else {
            written = OtherMark(c, next);
        }
        // Inside a "| |" total field every other mark is written as it stands; inTotal_ has
        // already been toggled when a bar itself arrives here.
        if (inTotal_ && c != u"|") {
            written = c;
        }
        out_ += written;
        lineHasMarks_ = true;
        prior_ = c;
    }

    QString OtherMark(const QString& c, const QString& next) {
        QString written;
        if (c == u"<") {
            inCommand_ = true;
        } else if (c == u">") {
            // Inside a command, a "t" after "d" turns on date mode. Each later command character
            // is then written as three spaces and the closing ">" as three backspaces. Date mode
            // lasts until the carriage return that ends the line.
            if (inDate_) {
                written = ThreeBackspaces;
            }
            inCommand_ = false;
        } else if (c == u"|") {
            inTotal_ = !inTotal_;
        }
        UpdateNumberHiding(c, next);
        if (inCommand_ && c != u"<") {
            if (prior_ == u"d" && c == u"t") {
                inDate_ = true;
            }
            if (inDate_) {
                written = ThreeSpaces;
            }
        } else if (c != u"<" && c != u">") {
            // Outside commands a special mark is dropped unless date mode is on or
            // UpdateNumberHiding has just kept it as a sign. keepSign_ is cleared after each such
            // mark.
            if (inDate_ || keepSign_) {
                written = c;
            }
            keepSign_ = false;
        }
        return written;
    }

    // An operator after a number hides the number that follows it; a sign stays.
    void UpdateNumberHiding(const QString& c, const QString& next) {
        if (!IsOperator(c)) {
            hideNumber_ = false;
            return;
        }
        // In "-5" at a line start the minus stands alone, so it stays as a sign and 5 is shown. In
        // "3 - 5" the space after the minus makes it an operator, so the minus is dropped and 5 is
        // blanked.
        const bool standsAlone = !IsDigit(prior_) && c != u"+" && next != u"+" && prior_ != u"^" &&
                                 prior_ != u"*" && next != u" ";
        if (inTotal_ || standsAlone) {
            if (c == u"-" || c == u"+") {
                keepSign_ = true;
            } else {
                hideNumber_ = true;
            }
        } else {
            hideNumber_ = true;
            keepSign_ = false;
        }
    }

    void Ordinary(const QString& c) {
        if (c == u"\r") {
            inDate_ = false;
            if (lineHasMarks_ && lineBlank_) {
                // The line held marks and nothing visible: it goes, with its carriage return.
                while (out_.endsWith(u' ')) {
                    out_.chop(1);
                }
                return;
            }
        }
        // Digits, points and commas keep a number being hidden; any other character ends the
        // hiding.
        const bool number = IsDigit(c) || c == u"." || c == u",";
        if (!number) {
            hideNumber_ = false;
        }
        QString written = hideNumber_ && !inDate_ ? TwoSpaces : c;
        if (c == u"#" && IsOperator(prior_)) {
            written.clear();
        }
        out_ += written;
        if (c == u"\n") {
            lineHasMarks_ = false;
            lineBlank_ = true;
        } else if (c != u" " && c != u"\t" && c != u"\r") {
            // A line stays blank only while each visible character on it is a hidden number; the
            // carriage return then removes it if it also held marks.
            lineBlank_ = lineBlank_ && hideNumber_;
        }
        // After a blanked digit prior_ holds two spaces, so a following operator does not count as
        // coming after a digit.
        prior_ = written == c ? c : written;
    }

    const QString& text_;
    qsizetype index_ = 0;
    QString out_;
    // Starting as a line feed makes the first character of the sheet count as the start of a line.
    QString prior_ = QStringLiteral("\n");
    bool inCommand_ = false;
    bool hideNumber_ = false;
    bool lineHasMarks_ = false;
    bool lineBlank_ = false;
    bool valueBracket_ = false;
    bool inDate_ = false;
    bool keepSign_ = false;
    bool inTotal_ = false;
    bool inComment_ = false;
    bool hiddenComment_ = false;
    bool hiddenBrace_ = false;
};

} // namespace

QString RenderDisplayMode(const QString& text) {
    // The ": " marker is removed only at the very start of the text.
    const QString sheet = text.startsWith(QStringLiteral(": ")) ? text.mid(2) : text;
    return DisplayRenderer(sheet).Render();
}
