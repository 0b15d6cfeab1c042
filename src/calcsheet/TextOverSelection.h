#pragma once

#include <QString>

// What a calculation command types over the selection it calculated, which is still selected then.
//
// A plain selection is typed again with its total after it, set off by " = " (by "= " after a space
// or tab) so that the total never joins the selection's last number: "5 6 7" becomes "5 6 7 = 18.00".
// A calc sheet is replaced by its rewritten text. In both, the line breaks that end the selection end
// the typed text too, so the text after the selection keeps its own line: "Fuel 60" and a line break
// becomes "Fuel 60 = 60.00" and the line break.
//
// `selected` and `result` have CR LF line breaks. An empty result, or a plain selection of blanks
// alone, types nothing (an empty text).
QString TextOverSelection(const QString& selected, const QString& result, bool isCalcSheet);

// The run of carriage returns and line feeds that ends the text ("" when it ends otherwise).
QString FinalLineBreaks(const QString& text);
