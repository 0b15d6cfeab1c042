#pragma once

#include <QString>

#include <array>

struct TypingCounters;

// The typing statistics of this run, as the user reads them: the speed typed and with the expander
// (words of 5 characters a minute), the characters typed and produced, and the effort saved.
namespace TypingStatistics {

// The title of every statistics box.
inline const QString BoxTitle = QStringLiteral("Zadeduza Log");

// The statistics text, to follow "So far" or "In": " this session:", the speed, and with the
// expander on the other figures; with `activated` not empty, the short forms activated in this run.
QString StatsText(const TypingCounters& counters, bool expanderEnabled, const QString& activated = {});

// The Hold menu's statistics box: the text above, then the database's figures with the expander on.
QString StatisticsBoxText(const TypingCounters& counters, bool expanderEnabled,
                          const std::array<QString, 26>& letterGroups);

// The box shown when the program closes.
QString ClosingBoxText(const TypingCounters& counters, bool expanderEnabled, const QString& activated);

} // namespace TypingStatistics
