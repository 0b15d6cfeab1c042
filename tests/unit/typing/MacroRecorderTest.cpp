/*
 * Runs MacroRecorder on the simulated desktop against scripted user input. Each test schedules key
 * and mouse actions on the desktop clock through At and its helpers. Record then starts the
 * recorder, polls it until just past the last action and returns the macro text. The expected
 * strings fix how keys, chords and clicks come out, and one test types a recording back through
 * Output.
 */
#include "TypingFixture.h"

#include "typing/MacroRecorder.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

// The recorder on the simulated desktop, with a user who presses and lets go of keys and buttons at
// given moments (milliseconds from the start), as a person does: keys held for tens of milliseconds.
class MacroRecorderTest : public TypingFixture {
protected:
    // Schedules the action and keeps end_ at the latest moment so far, which Record uses to know
    // how long to run.
    void At(int milliseconds, std::function<void()> action) {
        Desktop.Clock().After(milliseconds, std::move(action));
        end_ = std::max(end_, milliseconds);
    }
    // A key held 40 ms from `at`.
    void Key(int at, int key) {
        At(at, [this, key] { Desktop.Press(key); });
        At(at + 40, [this, key] { Desktop.Release(key); });
    }
    // Keys held together: pressed 30 ms apart, let go in reverse.
    void Chord(int at, std::vector<int> keys) {
        // Example Chord(700, {Control, Shift, Right}): the keys go down at 700, 730 and 760. Up is
        // 700 + 90 + 40 = 830, and Right, Shift and Control come up at 830, 840 and 850.
        for (size_t i = 0; i < keys.size(); ++i) {
            At(at + 30 * static_cast<int>(i), [this, key = keys[i]] { Desktop.Press(key); });
        }
        const int up = at + 30 * static_cast<int>(keys.size()) + 40;
        // Counts down without taking the size_t below zero; an empty chord releases nothing.
        for (size_t i = keys.size(); i-- > 0;) {
            At(up + 10 * static_cast<int>(keys.size() - 1 - i),
               [this, key = keys[i]] { Desktop.Release(key); });
        }
    }
    void Click(int at, QPoint where) {
        At(at, [this, where] {
            Desktop.MovePointer(where);
            Desktop.MouseButton(MouseAction::LeftDown);
        });
        At(at + 60, [this] { Desktop.MouseButton(MouseAction::LeftUp); });
    }
    // Records from the start until the user's last action and a moment after it.
    QString Record() {
        Recorder.Start();
        // The deadline is 100 ms past the last action, for example 1.44 s for a last release at
        // 1340 ms, so the final key-up is seen.
        const double until = Seconds() + (end_ + 100) / 1000.0;
        // Each pass polls the recorder once and sleeps 1 ms on the platform, so the scheduled
        // actions happen between polls.
        while (Seconds() < until) {
            Recorder.RecordStep();
            Desktop.Platform().Sleep(1);
        }
        return Recorder.Stop(Recorder.Buffer.size());
    }

    MacroRecorder Recorder{Desktop.Platform(), Output};

private:
    // Zero when nothing is scheduled, so Record then runs for 100 ms.
    int end_ = 0;
};

TEST_F(MacroRecorderTest, KeysBecomeTheirCharactersAndCodes) {
    Key(100, Vk::A);
    Key(200, Vk::A + 1);
    Key(300, Vk::Return);
    Key(400, Vk::Period);
    Key(500, Vk::Return);
    EXPECT_EQ(Record(), QStringLiteral("ab{N1}{W4}.{N1}"));
}

// The expected text splits ten backspaces into {B9} and {B1}, while three Left presses make a
// single {L3}.
TEST_F(MacroRecorderTest, RepeatedKeysAreCounted) {
    for (int i = 0; i < 10; ++i) {
        Key(100 + 100 * i, Vk::Back);
    }
    for (int i = 0; i < 3; ++i) {
        Key(1200 + 100 * i, Vk::Left);
    }
    EXPECT_EQ(Record(), QStringLiteral("{B9}{B1}{L3}"));
}

// Shift itself leaves no code. The keys pressed while it is down come out as their shifted
// characters A, B and !, and the 1 after it is let go stays a digit.
TEST_F(MacroRecorderTest, ShiftHeldOverSeveralKeysKeepsEachOne) {
    At(100, [this] { Desktop.Press(Vk::Shift); });
    Key(150, Vk::A);
    Key(250, Vk::A + 1);
    Key(350, Vk::Digit0 + 1);
    At(450, [this] { Desktop.Release(Vk::Shift); });
    Key(500, Vk::Digit0 + 1);
    Key(600, Vk::Back);
    EXPECT_EQ(Record(), QStringLiteral("AB!1{B1}"));
}

// Vk::A + 2 is C. In the expected text + holds a modifier and - lets it up, and Right is a
// two-digit code typed while Shift and Ctrl are held.
TEST_F(MacroRecorderTest, KeyCombinations) {
    Chord(100, {Vk::Control, Vk::A + 2});            // Ctrl + C
    Chord(400, {Vk::Menu, Vk::Equals});              // Alt + =
    Chord(700, {Vk::Control, Vk::Shift, Vk::Right}); // Ctrl + Shift + Right
    Key(1100, Vk::Menu);                             // Alt alone, then Tab
    Key(1300, Vk::Tab);
    EXPECT_EQ(Record(), QStringLiteral("{^c}{%+}={%-}{++}{^+}{27}{^-}{+-}{%+}{T1}{%-}"));
}

TEST_F(MacroRecorderTest, CtrlShiftVPastesPlainTextAtOnce) {
    Desktop.Clipboard().SetText(QStringLiteral("plain"));
    Chord(100, {Vk::Control, Vk::Shift, Vk::A + 21});
    EXPECT_EQ(Record(), QStringLiteral("{!v}"));
    EXPECT_EQ(Target().Text(), QStringLiteral("plain"));
}

// Each position is three codes per axis. The two clicks 200 ms apart on one point share one
// position with {Ml}{Ml}, a drag down and right gives {Md} then {Mu}, and the drag up and left
// gives only an {Ml}.
TEST_F(MacroRecorderTest, ClicksDoubleClicksAndDrags) {
    Click(100, {640, 512});
    Click(1000, {128, 256});
    Click(1200, {128, 256});
    At(2000, [this] {
        Desktop.MovePointer({100, 100});
        Desktop.MouseButton(MouseAction::LeftDown);
    });
    At(2050, [this] { Desktop.MovePointer({200, 300}); });
    At(2100, [this] { Desktop.MouseButton(MouseAction::LeftUp); });
    // Dragged up and to the left: a click where it was let go.
    At(3000, [this] {
        Desktop.MovePointer({500, 500});
        Desktop.MouseButton(MouseAction::LeftDown);
    });
    At(3050, [this] { Desktop.MovePointer({400, 400}); });
    At(3100, [this] { Desktop.MouseButton(MouseAction::LeftUp); });
    EXPECT_EQ(Record(), QStringLiteral("{X5}{x0}{a0}{Y5}{y0}{z0}{Ml}{W1}"
                                       "{X1}{x0}{a0}{Y2}{y5}{z0}{Ml}{Ml}{W1}"
                                       "{X0}{x7}{a8}{Y0}{y9}{z7}{Md}{X1}{x5}{a6}{Y2}{y9}{z2}{Mu}{w5}"
                                       "{X3}{x1}{a2}{Y3}{y9}{z0}{Ml}{W1}"));
}

// Vk::A + 7 and + 8 are h and i. The a typed at 600 is erased by Back, so typing the macro into
// the cleared editor must give exactly the recorded text.
TEST_F(MacroRecorderTest, ARecordingPlaysBackToTheSameText) {
    Key(100, Vk::A + 7);
    Key(200, Vk::A + 8);
    Chord(300, {Vk::Shift, Vk::Digit0 + 1});
    Key(500, Vk::Return);
    Key(600, Vk::A);
    Key(700, Vk::Back);
    Key(800, Vk::Tab);
    Key(900, Vk::Quote);
    const QString macro = Record();
    const QString recorded = Target().Text();
    Target().SetText({});
    Output.TypeText(macro);
    EXPECT_EQ(Target().Text(), recorded);
    EXPECT_EQ(recorded, QStringLiteral("hi!\n\t'"));
}

TEST_F(MacroRecorderTest, NothingIsRecordedOnceStopped) {
    Recorder.Start();
    Recorder.Stop(0);
    Desktop.Tap(Vk::A);
    Recorder.RecordStep();
    EXPECT_EQ(Recorder.Buffer, QString());
}

} // namespace
