#pragma once

#include <QByteArray>
#include <QString>

// The program's files are Windows-1252 text with CR LF line ends, byte for byte like the files other
// copies of the program write. A text holding a character that Windows-1252 lacks is written as UTF-8
// behind a byte-order mark instead, so that nothing is lost; such files are read back as UTF-8.
namespace TextCodec {
// Bytes to text: UTF-8 when the bytes begin with the UTF-8 byte-order mark (the mark is dropped),
// Windows-1252 otherwise (the five undefined bytes map to the control characters of the same code).
QString Decode(const QByteArray& bytes);
// Text to bytes: Windows-1252 when every character has a code there, else the mark and UTF-8.
QByteArray Encode(const QString& text);
// True when every character of the text has a Windows-1252 code.
bool FitsWindows1252(const QString& text);
// The Windows-1252 code of a character, or -1 when it has none.
int Windows1252Code(QChar character);
// Every line break (CR LF, a lone LF, a lone CR) as LF, the break of this desktop's texts.
QString WithLfBreaks(QString text);
// Every line break as CR LF, the break of the program's texts and files.
QString WithCrLfBreaks(QString text);
} // namespace TextCodec
