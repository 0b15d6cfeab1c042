/*
 * Splits the tips file into an optional UTF-8 byte-order mark, the number on its first line and
 * the bytes after that number. It decodes those bytes once into the text that FindTip searches.
 * CurrentTip, Next and Previous move through the tips by changing only the number. BytesToWrite
 * joins the mark, the following number and the untouched bytes again.
 */
#include "ui/TipsFile.h"

#include "platform/TextCodec.h"

namespace {
const QByteArray Utf8Mark("\xEF\xBB\xBF");
const QString TipEnd = QStringLiteral("\r\n\r\n");
} // namespace

TipsFile TipsFile::FromBytes(const QByteArray& bytes) {
    TipsFile tips;
    QByteArray body = bytes;
    if (body.startsWith(Utf8Mark)) {
        tips.lead_ = Utf8Mark;
        body.remove(0, Utf8Mark.size());
    }
    // With no carriage return the whole body is the number and the rest is empty, so no tip can be
    // found.
    const qsizetype lineEnd = body.indexOf('\r');
    const qsizetype numberLength = lineEnd < 0 ? body.size() : lineEnd;
    tips.tipNumber_ = QString::fromLatin1(body.left(numberLength));
    tips.rest_ = body.mid(numberLength);
    // Only when the mark was present are the bytes read as UTF-8; otherwise TextCodec decodes
    // them.
    tips.tipsText_ = tips.lead_.isEmpty() ? TextCodec::Decode(tips.rest_) : QString::fromUtf8(tips.rest_);
    return tips;
}

// A tip's number stands on a line of its own: a number that ends a line of some tip's text is no tip.
QString TipsFile::FindTip(const QString& number) const {
    // For "3" the heading is "\n3\r\n", and the tip is the text after it up to the next blank
    // line, or to the end.
    const QString heading = QStringLiteral("\n") + number + QStringLiteral("\r\n");
    const qsizetype found = number.isEmpty() ? -1 : tipsText_.indexOf(heading);
    if (found < 0) {
        return {};
    }
    const qsizetype start = found + heading.size();
    const qsizetype end = tipsText_.indexOf(TipEnd, start);
    return tipsText_.mid(start, end < 0 ? -1 : end - start);
}

QString TipsFile::CurrentTip() {
    const QString tip = FindTip(tipNumber_);
    if (!tip.isEmpty()) {
        return tip;
    }
    tipNumber_ = QStringLiteral("1");
    return FindTip(tipNumber_);
}

void TipsFile::Next() {
    tipNumber_ = QString::number(tipNumber_.toInt() + 1); // past the last, CurrentTip falls back to 1
}

void TipsFile::Previous() {
    const int previous = tipNumber_.toInt() - 1;
    tipNumber_ = QString::number(previous < 1 ? TipCount : previous);
}

std::optional<QByteArray> TipsFile::BytesToWrite() const {
    if (tipsText_.size() <= ShortestTipsText) {
        return std::nullopt;
    }
    return lead_ + QByteArray::number(tipNumber_.toInt() + 1) + rest_;
}
