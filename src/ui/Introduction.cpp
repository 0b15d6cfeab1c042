/*
 * Builds the introduction for the main window's display box and decides what the box holds after
 * the Intr button or an append. Text builds the text once and keeps it. ShowsIntroduction compares
 * the box's opening words with the text's first line, and AfterIntroButton and Appended both
 * compare the box with Text.
 */
#include "ui/Introduction.h"

#include <QStringList>

namespace Introduction {

namespace {

const QString Break = QStringLiteral("\r\n");

QString Paragraphs(const QStringList& paragraphs) {
    QString text;
    for (const QString& paragraph : paragraphs) {
        // Each paragraph starts with "»" and ends with a blank line, made of two CR LF pairs. The
        // paragraphs begin with a space, so they read "» Paste ...".
        text += QStringLiteral("\u00BB") + paragraph + Break + Break;
    }
    return text;
}

// The box shows the introduction: its first line of words stands at the top.
bool ShowsIntroduction(const QString& displayText) {
    // Text begins with CR LF, so trimming first makes the heading "Zadeduza works with your
    // 'clips':", the words before the next CR LF.
    const QString heading = Text().trimmed().section(Break, 0, 0);
    // The box is trimmed too, so leading blank lines or spaces do not prevent a match.
    return displayText.startsWith(QStringLiteral("This suit")) || displayText.trimmed().startsWith(heading);
}

} // namespace

QString Text() {
    // A function-local static, built on the first call and reused after that.
    static const QString text =
        Break + QStringLiteral("Zadeduza works with your 'clips':") + Break + Break +
        Paragraphs({
            QStringLiteral(
                " Paste any of the last 12 clips you've copied by clicking 'MPaste' to show the clips and "
                "clicking the clip you want."),
            QStringLiteral(
                " Paste often-used blocks of text from the Pick Lists to any document or form. Click on "
                "'Pick' to show the current Pick List. Add clips to a Pick List by clicking the 'P' button "
                "in Pick List.'"),
            QStringLiteral(
                " Pick Lists can also contain Macros - lists of command keystrokes and mouse actions that "
                "can automate what you do and save you time. Click the 'M' button to record a macro."),
            QStringLiteral(" Get your typing speed for the session from the Hold menu."),
            QStringLiteral(
                " Copy whatever window you've just clicked on (including the desktop) into your image editor "
                "(mtPaint, KolourPaint, Pinta or GIMP) using 'WCopy.' There you can edit and save the image. "
                "Zadeduza makes itself invisible "
                "during the 'photo' so you can copy the whole screen."),
            QStringLiteral(
                " Find the dimensions, orientation and area of any 3 or 4 sided parcel of land or other "
                "object on a map, including Google Earth, using 'Area from a Map' on the Hold menu."),
        }) +
        QStringLiteral("And from deeper in the Hold . . .") + Break + Break +
        Paragraphs({
            QStringLiteral(
                " Sum numbers in clips, even if mixed with text, and paste result. Select any text in "
                "a document and click 'CCPaste': Calc Sheet adds up its numbers, works out the "
                "formulas, memories and functions written in it, and types the updated text back "
                "(switch it on with 'Use CalcSheet' in the Hold menu)."),
            QStringLiteral(
                " Use the Abbreviation Expander, which has over 26,000 built-in short forms, to type "
                "whole words with a few keys in any application: type abt and a space, and you get "
                "about. Switch it on and off with F9, and add short forms of your own with F12."),
            QStringLiteral(" Read up about all these things in the Help menu."),
        });
    return text;
}

QString AfterIntroButton(const QString& displayText) {
    // The button toggles: a box showing the introduction is emptied, and any other text is
    // replaced by the introduction, not added to.
    return ShowsIntroduction(displayText) ? QString() : Text();
}

QString Appended(const QString& displayText) {
    // The comparison is with the whole text at the very end, so an introduction followed by even
    // one more character gets a second copy.
    return displayText.endsWith(Text()) ? displayText : displayText + Text();
}

} // namespace Introduction
