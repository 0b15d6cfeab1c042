// The real program on a real X server: a user types short forms into another application and reads
// the expansions there; the pause key, Define Mode with its saving at exit, the clips, the main
// window's buttons and the single instance.

#include "AccessibleTree.h"
#include "OtherClient.h"
#include "ProcessRunner.h"
#include "ProgramUnderTest.h"
#include "SimulatedUser.h"
#include "TargetAppDriver.h"
#include "WaitFor.h"
#include "X11Harness.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <X11/keysym.h>

#include <memory>
#include <random>

namespace x11test {
namespace {

constexpr int TypingTimeoutMs = 30000;
// A fast typist: 50 ms a key is 240 words a minute.
constexpr std::chrono::milliseconds PersonsPace{50};
// A brisk typist: 800 words a minute, every key still down when the next goes down.
constexpr std::chrono::milliseconds BriskPace{15};
// Faster than any person: 2400 words a minute.
constexpr std::chrono::milliseconds FastestPace{5};

struct ShortForm {
    const char* Letters;
    const char* Expansion;
};

// Short forms of the shipped database whose expansions are plain lower-case words.
constexpr ShortForm ShippedShortForms[] = {
    {"abt", "about"},   {"abv", "above"}, {"agn", "again"},   {"alw", "always"},   {"bcz", "because"},
    {"mtg", "meeting"}, {"frm", "from"},  {"btn", "between"}, {"btr", "better"},   {"grt", "great"},
    {"wld", "would"},   {"wrk", "work"},  {"knw", "know"},    {"sld", "should"},   {"bck", "back"},
    {"prb", "problem"}, {"nvr", "never"}, {"rly", "really"},  {"ppl", "people"},   {"thm", "them"},
    {"thgh", "though"}, {"wn", "when"},   {"tdy", "today"},   {"tmw", "tomorrow"}, {"rdy", "ready"},
    {"qk", "quick"},    {"lrg", "large"}, {"ltt", "little"},  {"mth", "month"},    {"mch", "much"},
};

// Words that are no short form of the shipped database.
const QStringList PlainWords = {
    QStringLiteral("we"),    QStringLiteral("go"),    QStringLiteral("to"),     QStringLiteral("is"),
    QStringLiteral("it"),    QStringLiteral("of"),    QStringLiteral("in"),     QStringLiteral("on"),
    QStringLiteral("my"),    QStringLiteral("this"),  QStringLiteral("that"),   QStringLiteral("what"),
    QStringLiteral("are"),   QStringLiteral("was"),   QStringLiteral("can"),    QStringLiteral("not"),
    QStringLiteral("all"),   QStringLiteral("old"),   QStringLiteral("our"),    QStringLiteral("day"),
    QStringLiteral("see"),   QStringLiteral("time"),  QStringLiteral("very"),   QStringLiteral("small"),
    QStringLiteral("first"), QStringLiteral("they"),  QStringLiteral("she"),    QStringLiteral("her"),
    QStringLiteral("house"), QStringLiteral("water"), QStringLiteral("light"),  QStringLiteral("green"),
    QStringLiteral("story"), QStringLiteral("bird"),  QStringLiteral("river"),  QStringLiteral("stone"),
    QStringLiteral("song"),  QStringLiteral("town"),  QStringLiteral("street"), QStringLiteral("cold"),
    QStringLiteral("wind"),  QStringLiteral("walk"),  QStringLiteral("read"),   QStringLiteral("over"),
    QStringLiteral("down"),  QStringLiteral("here"),  QStringLiteral("rain"),   QStringLiteral("field"),
};

// What the user types and what the application must show afterwards.
struct Paragraph {
    QString Typed;
    QString Expected;
    int ShortForms = 0;
    int Words = 0;
};

// A paragraph of `wordCount` words, about a third of them short forms, with commas, semicolons and
// sentence ends. The program capitalises the first letter typed in each sentence after the first, and
// an expansion keeps that capital, also one that replaces all of the short form's letters.
Paragraph MakeParagraph(int wordCount) {
    const QStringList separators = {QStringLiteral(" "),  QStringLiteral(" "),  QStringLiteral(" "),
                                    QStringLiteral(" "),  QStringLiteral(", "), QStringLiteral(". "),
                                    QStringLiteral("; "), QStringLiteral("? "), QStringLiteral("! ")};
    std::mt19937 random(20240611);
    Paragraph paragraph;
    bool sentenceStart = false;
    for (int i = 0; i < wordCount; ++i) {
        QString typed;
        QString shown;
        if (random() % 3 == 0) {
            const ShortForm& form = ShippedShortForms[random() % std::size(ShippedShortForms)];
            typed = QString::fromLatin1(form.Letters);
            shown = QString::fromLatin1(form.Expansion);
            ++paragraph.ShortForms;
        } else {
            typed = shown = PlainWords[static_cast<qsizetype>(random() % PlainWords.size())];
        }
        if (sentenceStart)
            shown[0] = shown[0].toUpper();
        const QString separator = i + 1 == wordCount
                                      ? QStringLiteral(". ")
                                      : separators[static_cast<qsizetype>(random() % separators.size())];
        sentenceStart = separator != u" " && separator != u", " && separator != u"; ";
        paragraph.Typed += typed + separator;
        paragraph.Expected += shown + separator;
        ++paragraph.Words;
    }
    return paragraph;
}

class ProgramEndToEndTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(SeedProgramFolder(FolderPath()));
    }

    QString FolderPath() const { return folder_.path(); }

    // The program with its main window shown, then the target application with the focus.
    void StartProgramAndTarget(std::chrono::milliseconds interval = PersonsPace) {
        program_ =
            std::make_unique<ProgramUnderTest>(DisplayName(), FolderPath(), Pump(), programEnvironment_);
        ASSERT_TRUE(program_->WaitUntilMainWindowMapped()) << "the program's main window did not appear";
        target_ = std::make_unique<TargetApp>(QStringLiteral("Editor"), Pump());
        ASSERT_TRUE(target_->WaitUntilActive()) << "the target application did not get the focus";
        user_ = std::make_unique<SimulatedUser>(DisplayName(), Pump(), interval);
        ASSERT_TRUE(user_->Connected());
    }

    // Waits until the target shows exactly `text`; on timeout the comparison shows what it shows.
    void ExpectTargetText(const QString& text) {
        target_->WaitUntil([&](const TargetState& state) { return state.Text == text; }, TypingTimeoutMs);
        EXPECT_EQ(target_->State().Text.toStdString(), text.toStdString());
    }

    // Replaces field `field` (counted from 1) of the settings line in the test's program folder.
    bool SetSettingsField(int field, const QByteArray& value) {
        return ReplaceSettingsField(FolderPath() + QStringLiteral("/DOrArure.dta"), field, value);
    }

    QString ClipFilePath() const { return FolderPath() + QStringLiteral("/VEVadar.dta"); }
    // Waits until the clip file holds exactly `contents`; on timeout it shows what it holds.
    void ExpectClipFile(const QByteArray& contents) {
        auto clipFileContents = [this] {
            QFile file(ClipFilePath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        EXPECT_TRUE(WaitFor([&] { return clipFileContents() == contents; }, Pump()))
            << clipFileContents().toStdString();
    }

    QTemporaryDir folder_;
    QProcessEnvironment programEnvironment_; // added to the program's own
    std::unique_ptr<ProgramUnderTest> program_;
    std::unique_ptr<TargetApp> target_;
    std::unique_ptr<SimulatedUser> user_;
};

TEST_F(ProgramEndToEndTest, ShortFormsInASentenceComeOutExpanded) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    user_->Type(QStringLiteral("wld mtg abt. alw grt "));
    ExpectTargetText(QStringLiteral("would meeting about. Always great "));
}

// Plain text, no short form: the program types only the capitals that start sentences, each over the
// small letter the user still holds.
TEST_F(ProgramEndToEndTest, SentenceCapitalsKeepEveryLetter) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget(std::chrono::milliseconds(20)));
    user_->Type(QStringLiteral("Hello there. hi there. field. can we. of; is? it! go. "));
    ExpectTargetText(QStringLiteral("Hello there. Hi there. Field. Can we. Of; is? It! Go. "));
}

// Ctrl + A, letting go of Ctrl a moment before A, as people do: the A is part of the shortcut, not the
// first letter of a word, and the letters typed over the selection stay as typed.
TEST_F(ProgramEndToEndTest, AKeyThatOutlastsCtrlIsNoLetter) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    user_->Type(QStringLiteral("My important letter text"));
    ExpectTargetText(QStringLiteral("My important letter text"));
    user_->Press(XK_Control_L);
    user_->Press(XK_a);
    user_->Release(XK_Control_L);
    user_->Release(XK_a);
    user_->Type(QStringLiteral("bt "));
    ExpectTargetText(QStringLiteral("bt "));
}

// The expansion shown in place stands in a window of its own beside the caret, never in the document.
// After a click the program no longer knows where the caret is: the window goes, nothing is typed,
// and the next word end erases nothing.
TEST_F(ProgramEndToEndTest, AClickWhileAnExpansionIsShownLeavesTheTextAlone) {
    ASSERT_TRUE(SeedProgramFolder(FolderPath(), 0));
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    const auto previewShown = [this] {
        const ProcessResult found =
            RunProcess(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QStringLiteral("^Coming expansion$")},
                       Pump(), TypingTimeoutMs);
        return found.Finished && found.ExitCode == 0;
    };
    user_->Type(QStringLiteral("Dear Ann, the mtg"));
    ExpectTargetText(QStringLiteral("Dear Ann, the mtg"));
    EXPECT_TRUE(WaitFor(previewShown, Pump())) << "the coming expansion is shown beside the caret";
    EXPECT_EQ(target_->State().Text.toStdString(), "Dear Ann, the mtg") << "and never in the document";
    const QRect editor = target_->State().Editor;
    user_->ClickAt(editor.left() + 2, editor.top() + 4); // before the first letter
    EXPECT_TRUE(WaitFor([&] { return !previewShown(); }, Pump())) << "the click takes it away";
    user_->Type(QStringLiteral("\n"));
    ExpectTargetText(QStringLiteral("\nDear Ann, the mtg"));
}

// The user brings another window to the front without a click (a task bar, Alt + Tab): a word begun
// in one window and ended in the other is no word, and neither window's text is touched.
TEST_F(ProgramEndToEndTest, AWordEndedInAnotherWindowIsLeftAlone) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    TargetApp notes(QStringLiteral("Notes"), Pump());
    ASSERT_TRUE(notes.WaitUntilActive());
    const auto activate = [this](const TargetApp& window) {
        const ProcessResult done = RunProcess(
            QStringLiteral("xdotool"),
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window.Window())},
            Pump(), TypingTimeoutMs);
        return done.Finished && done.ExitCode == 0 && window.WaitUntilActive();
    };
    ASSERT_TRUE(activate(*target_));
    user_->Type(QStringLiteral("the mt"));
    ExpectTargetText(QStringLiteral("the mt"));
    ASSERT_TRUE(activate(notes));
    user_->Type(QStringLiteral("g ok "));
    notes.WaitUntil([](const TargetState& state) { return state.Text == QStringLiteral("g ok "); });
    EXPECT_EQ(notes.State().Text.toStdString(), "g ok ");
    ExpectTargetText(QStringLiteral("the mt"));
}

// Window managers set the active window's property again with the window it already names (openbox
// when a window is activated twice): the word typed across it is still one word.
TEST_F(ProgramEndToEndTest, TheActiveWindowNamedAgainMidWordKeepsTheWord) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    OtherClient windowManager(DisplayName());
    ASSERT_TRUE(windowManager.Connected());
    user_->Type(QStringLiteral("the m"));
    ExpectTargetText(QStringLiteral("the m"));
    ASSERT_TRUE(windowManager.NameTheActiveWindowAgain());
    user_->Type(QStringLiteral("tg "));
    ExpectTargetText(QStringLiteral("the meeting "));
}

// Another client typing through XTest, with its own timing: every key as a press and a release of its
// own (the way remote desktops and on-screen keyboards type).
TEST_F(ProgramEndToEndTest, KeysFromXdotoolComeOutExpanded) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    const ProcessResult typed = RunProcess(QStringLiteral("xdotool"),
                                           {QStringLiteral("type"), QStringLiteral("--delay"),
                                            QStringLiteral("120"), QStringLiteral("abt the mtg tmw, lrg. ")},
                                           Pump(), TypingTimeoutMs);
    ASSERT_TRUE(typed.Finished);
    ASSERT_EQ(typed.ExitCode, 0);
    ExpectTargetText(QStringLiteral("about the meeting tomorrow, large. "));
}

// With the expansion display (field 19 of the settings line) in place, where the program shows the
// coming expansion beside the caret after every letter of a short form, and nowhere; at a brisk person's
// pace, where every key is still down when the next goes down, and at 5 ms a key.
class ParagraphTest : public ProgramEndToEndTest,
                      public ::testing::WithParamInterface<std::tuple<int, std::chrono::milliseconds>> {};

TEST_P(ParagraphTest, AParagraphTypedBrisklyComesOutExactly) {
    const Paragraph paragraph = MakeParagraph(220);
    ASSERT_GE(paragraph.Words, 200);
    ASSERT_GE(paragraph.ShortForms, 30);
    ASSERT_TRUE(SeedProgramFolder(FolderPath(), std::get<0>(GetParam())));
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget(std::get<1>(GetParam())));
    user_->Type(paragraph.Typed);
    ExpectTargetText(paragraph.Expected);
}

INSTANTIATE_TEST_SUITE_P(ExpansionDisplay, ParagraphTest,
                         ::testing::Combine(::testing::Values(0, 2),
                                            ::testing::Values(BriskPace, FastestPace)),
                         [](const ::testing::TestParamInfo<ParagraphTest::ParamType>& info) {
                             return std::string(std::get<0>(info.param) == 0 ? "InPlace" : "Nowhere") + "At" +
                                    std::to_string(std::get<1>(info.param).count()) + "ms";
                         });

TEST_F(ProgramEndToEndTest, F9PausesAndResumesTheExpander) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    user_->Tap(XK_F9);
    ASSERT_TRUE(program_->WaitForCaption(QStringLiteral("Zadeduza: -X->")))
        << program_->Caption().toStdString();
    user_->Type(QStringLiteral("wld abt "));
    ExpectTargetText(QStringLiteral("wld abt "));

    user_->Tap(XK_F9);
    ASSERT_TRUE(program_->WaitForCaption(QStringLiteral("Zadeduza"))) << program_->Caption().toStdString();
    user_->Type(QStringLiteral("wld abt "));
    ExpectTargetText(QStringLiteral("wld abt would about "));
}

// As the manual tells it: "type the short form, press Ctrl + \, type its expansion and press
// Ctrl + \ again". The document shows the expansion where the short form stood, and the new short form
// expands to exactly what was typed.
TEST_F(ProgramEndToEndTest, DefineModeStoresANewShortFormThatIsSavedAtExit) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    user_->Type(QStringLiteral("Dear Ann, kq"));
    ExpectTargetText(QStringLiteral("Dear Ann, kq"));
    user_->TapWithControl(XK_backslash);
    ASSERT_TRUE(program_->WaitForCaption(QStringLiteral("Define Mode"))) << program_->Caption().toStdString();
    user_->Type(QStringLiteral("Kind regards"));
    ExpectTargetText(QStringLiteral("Dear Ann, kqKind regards"));
    user_->TapWithControl(XK_backslash);
    ASSERT_TRUE(
        WaitFor([&] { return !program_->Caption().startsWith(QStringLiteral("Define Mode")); }, Pump()));
    ExpectTargetText(QStringLiteral("Dear Ann, Kind regards"));
    user_->Type(QStringLiteral(", kq "));
    ExpectTargetText(QStringLiteral("Dear Ann, Kind regards, Kind regards "));

    program_->AskToClose();
    ASSERT_TRUE(program_->WaitForExit()) << "the program did not end when its main window was closed";
    EXPECT_EQ(program_->ExitCode(), 0);
    QFile database(FolderPath() + QStringLiteral("/DOrArure.dta"));
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    EXPECT_TRUE(database.readAll().contains("\r\nkq\tkq\xA1\xA1Kind regards\xB0\r\n"));
}

TEST_F(ProgramEndToEndTest, CtrlCInAnotherApplicationPutsTheClipIntoTheStoreAndItsFile) {
    constexpr int CopyCtrlCField = 11;
    ASSERT_TRUE(SetSettingsField(CopyCtrlCField, "1"));
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    user_->Type(QStringLiteral("green river"));
    ExpectTargetText(QStringLiteral("green river"));

    user_->TapWithControl(XK_a);
    user_->TapWithControl(XK_c);

    ExpectClipFile("Clips::green river|#|\r\n");
    EXPECT_EQ(QFile(ClipFilePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
    // The user's copy itself is untouched, and the target kept its text.
    EXPECT_EQ(target_->State().Text.toStdString(), "green river");
}

// The program as a screen reader's user has it: its controls found by their role and the name the
// user reads (a button's caption, a box's label, the window's title), their text read and their
// buttons pressed over the accessibility bus (AccessibleTree.h).
class AccessibleProgramTest : public ProgramEndToEndTest {
protected:
    void SetUp() override {
        ProgramEndToEndTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AccessibilityBus::StartResult started = AccessibilityBus::Start();
        if (started.ToolsMissing)
            GTEST_SKIP() << started.Problem;
        ASSERT_TRUE(started.Bus) << started.Problem;
        bus_ = std::move(started.Bus);
        programEnvironment_ = bus_->ProgramEnvironment();
    }
    void TearDown() override {
        // The program ends before the buses it is connected to.
        tree_.reset();
        program_.reset();
        bus_.reset();
        ProgramEndToEndTest::TearDown();
    }

    // StartProgramAndTarget, then waits until the program's controls are on the accessibility bus.
    void StartAccessibleProgramAndTarget() {
        ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
        tree_ = std::make_unique<AccessibleTree>(*bus_, Pump());
        ASSERT_TRUE(tree_->Connected()) << "no connection to the accessibility bus";
        ASSERT_TRUE(tree_->WaitForApplication(program_->ProcessId()))
            << "the program's controls did not come on the accessibility bus";
    }

    // Presses the main window's button with that caption.
    void PressButton(const QString& caption) {
        const auto button = tree_->WaitUntilShowing(AccessibleRole::PushButton, caption);
        ASSERT_TRUE(button) << caption.toStdString() << " is not shown";
        ASSERT_TRUE(tree_->DoAction(*button, QStringLiteral("Press"))) << caption.toStdString();
    }

    std::unique_ptr<AccessibilityBus> bus_;
    std::unique_ptr<AccessibleTree> tree_;
};

TEST_F(AccessibleProgramTest, TheMainWindowAndItsControlsAreFoundByTheirNames) {
    ASSERT_NO_FATAL_FAILURE(StartAccessibleProgramAndTarget());
    EXPECT_TRUE(tree_->WaitUntilShowing(AccessibleRole::Frame, QStringLiteral("Zadeduza")));
    EXPECT_TRUE(tree_->WaitUntilShowing(AccessibleRole::Text, QStringLiteral("Display box")));
    EXPECT_TRUE(tree_->WaitUntilShowing(AccessibleRole::PushButton, QStringLiteral("MPaste")));
    EXPECT_TRUE(
        tree_->WaitUntilShowing(AccessibleRole::CheckBox, QStringLiteral("Keep Ctrl + C copies as clips")));
    const auto menu = tree_->Find(AccessibleRole::Text, QStringLiteral("Clip menu"));
    ASSERT_TRUE(menu) << "the clip menu's box is not there";
    EXPECT_FALSE(tree_->Showing(*menu));
}

// Alt + P, the clip menu's key, while the user types into another application: the menu comes up over
// the display box with the clips of the clip file, and goes again at the next Alt + P. The user's text
// is left alone.
TEST_F(AccessibleProgramTest, AltPShowsTheClipMenuAndHidesItAgain) {
    {
        QFile clips(ClipFilePath());
        ASSERT_TRUE(clips.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(clips.write("Clips::green river|#|old stone|#|\r\n") > 0);
    }
    ASSERT_NO_FATAL_FAILURE(StartAccessibleProgramAndTarget());
    const auto menu = tree_->Find(AccessibleRole::Text, QStringLiteral("Clip menu"));
    ASSERT_TRUE(menu) << "the clip menu's box is not there";
    const auto menuText = [&] { return tree_->Text(*menu).value_or(QString()); };
    user_->Type(QStringLiteral("ab"));
    ExpectTargetText(QStringLiteral("ab"));

    user_->Tap(XK_p, XK_Alt_L);
    EXPECT_TRUE(WaitFor([&] { return tree_->Showing(*menu); }, Pump())) << "the clip menu did not come up";
    EXPECT_TRUE(menuText().contains(QStringLiteral("\ngreen river\nold stone\n")))
        << menuText().toStdString();
    EXPECT_EQ(target_->State().Text.toStdString(), "ab");

    user_->Tap(XK_p, XK_Alt_L);
    EXPECT_TRUE(WaitFor([&] { return !tree_->Showing(*menu); }, Pump())) << "the clip menu stayed";
    // A letter after it comes right after the user's own: nothing came in between.
    user_->Type(QStringLiteral("c"));
    ExpectTargetText(QStringLiteral("abc"));
}

// The main window's buttons on a real selection: the user selects all in the target application and
// presses the program's button.
class ButtonsTest : public AccessibleProgramTest {
protected:
    void StartWithCalcSheetButtons() {
        constexpr int FlagsField = 1; // its bit 2 shows the Calc Sheet buttons ("Use CalcSheet")
        ASSERT_TRUE(SetSettingsField(FlagsField, "2"));
        ASSERT_NO_FATAL_FAILURE(StartAccessibleProgramAndTarget());
    }
    void SelectAllAndPress(const char* caption) {
        user_->TapWithControl(XK_a);
        ASSERT_NO_FATAL_FAILURE(PressButton(QString::fromLatin1(caption)));
    }
};

TEST_F(ButtonsTest, CopyKeepsTheSelectionAsAClipAndLeavesTheUsersClipboardAsItWas) {
    ASSERT_NO_FATAL_FAILURE(StartWithCalcSheetButtons());
    ASSERT_TRUE(Platform().SetClipboardText(QStringLiteral("the user's own copy")));
    user_->Type(QStringLiteral("green river"));
    ExpectTargetText(QStringLiteral("green river"));
    ASSERT_NO_FATAL_FAILURE(SelectAllAndPress("Copy"));
    ExpectClipFile("Clips::green river|#|\r\n");
    EXPECT_TRUE(WaitFor(
        [&] { return Platform().GetClipboardText() == QStringLiteral("the user's own copy"); }, Pump()))
        << Platform().GetClipboardText().toStdString();
    EXPECT_EQ(target_->State().Text.toStdString(), "green river");
}

TEST_F(ButtonsTest, CCPasteTypesTheTotalOfTheSelectionAfterIt) {
    ASSERT_NO_FATAL_FAILURE(StartWithCalcSheetButtons());
    user_->Type(QStringLiteral("Rent 500 Food 200"));
    ExpectTargetText(QStringLiteral("Rent 500 Food 200"));
    ASSERT_NO_FATAL_FAILURE(SelectAllAndPress("CCPaste"));
    ExpectTargetText(QStringLiteral("Rent 500 Food 200 = 700.00"));
}

TEST_F(ButtonsTest, DisplayTurnsACalcSheetIntoDisplayModeAndBack) {
    ASSERT_NO_FATAL_FAILURE(StartWithCalcSheetButtons());
    user_->Type(QStringLiteral(": Apples 3*0.5 |\nTotal = "));
    ExpectTargetText(QStringLiteral(": Apples 3*0.5 |\nTotal = "));
    ASSERT_NO_FATAL_FAILURE(SelectAllAndPress("Display"));
    ExpectTargetText(QStringLiteral("Apples 3       1.50\nTotal = 1.50"));
    ASSERT_NO_FATAL_FAILURE(SelectAllAndPress("Display"));
    ExpectTargetText(QStringLiteral(": Apples 3*0.5 |1.50|\nTotal = 1.50"));
}

TEST_F(ProgramEndToEndTest, ASecondStartOnTheSameFolderEndsAtOnceAndTheFirstKeepsRunning) {
    ProgramUnderTest first(DisplayName(), FolderPath(), Pump());
    ASSERT_TRUE(first.WaitUntilMainWindowMapped());
    ProgramUnderTest second(DisplayName(), FolderPath(), Pump());
    ASSERT_TRUE(second.WaitForExit()) << "the second copy kept running";
    EXPECT_EQ(second.ExitCode(), 0);
    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(first.WaitUntilMainWindowMapped());
}

// Feedback while the user types, with the look-ahead on: the display box lists the longer short forms
// of the letters typed so far, and a word typed in full although it has a short form is reported there.
TEST_F(AccessibleProgramTest, TheDisplayBoxLooksAheadAndReportsAMissedShortForm) {
    constexpr int LookAheadField = 2;
    ASSERT_TRUE(SetSettingsField(LookAheadField, "1"));
    ASSERT_NO_FATAL_FAILURE(StartAccessibleProgramAndTarget());
    const auto box = tree_->Find(AccessibleRole::Text, QStringLiteral("Display box"));
    ASSERT_TRUE(box) << "the display box is not there";
    const auto shown = [&] { return tree_->Text(*box).value_or(QString()).replace(u'\r', QString()); };

    user_->Type(QStringLiteral("ab"));
    EXPECT_TRUE(WaitFor([&] { return shown().startsWith(QStringLiteral("abh\tabhor\n")); }, Pump()))
        << shown().toStdString();
    user_->Type(QStringLiteral("out "));
    ExpectTargetText(QStringLiteral("about "));
    EXPECT_TRUE(
        WaitFor([&] { return shown() == QStringLiteral("Missed short form:\n\nabt\tabout"); }, Pump()))
        << shown().toStdString();
}

// Ctrl + Space types its spaces into the application the user types in, and the next letter starts a
// sentence.
TEST_F(ProgramEndToEndTest, CtrlSpaceTypesItsSpacesIntoTheApplication) {
    constexpr int CtrlSpaceField = 18;
    ASSERT_TRUE(SetSettingsField(CtrlSpaceField, "3"));
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    user_->Type(QStringLiteral("so"));
    ExpectTargetText(QStringLiteral("so"));
    user_->TapWithControl(XK_space);
    ExpectTargetText(QStringLiteral("so   "));
    user_->Type(QStringLiteral("we "));
    ExpectTargetText(QStringLiteral("so   We "));
}

} // namespace
} // namespace x11test
