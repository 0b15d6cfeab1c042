/*
 * Computes the Calc Sheet's operators, one-argument functions, triangle ratio and hexadecimal
 * text, each answering a CalcValue that holds either a number or a failure reason. Floating
 * results pass through Finite, so an infinity or NaN becomes a named failure rather than a value.
 * "\" and "&" first round both operands with WholeNumber32 and then work in 64 bits. Angles are
 * converted with Pi in whichever direction the degrees flag asks.
 */
#include "calcsheet/CalcArithmetic.h"

#include <cmath>
#include <limits>

namespace {

// atan(1) is a quarter of pi, so this is pi at full double precision.
const double Pi = 4 * std::atan(1.0);

const QString DivisionByZero = QStringLiteral("division by zero");

// Example: 1e308 * 10 is infinite, so CombineTerms reports "a product too large to hold" instead
// of a number.
CalcValue Finite(double value, const QString& what) {
    if (!std::isfinite(value)) {
        return CalcValue::Failed(what);
    }
    return {value, {}};
}

CalcValue WholeNumberOperation(double left, QChar op, double right) {
    const std::optional<int32_t> a = WholeNumber32(left);
    const std::optional<int32_t> b = WholeNumber32(right);
    if (!a || !b) {
        return CalcValue::Failed(QStringLiteral("a number for \"%1\" is outside the 32-bit range").arg(op));
    }
    if (*b == 0) {
        return CalcValue::Failed(DivisionByZero);
    }
    const int64_t wideLeft = *a;
    const int64_t wideRight = *b;
    const int64_t result = op == u'\\' ? wideLeft / wideRight : wideLeft % wideRight;
    if (result > std::numeric_limits<int32_t>::max()) {
        return CalcValue::Failed(QStringLiteral("the integer division overflows"));
    }
    return {static_cast<double>(result), {}};
}

// The square root that the inverse functions and the time dilation take: of 1 - a squared.
CalcValue RootOfOneMinusSquare(double a) {
    // Example: a = 0.6 gives 0.64 and a root of 0.8. At a = ±1 the radicand is 0, which is
    // reported as a division by zero because every caller divides by this root.
    const double radicand = 1 - a * a;
    if (radicand < 0) {
        return CalcValue::Failed(QStringLiteral("the square root of a negative number"));
    }
    if (radicand == 0) {
        return CalcValue::Failed(DivisionByZero);
    }
    return {std::sqrt(radicand), {}};
}

CalcValue Angle(double radians, bool degrees) {
    return {degrees ? radians * 180 / Pi : radians, {}};
}

} // namespace

// With the default rounding mode, nearbyint sends halves to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4. The negated test also rejects NaN, since every comparison with NaN is false;
// 2147483647.6 rounds to 2147483648 and gives nullopt.
std::optional<int32_t> WholeNumber32(double value) {
    const double whole = std::nearbyint(value);
    if (!(whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<int32_t>(whole);
}

CalcValue CombineTerms(double left, QChar op, double right) {
    switch (op.unicode()) {
    case u'/':
        if (right == 0) {
            return CalcValue::Failed(DivisionByZero);
        }
        return Finite(left / right, QStringLiteral("a quotient too large to hold"));
    case u'*':
        return Finite(left * right, QStringLiteral("a product too large to hold"));
    case u'+':
    case u'-':
        // "-" adds too: the right operand already carries its own sign.
        return Finite(left + right, QStringLiteral("a sum too large to hold"));
    case u'^':
        return Finite(std::pow(left, right),
                      QStringLiteral("a power that is not a number or too large to hold"));
    case u'\\':
    case u'&':
        return WholeNumberOperation(left, op, right);
    // An unknown operator keeps the right operand unchanged.
    default:
        return {right, {}};
    }
}

CalcValue ApplyFunction(const QString& name, double argument, bool degrees) {
    // Only sin, cos and tan use this converted angle; the inverse functions take the argument as
    // given.
    const double angle = degrees ? argument * Pi / 180 : argument;
    if (name == u"sin") {
        return Finite(std::sin(angle), QStringLiteral("the sine of a number too large"));
    }
    if (name == u"cos") {
        return Finite(std::cos(angle), QStringLiteral("the cosine of a number too large"));
    }
    if (name == u"tan") {
        return Finite(std::tan(angle), QStringLiteral("the tangent of a number too large"));
    }
    if (name == u"arctan") {
        return Angle(std::atan(argument), degrees);
    }
    if (name == u"arcsin" || name == u"arccos" || name == u"timedil") {
        const CalcValue root = RootOfOneMinusSquare(argument);
        if (!root.Ok()) {
            return root;
        }
        if (name == u"timedil") {
            // Example: 0.6 gives 1 / 0.8 = 1.25.
            return {1 / root.Value, {}};
        }
        if (name == u"arcsin") {
            // Example: 0.5 gives a root of about 0.866 and atan(0.577), which is 30 degrees. This
            // means ±1 fails as a division by zero rather than giving ±90.
            return Angle(std::atan(argument / root.Value), degrees);
        }
        // 2 * atan(1) is pi/2, so arccos is pi/2 minus arcsin: 0.5 gives 60 degrees.
        return Angle(std::atan(-argument / root.Value) + 2 * std::atan(1.0), degrees);
    }
    if (name == u"logn") {
        if (argument <= 0) {
            return CalcValue::Failed(QStringLiteral("the logarithm of a number that is not above 0"));
        }
        return {std::log(argument), {}};
    }
    if (name == u"hullspeed") {
        if (argument < 0) {
            return CalcValue::Failed(QStringLiteral("the square root of a negative number"));
        }
        // Example: 100 gives 1.34 * 10 = 13.4.
        return {1.34 * std::sqrt(argument), {}};
    }
    // An unknown name is worth 0 and is not a failure.
    return {0, {}};
}

// Example: A = 30 and B = 60 give sin(60) / sin(90), about 0.866. Only a sine that is exactly
// zero, as with A + B = 0, counts as a division by zero.
CalcValue TriangleRatio(double a, double b) {
    const double divisor = std::sin((a + b) * Pi / 180);
    if (divisor == 0) {
        return CalcValue::Failed(DivisionByZero);
    }
    return Finite(std::sin(b * Pi / 180) / divisor, QStringLiteral("a triangle ratio too large to hold"));
}

// Negative values print as their 32-bit two's complement: -1 gives "FFFFFFFF" and 255 gives "FF".
std::optional<QString> HexText(double value) {
    const std::optional<int32_t> whole = WholeNumber32(value);
    if (!whole) {
        return std::nullopt;
    }
    return QString::number(static_cast<uint32_t>(*whole), 16).toUpper();
}
