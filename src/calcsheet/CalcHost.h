#pragma once

#include <QString>

// What a calculation needs from its surroundings: in the program the desktop (a message box, the
// target application), in the terminal command standard output and standard error.
class CalcHost {
public:
    virtual ~CalcHost() = default;

    // A modal warning with an OK button; the calculation goes on when it is closed.
    virtual void ShowWarning(const QString& text) = 0;
    // Brings the application the user works in to the front (before the voyage types its report).
    virtual void BringTargetToFront() = 0;
    // Types a text into that application; "{Bf}" and the other macro codes act as codes.
    virtual void TypeText(const QString& text) = 0;
};
