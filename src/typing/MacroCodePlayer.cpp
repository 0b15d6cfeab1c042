/*
 * Carries out one parsed macro code on the platform. PlayMacroCode parses with the platform's key
 * scan, dispatches to the matching Play overload, then pauses unless the code was a delay. Keys
 * pass through KeyDown and KeyUp, which keep the record of held keys. Every key or button touched
 * is then polled, and keys codes add their correction to codeKeyAdjust_, which TakeCodeKeyAdjust
 * hands out.
 */
#include "typing/KeystrokeOutput.h"

#include "platform/VirtualKeys.h"
#include "platform/Waits.h"
#include "typing/PointerMove.h"
#include "typing/SequentialPrint.h"

#include <algorithm>
#include <limits>
#include <variant>

namespace {

constexpr int CodePauseMilliseconds = 20;
constexpr int HalfSecondMilliseconds = 500;
constexpr double YieldingWaitSeconds = 0.01;

// Ten times the delay, held at the ends of its range instead of overflowing.
std::int32_t Tenfold(std::int32_t delay) {
    constexpr std::int64_t Low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t High = std::numeric_limits<std::int32_t>::max();
    // Widened to 64 bits first: 300,000,000 × 10 clamps to 2,147,483,647.
    return static_cast<std::int32_t>(std::clamp(std::int64_t{delay} * 10, Low, High));
}

} // namespace

void KeystrokeOutput::PlayMacroCode(QChar first, QChar second) {
    PollKey(Vk::Shift);
    PollKey(Vk::LeftShift);
    PollKey(Vk::RightShift);
    const MacroCode code =
        MacroCodes::Parse(first, second, [this](QChar character) { return platform_.VkKeyScanA(character); });
    std::visit([this](const auto& parsed) { Play(parsed); }, code);
    // A delay code gets no pause itself, so "{g1}" only changes the pauses of later codes.
    if (!std::holds_alternative<DelayCode>(code)) {
        PauseAfterCode(first);
    }
}

void KeystrokeOutput::Play(const DelayCode& code) {
    if (code.Milliseconds) {
        CodeDelay = *code.Milliseconds;
    }
    // "{G5}" sets 100 ms and then makes it 1000 ms slept. "{G }" keeps the pause but multiplies it
    // again each time.
    if (code.Tenfold) {
        CodeDelay = Tenfold(CodeDelay);
    }
    CodeDelayYields = !code.Tenfold;
}

void KeystrokeOutput::Play(const PointerMoveCode& code) {
    const ScreenExtent screen{platform_.ScreenWidthTwips(), platform_.ScreenHeightTwips(),
                              platform_.TwipsPerPixelX(), platform_.TwipsPerPixelY()};
    const QPoint moved = PointerMoves::Moved(code, platform_.GetCursorPos(), screen);
    platform_.SetCursorPos(moved.x(), moved.y());
}

void KeystrokeOutput::Play(const PointerButtonsCode& code) {
    for (const MouseAction action : code.Actions) {
        platform_.mouse_event(action);
    }
    // The program's own clicks are not the user's.
    for (const MouseAction action : code.Actions) {
        PollKey(ButtonKeyOf(action));
    }
}

void KeystrokeOutput::Play(const VirtualKeyCode& code) {
    KeyDown(code.Key);
    KeyUp(code.Key);
    PollKey(code.Key);
}

void KeystrokeOutput::Play(const SequentialPrintCode&) {
    TypeText(SequentialPrint::Text(SeqNumber, SeqWidth));
    SeqNumber = SequentialPrint::Next(SeqNumber);
}

void KeystrokeOutput::Play(const SequentialWidthCode& code) {
    SeqWidth = static_cast<std::uint8_t>(code.Width);
}

void KeystrokeOutput::Play(const KeysCode& code) {
    // Added once per code whatever its count, even when a count of 0 or less plays no rounds.
    codeKeyAdjust_ += code.KeyAdjust;
    for (int round = 0; round < code.Count; ++round) {
        PlayRound(code);
    }
}

void KeystrokeOutput::PlayRound(const KeysCode& code) {
    if (code.Wait == CodeWait::HalfSecond) {
        platform_.Sleep(HalfSecondMilliseconds);
        return;
    }
    if (code.Wait == CodeWait::YieldingHundredth) {
        WaitSeconds(platform_, YieldingWaitSeconds);
        return;
    }
    const bool single = code.FirstKeys.size() == 1;
    if (code.PastePlainText) {
        PastePlainText(false);
    } else {
        // A pair is always pressed, and a single first key is pressed unless the code is "-".
        // "{B3}" has one first key and no second key, so each round presses and lifts Backspace.
        if (code.IsPair() || (single && code.PressFirst)) {
            for (const int key : code.FirstKeys) {
                KeyDown(key);
            }
        }
        if (code.SecondKey) {
            KeyDown(*code.SecondKey);
            KeyUp(*code.SecondKey);
        }
    }
    // A pair is let go by releasing every generic, left and right Shift, Ctrl and Alt key. For
    // "{!v}" this happens even though that round pressed none of them.
    if (code.IsPair()) {
        ReleaseShiftKeys();
        ReleaseCtrlKeys();
        ReleaseAltKeys();
    } else if (single && code.ReleaseFirst) {
        KeyUp(code.FirstKeys.front());
    } else if (single) {
        keysHeld_.insert(code.FirstKeys.front());
    }
    if (code.SecondKey) {
        PollKey(*code.SecondKey);
    }
    for (const int key : code.FirstKeys) {
        PollKey(key);
    }
}

void KeystrokeOutput::PauseAfterCode(QChar first) {
    // With a yielding 100 ms delay, "{T1}" waits 20 ms, then 20 ms, then 0.1 s with yields. "^"
    // codes skip the second 20 ms.
    platform_.Sleep(CodePauseMilliseconds);
    if (MacroCodes::PausesTwice(first)) {
        platform_.Sleep(CodePauseMilliseconds);
    }
    if (!MacroCodes::TakesCodeDelay(first) || CodeDelay <= 0) {
        return;
    }
    if (CodeDelayYields) {
        WaitSeconds(platform_, CodeDelay / 1000.0);
    } else {
        platform_.Sleep(CodeDelay);
    }
}
