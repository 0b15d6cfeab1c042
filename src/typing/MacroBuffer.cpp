/*
 * Builds the recorder's macro-code text one step at a time, judging each new step's code only
 * against the tail of the buffer. A single press of a named key counts up the code just before it.
 * An Alt tap followed by Tab or by another code is rewritten as Alt + Tab. A doubled Enter with
 * pauses loses its last pause. Finished settles an Alt tap left at the end, and Named builds the
 * stored form.
 */
#include "typing/MacroBuffer.h"

#include <cmath>

namespace {

const QString AltTap = QStringLiteral("{%+}{12}{%-}");
const QString AltEmpty = QStringLiteral("{%+}{%-}");
const QString AltTab = QStringLiteral("{%+}{T1}{%-}");
const QString TabCode = QStringLiteral("{T1}");
const QString TwoEnters = QStringLiteral("{N1}{W4}{N1}{W4}");
const QString EnterWithoutPauseAfter = QStringLiteral("}.,;:'\"?!)]-_`%");
constexpr int CodeLength = 4;

bool CapitalLetter(QChar character) {
    return character >= u'A' && character <= u'Z';
}

// A named key pressed again right after its counted code: the count goes up by one, to 9 at most.
// Only a whole code of the same key counts ("{B3}" then "{B1}"), never characters that look like one.
bool MergeRun(QString& buffer, const QString& newCode) {
    if (buffer.size() < CodeLength || newCode.size() < CodeLength) {
        return false;
    }
    const QString last = buffer.right(CodeLength);
    const QChar key = last[1];
    const QChar count = last[2];
    const bool countedCode =
        last[0] == u'{' && last[3] == u'}' && CapitalLetter(key) && count >= u'1' && count <= u'8';
    // Only a single press "{K1}" of the same letter merges: "xy{B3}" then "{B1}" gives "xy{B4}". A
    // count of 9 is not counted up, so "{B9}" then "{B1}" stays "{B9}{B1}".
    const bool sameKeyOnce = newCode.startsWith(QStringLiteral("{") + key + QStringLiteral("1}"));
    if (!countedCode || !sameKeyOnce) {
        return false;
    }
    buffer.chop(CodeLength);
    buffer += QStringLiteral("{") + key + QChar(count.unicode() + 1) + u'}';
    return true;
}

} // namespace

namespace MacroBuffer {

QString PositionCode(int pixels, int extent, Axis axis) {
    const QString letters = axis == Axis::X ? QStringLiteral("Xxa") : QStringLiteral("Yyz");
    if (extent <= 0) {
        extent = 1;
    }
    // Peels off three decimal digits of pixels/extent. For 500 of 1920, r = 2.604…, so d1 = 2;
    // then 6.04… gives d2 = 6, and 0.41…×10 gives d3 = 4, making "{X2}{x6}{a4}".
    float r = 10.0f * static_cast<float>(pixels) / static_cast<float>(extent);
    const int d1 = static_cast<int>(std::floor(r));
    r = (r - static_cast<float>(d1)) * 10.0f;
    const int d2 = static_cast<int>(std::floor(r));
    const int d3 = static_cast<int>(std::floor((r - static_cast<float>(d2)) * 10.0f));
    return QStringLiteral("{%1%2}{%3%4}{%5%6}")
        .arg(letters[0])
        .arg(d1)
        .arg(letters[1])
        .arg(d2)
        .arg(letters[2])
        .arg(d3);
}

QString EnterCode(const QString& buffer) {
    // Every code ends in "}", so an Enter right after any code gets no pause, while "abc" gives
    // "{N1}{W4}".
    if (buffer.isEmpty() || EnterWithoutPauseAfter.contains(buffer.back())) {
        return QStringLiteral("{N1}");
    }
    return QStringLiteral("{N1}{W4}");
}

void AppendStep(QString& buffer, const QString& newCode) {
    // Checked before the new code is looked at: "x{N1}{W4}{N1}{W4}" then "{B1}" leaves
    // "x{N1}{W4}{N1}", and "{B1}" is not appended.
    if (buffer.endsWith(TwoEnters)) {
        buffer.chop(CodeLength); // the key caught with it is dropped too
        return;
    }
    if (newCode.isEmpty() || MergeRun(buffer, newCode)) {
        return;
    }
    if (buffer.endsWith(AltTap)) {
        buffer.chop(AltTap.size());
        buffer += newCode == TabCode ? AltTab : AltEmpty + newCode;
    } else if (buffer.endsWith(AltEmpty) && newCode.startsWith(u'{')) {
        buffer.chop(AltEmpty.size());
        buffer += AltTab + newCode;
    } else {
        buffer += newCode;
    }
}

QString Finished(QString buffer) {
    if (buffer.endsWith(AltTap)) {
        buffer.chop(AltTap.size());
        buffer += AltTab;
    } else if (buffer.size() > 7 && buffer.endsWith(AltEmpty)) {
        buffer.chop(AltEmpty.size());
        buffer += AltTab;
    }
    return buffer;
}

QString Named(const QString& name, const QString& buffer) {
    // "{g1}" makes the pause after every later code 20 ms, waited with yields.
    return QStringLiteral("{'") + QString(name).remove(u'}') + QStringLiteral("}{g1}") + buffer;
}

} // namespace MacroBuffer
