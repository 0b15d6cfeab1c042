#pragma once

// Whether a password field has the desktop's focus, as the applications tell it over AT-SPI, the
// accessibility bus of the desktop.

#include "platform/x11/FocusedField.h"

#include <QString>

#include <memory>

class QThread;

namespace x11 {

class SecretFieldListener;

// Follows the focused accessible object of the desktop on a thread of its own: each time an
// application's object gains the focus its role is asked once, and the answer is kept where the
// main loop reads it without a call on the bus. The program's own windows never change it. Where no
// accessibility bus runs it starts nothing and always answers false.
class SecretFieldWatcher {
public:
    // `rootWindowAddress`: the bus address the root window's AT_SPI_BUS property holds ("" when none).
    explicit SecretFieldWatcher(const QString& rootWindowAddress);
    ~SecretFieldWatcher();
    SecretFieldWatcher(const SecretFieldWatcher&) = delete;
    SecretFieldWatcher& operator=(const SecretFieldWatcher&) = delete;

    // What the desktop has told of the focused field, and the waits for what it has not told yet.
    FocusedField& Field() { return field_; }

private:
    FocusedField field_;
    std::unique_ptr<QThread> thread_;
    // Lives on the thread while it runs.
    std::unique_ptr<SecretFieldListener> listener_;
};

} // namespace x11
