#include "platform/x11/FocusedField.h"

namespace x11 {

void FocusedField::Asking() {
    asking_.store(true, std::memory_order_release);
}

void FocusedField::Answered(bool secret) {
    secret_.store(secret, std::memory_order_release);
    EndAsking();
}

void FocusedField::Ignored() {
    EndAsking();
}

void FocusedField::EndAsking() {
    {
        // Under the lock, so that a waiter that has just seen no answer is already waiting.
        const std::lock_guard<std::mutex> locked(lock_);
        asking_.store(false, std::memory_order_release);
        ++gains_;
    }
    changed_.notify_all();
}

void FocusedField::FocusMayMove() {
    if (!listening_.load(std::memory_order_acquire))
        return;
    const std::lock_guard<std::mutex> locked(lock_);
    moving_ = true;
    movedAt_ = Clock::now();
    gainsAtMove_ = gains_;
}

bool FocusedField::SecretFocused(bool keyWaiting) {
    if (moving_) {
        const auto settled = movedAt_ + settleTime_;
        if (keyWaiting) {
            // The keys after a Tab wait in the key table meanwhile: none is lost.
            std::unique_lock<std::mutex> locked(lock_);
            changed_.wait_until(locked, settled, [this] { return gains_ != gainsAtMove_ || !AnswerIn(); });
            moving_ = false;
        } else if (Clock::now() >= settled) {
            moving_ = false;
        }
    }
    if (!keyWaiting)
        return secret_.load(std::memory_order_acquire);
    if (!AnswerIn()) {
        std::unique_lock<std::mutex> locked(lock_);
        changed_.wait_for(locked, answerTime_, [this] { return AnswerIn(); });
    }
    return secret_.load(std::memory_order_acquire) || !AnswerIn();
}

} // namespace x11
