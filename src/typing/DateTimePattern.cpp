/*
 * Formats a moment by a Visual Basic-style pattern in three passes. Tokenize splits the pattern
 * into literal runs, designators and date or time fields; ResolveMinutes turns month tokens that
 * sit next to an hour or second into minutes; Render turns each token into text. Whether hours use
 * a 12-hour clock is decided once for the whole pattern before any token is rendered, so a
 * designator anywhere changes every hour field.
 */
#include "typing/DateTimePattern.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// US English names, indexed by month - 1 and by QDate::dayOfWeek() - 1, where Monday is 1.
const std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
const std::array<const char*, 7> DayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                             "Friday", "Saturday", "Sunday"};

enum class Part {
    Literal,
    Day,
    Day2,
    DayName,
    DayFullName,
    Month,
    Month2,
    MonthName,
    MonthFullName,
    Minute,
    Minute2,
    Year2,
    Year4,
    DayOfYear,
    Weekday,
    Quarter,
    Hour,
    Hour2,
    Second,
    Second2,
    Designator
};

struct Token {
    Part Kind = Part::Literal;
    QString Text;    // literal text; for a designator its morning form
    QString Evening; // for a designator: its afternoon form
};

// How many times the lower-case letter repeats from `position` on, at most `most`.
qsizetype RunLength(const QString& pattern, qsizetype position, char16_t letter, qsizetype most) {
    // For example, "MMmd" from position 0 with letter 'm' gives 3: the comparison lowers each
    // character, and the caller passes the letter already in lower case.
    qsizetype length = 0;
    while (position + length < pattern.size() && length < most &&
           pattern[position + length].toLower().unicode() == letter) {
        ++length;
    }
    return length;
}

bool StartsWithAt(const QString& pattern, qsizetype position, QLatin1StringView text) {
    // A position at or past the end leaves an empty view, which never matches.
    return QStringView(pattern).mid(position).startsWith(text, Qt::CaseInsensitive);
}

// A designator at `position`: its length, and the token.
qsizetype ReadDesignator(const QString& pattern, qsizetype position, Token& token) {
    token.Kind = Part::Designator;
    // The morning and evening forms are copied from the pattern as written, so "AM/PM" gives "AM"
    // and "PM", and "am/pm" gives "am" and "pm".
    if (StartsWithAt(pattern, position, QLatin1StringView("am/pm"))) {
        token.Text = pattern.mid(position, 2);
        token.Evening = pattern.mid(position + 3, 2);
        return 5;
    }
    if (StartsWithAt(pattern, position, QLatin1StringView("ampm"))) {
        // "ampm" gives upper-case forms, whatever case it was written in.
        token.Text = QStringLiteral("AM");
        token.Evening = QStringLiteral("PM");
        return 4;
    }
    if (StartsWithAt(pattern, position, QLatin1StringView("a/p"))) {
        // One letter each: "a/p" gives "a" and "p".
        token.Text = pattern.mid(position, 1);
        token.Evening = pattern.mid(position + 2, 1);
        return 3;
    }
    return 0;
}

// The letters that stand for one field, and the field of each run length (1, 2, ...).
struct FieldLetter {
    char16_t Letter;
    std::array<Part, 4> Kinds;
    qsizetype Longest;
};

// The entries of Kinds past Longest are never filled. Because RunLength is capped at Longest,
// Kinds[run - 1] only ever reads filled entries.
constexpr std::array<FieldLetter, 7> FieldLetters = {{
    {u'd', {Part::Day, Part::Day2, Part::DayName, Part::DayFullName}, 4},
    {u'm', {Part::Month, Part::Month2, Part::MonthName, Part::MonthFullName}, 4},
    {u'h', {Part::Hour, Part::Hour2}, 2},
    {u'n', {Part::Minute, Part::Minute2}, 2},
    {u's', {Part::Second, Part::Second2}, 2},
    {u'w', {Part::Weekday}, 1},
    {u'q', {Part::Quarter}, 1},
}};

// A date or time letter run at `position`: its length (0 when the character is no such letter).
qsizetype ReadField(const QString& pattern, qsizetype position, Part& kind) {
    const char16_t letter = pattern[position].toLower().unicode();
    if (letter == u'y') {
        // A run of three ("yyy") is read as a two-digit year of length 2, so the third 'y' then
        // starts a day-of-year field of its own.
        const qsizetype run = RunLength(pattern, position, letter, 4);
        kind = run == 4 ? Part::Year4 : (run >= 2 ? Part::Year2 : Part::DayOfYear);
        return run == 4 ? 4 : (run >= 2 ? 2 : 1);
    }
    for (const FieldLetter& field : FieldLetters) {
        if (field.Letter == letter) {
            // The character at position matched the letter, so the run is at least 1 and run - 1
            // never goes below zero. A longer run is split: "ddddd" gives a full day name and then
            // a day.
            const qsizetype run = std::max<qsizetype>(1, RunLength(pattern, position, letter, field.Longest));
            kind = field.Kinds[run - 1];
            return run;
        }
    }
    return 0;
}

void AppendLiteral(std::vector<Token>& tokens, const QString& text) {
    // Consecutive literal pieces (quoted text, escapes, plain characters) join into one token.
    if (!tokens.empty() && tokens.back().Kind == Part::Literal) {
        tokens.back().Text += text;
    } else {
        tokens.push_back({Part::Literal, text, {}});
    }
}

std::vector<Token> Tokenize(const QString& pattern) {
    std::vector<Token> tokens;
    qsizetype position = 0;
    while (position < pattern.size()) {
        const QChar character = pattern[position];
        if (character == u'"') {
            // A quote with no closing quote makes the rest of the pattern literal; position then
            // passes the end and the loop stops.
            qsizetype close = pattern.indexOf(u'"', position + 1);
            close = close < 0 ? pattern.size() : close;
            AppendLiteral(tokens, pattern.mid(position + 1, close - position - 1));
            position = close + 1;
            continue;
        }
        if (character == u'\\') {
            // A backslash at the very end adds an empty literal and steps past the end.
            AppendLiteral(tokens, pattern.mid(position + 1, 1));
            position += 2;
            continue;
        }
        Token token;
        // Designators are tried before fields. Otherwise the 'm' of "am/pm" or "ampm" would be
        // read as a month, and its 'a' as a literal.
        if (const qsizetype length = ReadDesignator(pattern, position, token)) {
            tokens.push_back(token);
            position += length;
            continue;
        }
        Part kind = Part::Literal;
        if (const qsizetype length = ReadField(pattern, position, kind)) {
            tokens.push_back({kind, {}, {}});
            position += length;
            continue;
        }
        AppendLiteral(tokens, QString(character));
        ++position;
    }
    return tokens;
}

bool IsHour(Part kind) {
    return kind == Part::Hour || kind == Part::Hour2;
}
bool IsSecond(Part kind) {
    return kind == Part::Second || kind == Part::Second2;
}

// "m" and "mm" mean minutes right after an hour or right before a second (literals between them
// do not count).
void ResolveMinutes(std::vector<Token>& tokens) {
    // previous holds the last non-literal kind after any change made to it, so literals such as
    // ':' between fields are skipped.
    Part previous = Part::Literal;
    for (size_t index = 0; index < tokens.size(); ++index) {
        Token& token = tokens[index];
        if (token.Kind == Part::Literal) {
            continue;
        }
        if (token.Kind == Part::Month || token.Kind == Part::Month2) {
            Part next = Part::Literal;
            // next becomes the first non-literal kind after this token, and stays Literal when
            // there is none.
            for (size_t later = index + 1; later < tokens.size() && next == Part::Literal; ++later) {
                next = tokens[later].Kind;
            }
            // "h:mm" gives minutes (an hour comes before), "mm:ss" gives minutes (a second comes
            // after), and "mm/dd" stays a month. "mmm" and "mmmm" are never changed.
            if (IsHour(previous) || IsSecond(next)) {
                token.Kind = token.Kind == Part::Month ? Part::Minute : Part::Minute2;
            }
        }
        previous = token.Kind;
    }
}

QString Number(int value, int width) {
    // Pads with zeros up to width and never truncates: 7 at width 2 gives "07", and a year 987 at
    // width 4 gives "0987".
    return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
}

QString Render(const Token& token, const QDateTime& moment, bool twelveHour) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    // On the 12-hour clock, hour 0 shows as 12, 13 as 1, and 12 stays 12.
    const int hour = twelveHour ? (time.hour() % 12 == 0 ? 12 : time.hour() % 12) : time.hour();
    switch (token.Kind) {
    case Part::Literal:
        return token.Text;
    case Part::Day:
        return Number(date.day(), 1);
    case Part::Day2:
        return Number(date.day(), 2);
    case Part::DayName:
        return QString::fromLatin1(DayNames[date.dayOfWeek() - 1]).left(3);
    case Part::DayFullName:
        return QString::fromLatin1(DayNames[date.dayOfWeek() - 1]);
    case Part::Month:
        return Number(date.month(), 1);
    case Part::Month2:
        return Number(date.month(), 2);
    case Part::MonthName:
        return QString::fromLatin1(MonthNames[date.month() - 1]).left(3);
    case Part::MonthFullName:
        return QString::fromLatin1(MonthNames[date.month() - 1]);
    case Part::Minute:
        return Number(time.minute(), 1);
    case Part::Minute2:
        return Number(time.minute(), 2);
    case Part::Year2:
        // Only the last two digits are kept: 1999 gives "99", and 2005 gives "05".
        return Number(date.year() % 100, 2);
    case Part::Year4:
        return Number(date.year(), 4);
    case Part::DayOfYear:
        return Number(date.dayOfYear(), 1);
    case Part::Weekday:
        // Moves Qt's Monday-first numbering to a Sunday-first one: Sunday (7) gives 1, Monday (1)
        // gives 2, and Saturday (6) gives 7.
        return Number(date.dayOfWeek() % 7 + 1, 1);
    case Part::Quarter:
        // For example, April (4) gives (4 - 1) / 3 + 1 = 2.
        return Number((date.month() - 1) / 3 + 1, 1);
    case Part::Hour:
        return Number(hour, 1);
    case Part::Hour2:
        return Number(hour, 2);
    case Part::Second:
        return Number(time.second(), 1);
    case Part::Second2:
        return Number(time.second(), 2);
    case Part::Designator:
        // Hours 0 to 11 take the morning form, and 12 to 23 the evening form.
        return time.hour() < 12 ? token.Text : token.Evening;
    }
    return {};
}

} // namespace

QString FormatDateTimePattern(const QDateTime& moment, const QString& pattern) {
    std::vector<Token> tokens = Tokenize(pattern);
    ResolveMinutes(tokens);
    // One designator anywhere in the pattern is enough to switch every hour token to the 12-hour
    // clock.
    bool twelveHour = false;
    for (const Token& token : tokens) {
        twelveHour = twelveHour || token.Kind == Part::Designator;
    }
    QString result;
    for (const Token& token : tokens) {
        result += Render(token, moment, twelveHour);
    }
    return result;
}
