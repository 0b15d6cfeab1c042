/*
 * Builds the word sets that the shipped-database tests check against, from the system dictionaries
 * under /usr/share/dict and from files under the tools folder. Lines reads a file as UTF-8, keeps
 * non-blank lines that do not start with '#', and returns nullopt when the file cannot be opened.
 * AvoidList fails as a whole only when a dictionary is missing. A missing tools file just
 * contributes nothing. HandMadeShortForms and SymbolShortForms each parse shortforms.txt again on
 * every call.
 */
#include "WordLists.h"

#include <QFile>
#include <QStringList>

namespace {

// The minimum count a frequency-list word needs before it is avoided.
constexpr int CommonWordCount = 50;
// Both dictionaries must be present, or AvoidList returns nullopt.
const QStringList Dictionaries = {QStringLiteral("/usr/share/dict/american-english"),
                                  QStringLiteral("/usr/share/dict/british-english")};

std::optional<QStringList> Lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            lines.append(line);
    return lines;
}

QString ToolsFile(const QString& name) {
    return QStringLiteral(ZADEDUZA_TOOLS_DIR) + u'/' + name;
}

// Possessives ending in "'s" are skipped. A capitalized word is added in lower case only when
// properNouns is set. A lower-case word needs at least two letters. So "Gd" becomes "gd" only with
// properNouns, "a" is never added, and "cat's" is skipped.
void AddDictionaryWords(const QStringList& words, bool properNouns, QSet<QString>& avoid) {
    for (const QString& word : words) {
        if (word.endsWith(QStringLiteral("'s")))
            continue;
        const QString lower = word.toLower();
        if ((properNouns && word != lower) || (word == lower && lower.size() >= 2))
            avoid.insert(lower);
    }
}

// Each line is word, tab, count. A count that is not a number reads as 0. So "the\t1000" adds
// "the", while a one-letter word or a count below 50 is skipped.
void AddCommonWords(const QStringList& lines, QSet<QString>& avoid) {
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() == 2 && fields[0].size() >= 2 && fields[1].toInt() >= CommonWordCount)
            avoid.insert(fields[0].toLower());
    }
}

// Space-separated words are added as they stand, without lower-casing.
void AddListedWords(const QStringList& lines, QSet<QString>& avoid) {
    for (const QString& line : lines)
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
            avoid.insert(word);
}

} // namespace

// The dictionaries are read first, and a missing one ends the call with nullopt before any tools
// file is read.
std::optional<QSet<QString>> WordLists::AvoidList(bool properNouns) {
    QSet<QString> avoid;
    for (const QString& path : Dictionaries) {
        const std::optional<QStringList> words = Lines(path);
        if (!words)
            return std::nullopt;
        AddDictionaryWords(*words, properNouns, avoid);
    }
    AddCommonWords(Lines(ToolsFile(QStringLiteral("wordlists/subtlex-us.tsv"))).value_or(QStringList()),
                   avoid);
    AddListedWords(Lines(ToolsFile(QStringLiteral("wordlists/avoid_extra.txt"))).value_or(QStringList()),
                   avoid);
    return avoid;
}

namespace {

// The hand-made short forms, each with true when it is marked "!".
std::map<QString, bool> HandMadeLines() {
    // The form is the first space-separated field. A leading '*' is removed before the '!' test,
    // so "*!gd" gives "gd" marked true. If a form appears on several lines, the last line's flag
    // wins.
    std::map<QString, bool> forms;
    for (const QString& line : Lines(ToolsFile(QStringLiteral("shortforms.txt"))).value_or(QStringList())) {
        QString form = line.section(u' ', 0, 0);
        if (form.startsWith(u'*'))
            form.remove(0, 1);
        const bool symbol = form.startsWith(u'!');
        if (symbol)
            form.remove(0, 1);
        forms[form] = symbol;
    }
    return forms;
}

} // namespace

QSet<QString> WordLists::HandMadeShortForms() {
    QSet<QString> forms;
    for (const auto& [form, symbol] : HandMadeLines())
        forms.insert(form);
    return forms;
}

QSet<QString> WordLists::SymbolShortForms() {
    QSet<QString> forms;
    for (const auto& [form, symbol] : HandMadeLines())
        if (symbol)
            forms.insert(form);
    return forms;
}

// Each line is the abbreviation, a space, then meanings separated by " | ". For example, "btw by
// the way" maps btw to ["by the way"]. Repeated abbreviations add to the same list.
std::map<QString, QStringList> WordLists::Abbreviations() {
    std::map<QString, QStringList> table;
    const QString path = ToolsFile(QStringLiteral("wordlists/abbreviations.txt"));
    for (const QString& line : Lines(path).value_or(QStringList())) {
        const QString abbreviation = line.section(u' ', 0, 0);
        for (const QString& meaning : line.section(u' ', 1).trimmed().split(QStringLiteral(" | ")))
            table[abbreviation].append(meaning.trimmed());
    }
    return table;
}
