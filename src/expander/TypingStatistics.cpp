#include "expander/TypingStatistics.h"

#include "expander/TypingCounters.h"
#include "shortforms/ShortFormDatabase.h"

#include <cmath>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// A number as these texts show it: a space before it when it is not negative.
QString Number(long long value) {
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

long long Rounded(double value) {
    return static_cast<long long>(std::floor(value + 0.5));
}

struct MarkerCounts {
    long long Entries = 0;
    long long Activated = 0;
    long long Added = 0;
};

MarkerCounts CountMarkers(const std::array<QString, 26>& letterGroups) {
    MarkerCounts counts;
    for (const QString& group : letterGroups) {
        counts.Entries += group.count(u'\r');
        const QStringView rest = QStringView(group).mid(group.isEmpty() ? 0 : 1);
        counts.Activated += rest.count(ActivatedMarker);
        counts.Added += rest.count(AddedMarker);
    }
    return counts;
}

} // namespace

namespace TypingStatistics {

QString StatsText(const TypingCounters& counters, bool expanderEnabled, const QString& activated) {
    const long long typed = counters.TypedCount;
    const long long saved = counters.SavedCount;
    const double seconds = counters.TypingSeconds;
    QString speed = QStringLiteral(" Unknown");
    QString speedWith = speed;
    if (seconds > 0 && typed > 1) {
        speed = Number(Rounded(static_cast<double>(typed) * 12 / seconds)) + QStringLiteral(" wpm");
        speedWith =
            Number(Rounded(static_cast<double>(typed + saved) * 12 / seconds)) + QStringLiteral(" wpm");
    }
    QString effort = QStringLiteral(" Unknown");
    if (typed > 0) {
        effort =
            Number(Rounded(static_cast<double>(saved) * 100 / static_cast<double>(typed + saved))) + u'%';
    }
    QString text = QStringLiteral(" this session:") + LineEnd + LineEnd +
                   QStringLiteral("Your typing speed is:") + speed + LineEnd;
    if (expanderEnabled) {
        text += QStringLiteral("Typing speed with Zadeduza:") + speedWith + LineEnd +
                QStringLiteral("Characters produced:") + Number(typed + saved) + LineEnd +
                QStringLiteral("Characters typed in:") + Number(typed) + LineEnd +
                QStringLiteral("Keystrokes saved:") + Number(saved) + LineEnd +
                QStringLiteral("Effort saved:") + effort + LineEnd + QStringLiteral("Expansions:") +
                Number(counters.ExpansionCount);
    }
    if (!activated.isEmpty()) {
        text += LineEnd + LineEnd + QStringLiteral("Short forms activated:") + LineEnd + activated;
    }
    return text;
}

QString StatisticsBoxText(const TypingCounters& counters, bool expanderEnabled,
                          const std::array<QString, 26>& letterGroups) {
    QString text = QStringLiteral("So far") + StatsText(counters, expanderEnabled) + LineEnd;
    if (expanderEnabled) {
        const MarkerCounts counts = CountMarkers(letterGroups);
        text += LineEnd + QStringLiteral("Total number of short forms in Zadeduza:") +
                Number(counts.Entries) + LineEnd + QStringLiteral("Number of Activated short forms:") +
                Number(counts.Activated) + LineEnd + QStringLiteral("Number of Added short forms:") +
                Number(counts.Added) + LineEnd + QStringLiteral("Size of personal vocabulary:") +
                Number(counts.Activated + counts.Added);
    }
    return text;
}

QString ClosingBoxText(const TypingCounters& counters, bool expanderEnabled, const QString& activated) {
    return QStringLiteral("In") + StatsText(counters, expanderEnabled, activated) + LineEnd + LineEnd +
           QStringLiteral("Show this display in future?");
}

} // namespace TypingStatistics
