#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>

// A value, or the reason it could not be computed (division by zero, a square root of a negative
// number, ...): such a failure ends the calculation.
struct CalcValue {
    double Value = 0;
    QString Failure;

    bool Ok() const { return Failure.isEmpty(); }
    static CalcValue Failed(const QString& reason) { return {0, reason}; }
};

// A value turned into a 32-bit whole number, halves going to the even neighbour; nullopt outside the
// 32-bit range (or not finite).
std::optional<int32_t> WholeNumber32(double value);

// `left` op `right` for the operators "/", "*", "+", "-" (adds: the sign is the number's own), "^",
// "\" (integer division of the two whole numbers, truncated toward zero) and "&" (its remainder, with
// the sign of the left operand). A result that is not a finite number is a failure.
CalcValue CombineTerms(double left, QChar op, double right);

// The function commands of one argument: sin, cos, tan (in degrees when `degrees`), arcsin, arccos,
// arctan (answering in degrees when `degrees`), logn, timedil and hullspeed. Any other name is worth 0.
CalcValue ApplyFunction(const QString& name, double argument, bool degrees);

// "trig A:B": sin(B) / sin(A + B), A and B in degrees.
CalcValue TriangleRatio(double a, double b);

// The hexadecimal text of a value ("FF"): the value as a 32-bit whole number, negative values as their
// two's complement; nullopt outside the 32-bit range.
std::optional<QString> HexText(double value);
