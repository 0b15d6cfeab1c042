#pragma once

#include <QString>

#include <optional>

// The decimal-places setting of a calculation: "$" (always two decimals, never exponent form), "f"
// (up to 15 decimals) or a whole number n (up to n decimals, written only while not trailing zeros).
// An empty permanent setting means "$", the value the program holds before it reads its settings.
inline constexpr char16_t DefaultDecimalPlaces[] = u"$";

// The decimals part of the number pattern that a setting asks for (".00", ".###", "."); nullopt when
// the setting is neither "$", "f" nor a number of 0 or more (an empty setting included).
std::optional<QString> DecimalsPatternOf(const QString& setting);

// A field value or grand total as the Calc Sheet writes it: thousands separated by ",", the decimals
// of the setting, and below 0.001 or above 1,000,000,000 (other than 0, and not with "$") the exponent
// form "5.E-5". Nullopt when the setting cannot be read or the value is not finite.
std::optional<QString> FormatCalcNumber(double value, const QString& setting);

// A number of days as a readable duration: "1 year, 1.15 months", "2.0 days", "12.0 hours", ...
// The value must be finite.
QString FormatDuration(double days);
