#include "core/MainWindowEvents.h"

#include <utility>

void MainWindowEvents::Handle(const QString& eventName, Handler handler) {
    if (handler) {
        handlers_[eventName] = std::move(handler);
    } else {
        handlers_.erase(eventName);
    }
}

bool MainWindowEvents::Raise(const QString& eventName, int argument) const {
    const auto found = handlers_.find(eventName);
    if (found == handlers_.end()) {
        return false;
    }
    // A copy, so that a handler may replace or remove itself while it runs.
    const Handler handler = found->second;
    handler(argument);
    return true;
}

bool MainWindowEvents::HasHandler(const QString& eventName) const {
    return handlers_.contains(eventName);
}
