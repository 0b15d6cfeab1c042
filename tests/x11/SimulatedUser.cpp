/*
 * Drives keyboard and pointer through XTest over its own Xlib connection. Type resolves each
 * character to a keycode plus whether Shift is needed, then lets PlanTyping schedule the presses,
 * releases and Shift. It sends each event at its planned offset from the start. Tap, Press,
 * Release and ClickAt send their events directly with pauses in between. Send flushes every event
 * at once. PauseFor runs the test's pump only for pauses longer than 4 ms, and the seeded
 * generator makes hold times repeat from run to run.
 */
#include "SimulatedUser.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <thread>

namespace x11test {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// The user's own events are handled while waiting only when the wait is longer than this.
constexpr microseconds PumpSlack{4000};

// The keysym of a printable ASCII character is its code; the rest are named.
unsigned long KeysymOf(QChar character) {
    if (character == u'\n')
        return XK_Return;
    if (character == u'\t')
        return XK_Tab;
    return character.unicode();
}

} // namespace

void SimulatedUser::Closer::operator()(_XDisplay* display) const {
    XCloseDisplay(display);
}

SimulatedUser::SimulatedUser(const std::string& displayName, std::function<void()> pump,
                             milliseconds interval, std::uint32_t seed)
    : display_(XOpenDisplay(displayName.c_str())), pump_(std::move(pump)), interval_(interval),
      random_(seed) {}

void SimulatedUser::Type(const QString& text) {
    Display* display = display_.get();
    std::vector<PlannedStroke> strokes;
    for (const QChar character : text) {
        const unsigned long keysym = KeysymOf(character);
        const KeyCode keycode = XKeysymToKeycode(display, keysym);
        // A character is shifted when its keycode's level 0 is not the keysym but level 1 is; for
        // example, 'A' sits at level 1 of the 'a' key.
        const bool shifted = XkbKeycodeToKeysym(display, keycode, 0, 0) != keysym &&
                             XkbKeycodeToKeysym(display, keycode, 0, 1) == keysym;
        strokes.push_back({keycode, shifted});
    }
    const unsigned int shift = XKeysymToKeycode(display, XK_Shift_L);
    const auto start = std::chrono::steady_clock::now();
    // Times are offsets from one start, so a late event shortens the next pause instead of piling
    // up delay; a past deadline sends at once.
    for (const PlannedKeyEvent& event : PlanTyping(strokes, shift, interval_, random_)) {
        PauseFor(
            std::chrono::duration_cast<microseconds>(start + event.At - std::chrono::steady_clock::now()));
        Send(event.Keycode, event.Press);
    }
    // Waits until the server has processed every event before the closing pause.
    XSync(display, False);
    PauseFor(interval_);
}

void SimulatedUser::Tap(unsigned long keysym, unsigned long modifier) {
    Display* display = display_.get();
    const unsigned int keycode = XKeysymToKeycode(display, keysym);
    // A modifier of 0, or one with no keycode, sends no modifier events.
    const unsigned int modifierCode = modifier != 0 ? XKeysymToKeycode(display, modifier) : 0;
    if (modifierCode != 0) {
        Send(modifierCode, true);
        PauseFor(interval_ / 2);
    }
    Send(keycode, true);
    PauseFor(HoldTime());
    Send(keycode, false);
    if (modifierCode != 0) {
        PauseFor(interval_ / 2);
        Send(modifierCode, false);
    }
    XSync(display, False);
    PauseFor(interval_);
}

void SimulatedUser::TapWithControl(unsigned long keysym) {
    Tap(keysym, XK_Control_L);
}

void SimulatedUser::Press(unsigned long keysym) {
    Send(XKeysymToKeycode(display_.get(), keysym), true);
    XSync(display_.get(), False);
    PauseFor(interval_);
}

void SimulatedUser::Release(unsigned long keysym) {
    Send(XKeysymToKeycode(display_.get(), keysym), false);
    XSync(display_.get(), False);
    PauseFor(interval_);
}

void SimulatedUser::ClickAt(int x, int y, unsigned int button) {
    Display* display = display_.get();
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XFlush(display);
    PauseFor(interval_);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XFlush(display);
    PauseFor(HoldTime());
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XSync(display, False);
    PauseFor(interval_);
}

// No release and no pause follow; the time is taken before the flush.
std::chrono::steady_clock::time_point SimulatedUser::PressNow(unsigned long keysym) {
    Display* display = display_.get();
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), True, CurrentTime);
    const auto sent = std::chrono::steady_clock::now();
    XFlush(display);
    return sent;
}

std::chrono::steady_clock::time_point SimulatedUser::Burst(const std::vector<unsigned long>& keysyms) {
    Display* display = display_.get();
    // The keys go out back to back with no pauses and no XSync; the time is taken before the first
    // press.
    const auto sent = std::chrono::steady_clock::now();
    for (const unsigned long keysym : keysyms) {
        Send(XKeysymToKeycode(display, keysym), true);
        Send(XKeysymToKeycode(display, keysym), false);
    }
    return sent;
}

void SimulatedUser::Send(unsigned int keycode, bool press) {
    XTestFakeKeyEvent(display_.get(), keycode, press ? True : False, CurrentTime);
    XFlush(display_.get());
}

void SimulatedUser::PauseFor(microseconds pause) {
    const auto until = std::chrono::steady_clock::now() + pause;
    // The deadline is fixed before pumping, so pump time counts toward the pause; if the pump
    // overruns, the sleep returns at once.
    if (pause > PumpSlack && pump_)
        pump_();
    std::this_thread::sleep_until(until);
}

milliseconds SimulatedUser::HoldTime() {
    // Draws from the same generator as Type, so each hold advances the sequence the typing plan
    // also uses.
    return DrawHold(interval_, random_);
}

} // namespace x11test
