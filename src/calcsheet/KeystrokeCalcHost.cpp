/*
 * Sends a calculation's warnings to an Ok message box and hands its text to the keystroke output
 * for typing.
 */
#include "calcsheet/KeystrokeCalcHost.h"

#include "platform/Platform.h"
#include "typing/KeystrokeOutput.h"

void KeystrokeCalcHost::ShowWarning(const QString& text) {
    platform_.MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Zadeduza"));
}

void KeystrokeCalcHost::BringTargetToFront() {
    // The output's front-bringing function may be unset, and then nothing happens.
    if (output_.BringTargetToFront) {
        output_.BringTargetToFront();
    }
}

void KeystrokeCalcHost::TypeText(const QString& text) {
    output_.TypeText(text);
}
