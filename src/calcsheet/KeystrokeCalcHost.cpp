#include "calcsheet/KeystrokeCalcHost.h"

#include "platform/Platform.h"
#include "typing/KeystrokeOutput.h"

void KeystrokeCalcHost::ShowWarning(const QString& text) {
    platform_.MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Zadeduza"));
}

void KeystrokeCalcHost::BringTargetToFront() {
    if (output_.BringTargetToFront) {
        output_.BringTargetToFront();
    }
}

void KeystrokeCalcHost::TypeText(const QString& text) {
    const bool wasCalcSheet = output_.IsCalcSheet;
    output_.IsCalcSheet = false;
    output_.TypeText(text);
    output_.IsCalcSheet = wasCalcSheet;
}
