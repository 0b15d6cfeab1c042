#pragma once

// A second X client of the test desktop that types and clicks through XTest, as another program or
// the user's own keyboard would. Every action waits until the server has handled it.

#include <memory>
#include <string>

struct _XDisplay; // Xlib's Display, kept out of this header

namespace x11test {

class OtherClient {
public:
    explicit OtherClient(const std::string& displayName);
    bool Connected() const { return display_ != nullptr; }

    void PressKey(unsigned long keysym);
    void ReleaseKey(unsigned long keysym);
    void TapKey(unsigned long keysym);
    void ClickAt(int x, int y);
    // Writes the root window's _NET_ACTIVE_WINDOW again with the window it names, as window managers
    // do when a window already active is activated again; false when it names none.
    bool NameTheActiveWindowAgain();
    // Whether a window's _NET_WM_STATE holds the named state (such as "_NET_WM_STATE_ABOVE").
    bool HasWindowState(unsigned long window, const char* state);

private:
    void SendKey(unsigned long keysym, bool press);

    struct Closer {
        void operator()(_XDisplay* display) const;
    };
    std::unique_ptr<_XDisplay, Closer> display_;
};

} // namespace x11test
