/*
 * Cuts space-separated fields out of a settings or command line and reads them as numbers, rounded
 * to whole numbers within the range of their type.
 */
#include "settings/LineFields.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// Only ASCII digits count; isDigit alone would also accept digits of other scripts.
bool ConsumeDigits(const QString& text, qsizetype& position) {
    const qsizetype start = position;
    while (position < text.size() && text[position].isDigit() && text[position].unicode() < 128)
        ++position;
    return position > start;
}

// Optional sign, digits, optional decimal point and digits, with at least one digit in all.
bool LooksNumeric(const QString& text) {
    qsizetype position = 0;
    if (position < text.size() && (text[position] == u'+' || text[position] == u'-'))
        ++position;
    bool hasDigits = ConsumeDigits(text, position);
    if (position < text.size() && text[position] == u'.') {
        ++position;
        hasDigits = ConsumeDigits(text, position) || hasDigits;
    }
    // "5." and ".5" pass, while ".", "1e3" and "1,5" do not.
    return hasDigits && position == text.size();
}

template <typename Int> std::optional<Int> ToWholeNumber(const QString& text) {
    const std::optional<double> value = NumericValue(text);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value); // half to even, as the settings line has always been read
    // "40000" gives nothing for int16, and "-32768.4" rounds to -32768, which fits.
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(rounded);
}

} // namespace

// Only spaces are removed, not tabs or line ends.
QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

QString RemainderAfterFields(int count, const QString& text) {
    // The added space means every field, the last included, ends in a space. Each step drops
    // everything up to and including the first space, so for "a b c" one step leaves "b c ", and
    // too few fields give "".
    QString rest = TrimSpaces(text) + u' ';
    for (int taken = 0; taken < count; ++taken) {
        if (rest.isEmpty() || rest == u" ")
            return {};
        rest = rest.mid(rest.indexOf(u' ') + 1);
    }
    return rest;
}

QString GetField(int n, const QString& text) {
    if (n < 1)
        return {};
    const QString rest = RemainderAfterFields(n - 1, text);
    if (rest.isEmpty() || rest == u" ")
        return {};
    // GetField(2, "a b c") takes "b" from "b c ". Two spaces in a row give an empty field.
    return rest.left(rest.indexOf(u' '));
}

std::optional<double> NumericValue(const QString& text) {
    const QString number = TrimSpaces(text);
    if (!LooksNumeric(number))
        return std::nullopt;
    bool ok = false;
    // The C locale makes "." the decimal point whatever the user's locale. The finiteness check
    // rejects digit strings too long for a double.
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int16_t> ToInt16(const QString& text) {
    return ToWholeNumber<int16_t>(text);
}

std::optional<int32_t> ToInt32(const QString& text) {
    return ToWholeNumber<int32_t>(text);
}
