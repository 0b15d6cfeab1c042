#pragma once

#include <QString>
#include <QStringView>

// The program's own number patterns, as the Calc Sheet writes numbers into documents:
//   "0"   a digit that is always shown        "#"   a digit shown only when significant
//   ","   between integer digits: a comma every three integer digits
//   "."   the decimal point (kept even when no decimal follows it)
//   "E+"  exponent form: one digit before the point, "E", the exponent's sign always, and the
//         exponent without leading zeros ("E-" shows only a minus)
// The value is taken to the nearest value the pattern can show, halves going away from zero, from
// its shortest form of 15 significant digits, so 0.1 + 0.2 is written as 0.3. Decimals beyond the
// "0"s are shown only while they are not trailing zeros. A negative value gets a leading "-"; a value
// that rounds to zero is written without one. The value must be finite.
QString FormatWithPattern(double value, QStringView pattern);
