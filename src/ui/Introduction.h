#pragma once

#include <QString>

// The introduction written into the main window's display box: at start, when the expander is
// switched on or off, and by the "Intr" button.
namespace Introduction {

// The text, with CR LF line breaks; it begins with a blank line.
QString Text();

// What the display box holds after the "Intr" button: a box that shows the introduction (or the older
// text that began "This suit") is cleared, any other box is cleared and given the introduction.
QString AfterIntroButton(const QString& displayText);

// What the display box holds after the introduction is added at its end: a box that already ends with
// it is left as it is, so that the introduction never stands twice in a row.
QString Appended(const QString& displayText);

} // namespace Introduction
