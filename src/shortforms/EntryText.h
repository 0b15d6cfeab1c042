#pragma once

#include "shortforms/Marks.h"

#include <QDateTime>
#include <QString>

// The texts of pick-list entries as the database keeps them: one line without CR, LF or Tab, in which
// a line break is the back-quote mark and a Tab the "///" mark. Every other character that the
// database or the marks would read as something else is kept as "¤" and its two-digit hexadecimal code
// ("¤A1" for "¡", "¤60" for a back-quote), so that any text comes back exactly as it was given. A date
// code written in an entry (a back-quote, "~", "dt:", a pattern, "~") stays a code.
namespace EntryText {
// The escape character.
inline constexpr QChar Escape{0x00A4};

// The text as stored in an entry.
QString Encode(const QString& text);

// How a stored text is read back.
struct Reading {
    MarkMode Mode = MarkMode::Typing;
    // What a line break becomes (CR LF for typing, a back-quote to show the entry on one line).
    QString LineBreak = QStringLiteral("\r\n");
    // What the Tab mark becomes.
    QString Tab = QStringLiteral("\t");
};

// The stored text read back: marks, codes and escapes replaced.
QString Decode(const QString& stored, const Reading& reading,
               const QDateTime& now = QDateTime::currentDateTime());
} // namespace EntryText
