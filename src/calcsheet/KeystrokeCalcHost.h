#pragma once

#include "calcsheet/CalcHost.h"

class KeystrokeOutput;
class Platform;

// The program's host of a calculation: the warning is a message box of the desktop, the voyage's
// report is typed into the target application.
class KeystrokeCalcHost : public CalcHost {
public:
    KeystrokeCalcHost(Platform& platform, KeystrokeOutput& output) : platform_(platform), output_(output) {}

    void ShowWarning(const QString& text) override;
    void BringTargetToFront() override;
    // Macro codes act as codes here even while a calc sheet is being calculated (whose own text is
    // typed with braces as plain characters): the voyage's report erases its heading with "{Bf}".
    void TypeText(const QString& text) override;

private:
    Platform& platform_;
    KeystrokeOutput& output_;
};
