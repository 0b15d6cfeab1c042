#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <map>

#include <optional>

// The word lists the shipped database is made from (tools/make_database.py tells the rules).
namespace WordLists {

// The words no short form may be: the lower-case words of two or more letters of Debian's wamerican
// and wbritish lists, their proper nouns and acronyms, the words of two or more letters that occur 50
// times or more in the frequency list, and tools/wordlists/avoid_extra.txt. Lower case. nullopt when
// the Debian lists are not installed. (The generator also keeps out the words of the Brown corpus's
// tuning part, which tests/scenario/ProseTest.cpp measures on its held-out part.) Without
// `properNouns`, the proper nouns, symbols and acronyms of the Debian lists are left out.
std::optional<QSet<QString>> AvoidList(bool properNouns = true);

// The short forms of tools/shortforms.txt, made by hand rather than by the generator's rules.
QSet<QString> HandMadeShortForms();

// The hand-made short forms marked "!": the Debian lists hold them only as a symbol or an acronym
// (gd: Gd, gadolinium), and they are no word of the other lists.
QSet<QString> SymbolShortForms();

// tools/wordlists/abbreviations.txt: each well-known abbreviation with its meanings.
std::map<QString, QStringList> Abbreviations();

} // namespace WordLists
