#pragma once

#include "platform/Platform.h"
#include "platform/sim/SimScreen.h"

#include <vector>

// One pointer button event with the position it happened at.
struct SimMouseEvent {
    MouseAction Action = MouseAction::LeftDown;
    QPoint Position;
    bool Synthetic = false; // the program's mouse_event rather than the user's
    bool operator==(const SimMouseEvent&) const = default;
};

// The pointer of the simulated desktop: its position on the screen and a log of button events.
class SimPointer {
public:
    QPoint Position() const { return At; }
    // Moves the pointer, kept on the screen as a real pointer is.
    void MoveTo(const QPoint& position, const SimScreen& screen);
    void Record(MouseAction action, bool synthetic) { Events.push_back({action, At, synthetic}); }
    const std::vector<SimMouseEvent>& Log() const { return Events; }
    void ForgetLog() { std::vector<SimMouseEvent>().swap(Events); }

private:
    QPoint At;
    std::vector<SimMouseEvent> Events;
};

// Whether a button action is a release.
bool IsButtonRelease(MouseAction action);
