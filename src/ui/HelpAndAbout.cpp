/*
 * Builds the About box's title and text from ZADEDUZA_VERSION, which must be a string literal
 * because AboutText joins it to the literals beside it.
 */
#include "ui/HelpAndAbout.h"

namespace HelpAndAbout {

QString AboutTitle(const QString& windowTitle) {
    return windowTitle + u' ' + QStringLiteral(ZADEDUZA_VERSION);
}

QString AboutText() {
    return QStringLiteral(
        "Zadeduza for Linux " ZADEDUZA_VERSION ": abbreviation expander, 12-clip clipboard, Calc Sheet, "
        "pick lists and macros for the X11 desktop.\n\n"
        "Copyright the Zadeduza maintainers. All rights reserved.\n\n"
        "Contact: Zadeduza maintainers <maintainers@users.noreply.c-seed-a266119a.example>");
}

} // namespace HelpAndAbout
