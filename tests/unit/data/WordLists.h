#pragma once

#include <QSet>
#include <QString>

#include <optional>

// The word lists the shipped database is made from (tools/make_database.py tells the rules).
namespace WordLists {

// The words no short form of two or more letters may be: the lower-case words of Debian's wamerican
// and wbritish lists, their proper nouns and acronyms of three or more letters, the words of three or
// more letters that occur 50 times or more in the frequency list, and tools/wordlists/avoid_extra.txt.
// Lower case. nullopt when the Debian lists are not installed.
std::optional<QSet<QString>> AvoidList();

// The short forms of tools/shortforms.txt, made by hand rather than by the generator's rules.
QSet<QString> HandMadeShortForms();

} // namespace WordLists
