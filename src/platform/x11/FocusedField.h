#pragma once

// What the desktop has told of the field with the focus, shared between the thread that listens on
// the accessibility bus and the main loop, which reads it without a call on the bus.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace x11 {

class FocusedField {
public:
    using Clock = std::chrono::steady_clock;

    // An application tells a focus change within a few milliseconds; a Tab that does not move the
    // focus (in an editor) or an application that tells nothing costs this wait once.
    static constexpr std::chrono::milliseconds SettleTime{150};
    // The longest a key waits for the answer about a field that has just gained the focus; past it
    // the key counts as typed into a password field.
    static constexpr std::chrono::milliseconds AnswerTime{1000};

    explicit FocusedField(std::chrono::milliseconds settleTime = SettleTime,
                          std::chrono::milliseconds answerTime = AnswerTime)
        : settleTime_(settleTime), answerTime_(answerTime) {}

    // --- The listener's side -------------------------------------------------------------------
    void SetListening(bool listening) { listening_.store(listening, std::memory_order_release); }
    // An object of another application (or of the program) has just gained the focus; it is being
    // asked what it is.
    void Asking();
    // The answer about the object that gained the focus last is in.
    void Answered(bool secret);
    // The object that gained the focus is the program's own: the field the program works for, and
    // the last answer, still count.
    void Ignored();
    // The object with the focus has lost it, and nothing has gained it yet.
    void Lost() { secret_.store(false, std::memory_order_release); }

    // --- The main loop's side ------------------------------------------------------------------
    // The user pressed a key that may move the focus (Tab): a key typed within SettleTime waits,
    // at most until then, for the application to tell where the focus went.
    void FocusMayMove();
    // Whether the next answer may wait, so that the caller has to say whether a key waits.
    bool MayWait() const { return moving_ || asking_.load(std::memory_order_acquire); }
    // A password field of another application has the focus. With `keyWaiting` (the user typed a
    // key that the answer decides about) it first waits for a focus move under way to be told and
    // for the answer about a newly focused field; a key still without an answer counts as typed
    // into a password field. Idle passes never wait and take the last answer.
    bool SecretFocused(bool keyWaiting);

private:
    void EndAsking();
    bool AnswerIn() const { return !asking_.load(std::memory_order_acquire); }

    const std::chrono::milliseconds settleTime_;
    const std::chrono::milliseconds answerTime_;
    std::atomic<bool> listening_{false};
    std::atomic<bool> secret_{false};
    std::atomic<bool> asking_{false};
    std::mutex lock_;
    std::condition_variable changed_;
    // Focus gains answered so far.
    std::uint64_t gains_ = 0; // under lock_
    // Main loop only: a move of the focus may be under way since then, after this many gains.
    bool moving_ = false;
    Clock::time_point movedAt_;
    std::uint64_t gainsAtMove_ = 0;
};

} // namespace x11
