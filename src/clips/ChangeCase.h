#pragma once

#include <QString>

// The case change of a Shift-click on a clip: a text with fewer than three capitals (or "{") among
// its first five characters becomes upper case; any other text becomes sentence case, with capitals
// after ".", "?" and "!" and for a lone "i".
QString ChangeCase(const QString& text);
