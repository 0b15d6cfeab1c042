#pragma once

#include <QString>

#include <cstdint>

// The owner's access code, which unlocks Protected Mode and the password on pick list 5.
//
// The code is never stored: it is derived from the owner's number (AccessNumber, kept in the settings
// line). The number's 32 bits are mixed by an integer hash (two multiply-xorshift rounds), and the
// code is the mixed value modulo 10000, written as four digits with leading zeros ("0427"). Number 0,
// the value of a settings line that has none, means that no code has been set up: nothing unlocks
// then. The owner learns the code of a number with the tool zadeduza_access_code.
//
// The lock keeps casual hands off the two switches; it is not a protection against someone who can
// read the settings line.
namespace AccessCode {
// The code for an owner's number; "" for 0.
QString CodeOf(std::int32_t accessNumber);
// True when the text typed is the code. An empty code matches nothing.
bool Matches(const QString& typed, const QString& code);
} // namespace AccessCode

// What the lock switches say when the code typed was not the owner's.
inline const QString WrongAccessCodeMessage =
    QStringLiteral("That access code is not right. Please try again.");
