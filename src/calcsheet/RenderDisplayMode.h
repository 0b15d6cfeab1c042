#pragma once

#include <QString>

// The Display Mode of a calculated calc sheet: a cleaner text for reading and printing. The ": "
// start marker, commands and the brackets of comments, total fields and subtotal fields disappear
// while their values stay; lines that held only commands and marks disappear; a number written
// after an operator is blanked out, so only the first number of each calculation stays in view;
// lines beginning with "!" or ";", comments beginning "[!" and subtotal fields beginning "{ " vanish.
QString RenderDisplayMode(const QString& text);
