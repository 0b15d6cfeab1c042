/*
 * Swaps in an error handler that ignores every X error, restoring the previous one on destruction.
 */
#include "platform/x11/XResources.h"

namespace x11 {
namespace {
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}
} // namespace

ErrorHandlerGuard::ErrorHandlerGuard() : previous_(XSetErrorHandler(IgnoreError)) {}

ErrorHandlerGuard::~ErrorHandlerGuard() {
    XSetErrorHandler(previous_);
}

} // namespace x11
