#include "ui/MainWindowEvents.h"

#include <utility>

namespace {

std::size_t IndexOf(MainWindowEvent event) {
    return static_cast<std::size_t>(event);
}

} // namespace

void MainWindowEvents::Handle(MainWindowEvent event, Handler handler) {
    handlers_.at(IndexOf(event)) = std::move(handler);
}

bool MainWindowEvents::Raise(MainWindowEvent event, int argument) const {
    if (!HasHandler(event)) {
        return false;
    }
    // A copy, so that a handler may replace or remove itself while it runs.
    const Handler handler = handlers_.at(IndexOf(event));
    handler(argument);
    return true;
}

bool MainWindowEvents::HasHandler(MainWindowEvent event) const {
    return static_cast<bool>(handlers_.at(IndexOf(event)));
}
