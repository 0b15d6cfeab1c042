/*
 * Types the output of the spaces keys and turns the user's entries into the spaces counts and the
 * sequential print's number.
 */
#include "typing/SpacesKeys.h"

#include "typing/KeystrokeOutput.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace SpacesKeys {

Typed TypeSpaces(KeystrokeOutput& output, bool quoteKey, int count) {
    if (count <= 0) {
        return {};
    }
    output.ReleaseCtrlKeys();
    const QString spaces(count, u' ');
    if (quoteKey) {
        // A space taken away again before the spaces: the quote follows a space, as an opening one.
        output.TypeText(QStringLiteral(" \b") + spaces + u'"');
        // The quote key counts all its spaces as saved; the space key counts one fewer.
        return {1, count};
    }
    output.TypeText(spaces);
    return {1, count - 1};
}

CountEntry CountFromText(const QString& text, int16_t current) {
    bool numeric = false;
    const double value = text.trimmed().toDouble(&numeric);
    if (!numeric || !std::isfinite(value)) {
        return {0, true};
    }
    const double whole = std::floor(value);
    // A whole number out of range gives count 0, yet Changed compares the unclamped value. So
    // "150" against 0 gives count 0 with Changed true, and "3.7" gives 3.
    const bool inRange = whole >= 1 && whole <= MostSpaces;
    return {static_cast<int16_t>(inRange ? whole : 0), whole != current};
}

int16_t SeqNumberFromText(const QString& text) {
    static const QRegularExpression LeadingNumber(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)))"));
    const QRegularExpressionMatch match = LeadingNumber.match(text);
    if (!match.hasMatch()) {
        return 0;
    }
    // For example, "-2.5x" matches "-2.5" and floors to -3.
    const double whole = std::floor(match.captured(1).toDouble());
    return static_cast<int16_t>(std::clamp(whole, double{INT16_MIN}, double{INT16_MAX}));
}

} // namespace SpacesKeys
