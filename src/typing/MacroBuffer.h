#pragma once

#include <QString>

// The text of macro codes that the recorder builds, one step at a time: how each step's code joins
// what was recorded before it.
namespace MacroBuffer {

enum class Axis { X, Y };

// A pointer coordinate in pixels as three codes that put the pointer back to within a thousandth of
// the screen: "{X4}{x2}{a7}" (or "{Y..}{y..}{z..}"), the tenths, hundredths and thousandths of
// `extent` (the screen's width or height in pixels).
QString PositionCode(int pixels, int extent, Axis axis);

// Enter's code after the buffer: "{N1}" after nothing, a closing brace or punctuation; otherwise
// "{N1}{W4}", Enter and two seconds for a window to open.
QString EnterCode(const QString& buffer);

// Appends one step's code (a step that saw nothing appends nothing): a second Enter right after one with its
// pause keeps only the first pause; a named key pressed again after its own counted code counts up to 9
// ("{B2}"); Alt tapped alone and followed by Tab or another key becomes Alt + Tab.
void AppendStep(QString& buffer, const QString& newCode);

// The buffer when recording stops: a lone Alt tap at its end becomes Alt + Tab.
QString Finished(QString buffer);

// The text stored for a named recording: a comment naming it, a short pause after every code, the
// codes. A "}" in the name, which would end the comment early, is left out.
QString Named(const QString& name, const QString& buffer);
} // namespace MacroBuffer
