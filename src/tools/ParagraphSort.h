#pragma once

#include <QString>

// Sorts the paragraphs of a text: each line that is not empty is a paragraph, and the empty lines that
// follow it move with it. Paragraphs compare in lower case, character by character by their codes;
// equal ones keep their order. Empty lines at the start stay at the start, and a text that ends with
// the separator still ends with it. Every character of the text is kept.
QString SortParagraphs(const QString& text, const QString& separator, bool ascending);

// The line break of a copied text: CR LF when it holds one, else LF.
QString LineBreakOf(const QString& text);
