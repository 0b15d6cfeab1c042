/*
 * Checks the simulated answers to the program's message boxes, input boxes and file dialogs. A
 * test scripts answers in advance and each question takes the next one; every question is logged
 * with its prompt, title, buttons, icon, default text, file request and whether a scripted answer
 * was used. With no script, a message box takes its first button, an input box is cancelled and a
 * file dialog returns an empty name. Beeps are only counted.
 */
#include "platform/sim/SimDesktop.h"

#include <gtest/gtest.h>

namespace {

class SimQuestionsTest : public ::testing::Test {
protected:
    SimDesktop Desktop;
    Platform& Program = Desktop.Platform();
    SimQuestions& Questions = Desktop.Questions();
};

TEST_F(SimQuestionsTest, ScriptedAnswersAreGivenInOrderAndLogged) {
    Questions.AnswerMessageBox(MsgAnswer::No);
    Questions.AnswerInputBox(QStringLiteral("My macro"));
    Questions.AnswerSaveFile(QStringLiteral("/tmp/list.clt"));

    EXPECT_EQ(Program.MsgBox(QStringLiteral("Save the changes?"), MsgButtons::YesNo, MsgIcon::Question,
                             QStringLiteral("Zadeduza")),
              MsgAnswer::No);
    EXPECT_EQ(Program.InputBox(QStringLiteral("Name?"), QStringLiteral("Macro"), QStringLiteral("x")),
              QStringLiteral("My macro"));
    const FileDialogRequest request{QStringLiteral("Save list"), {QStringLiteral("Custom lists (*.clt)")}};
    EXPECT_EQ(Program.GetSaveFileName(request), QStringLiteral("/tmp/list.clt"));
    // All three scripted answers were used up, none left over.
    EXPECT_EQ(Questions.UnusedAnswers(), 0U);

    const auto& log = Questions.Log();
    ASSERT_EQ(log.size(), 3U);
    EXPECT_EQ(log[0].Kind, QuestionKind::MessageBox);
    EXPECT_EQ(log[0].Prompt, QStringLiteral("Save the changes?"));
    EXPECT_EQ(log[0].Title, QStringLiteral("Zadeduza"));
    EXPECT_EQ(log[0].Buttons, MsgButtons::YesNo);
    EXPECT_EQ(log[0].Icon, MsgIcon::Question);
    EXPECT_TRUE(log[0].Scripted);
    EXPECT_EQ(log[1].DefaultText, QStringLiteral("x"));
    EXPECT_EQ(log[2].Kind, QuestionKind::SaveFile);
    EXPECT_EQ(log[2].FileRequest.Filters, request.Filters);
}

// With no answers scripted, the first button is Ok for OkCancel and Yes for YesNoCancel.
TEST_F(SimQuestionsTest, UnscriptedQuestionsTakeTheFirstButtonOrCancel) {
    EXPECT_EQ(Program.MsgBox(QStringLiteral("Done."), MsgButtons::OkCancel, MsgIcon::Information, {}),
              MsgAnswer::Ok);
    EXPECT_EQ(Program.MsgBox(QStringLiteral("Sure?"), MsgButtons::YesNoCancel, MsgIcon::Question, {}),
              MsgAnswer::Yes);
    EXPECT_EQ(Program.InputBox(QStringLiteral("Name?"), {}), std::nullopt);
    EXPECT_EQ(Program.GetOpenFileName({}), QString());
    for (const QuestionShown& question : Questions.Log()) {
        EXPECT_FALSE(question.Scripted);
    }
}

// A scripted button that the box does not show, with the answer the box gives instead.
struct InvalidAnswerCase {
    MsgButtons Buttons;
    MsgAnswer Scripted;
    MsgAnswer Given;
};

class InvalidScriptedButton : public ::testing::TestWithParam<InvalidAnswerCase> {};

// The cases show the answer given: Yes on an Ok box gives Ok, No on OkCancel gives Cancel, and Ok
// on YesNo gives No.
TEST_P(InvalidScriptedButton, ClosesTheBox) {
    SimDesktop desktop;
    desktop.Questions().AnswerMessageBox(GetParam().Scripted);
    EXPECT_EQ(desktop.Platform().MsgBox(QStringLiteral("?"), GetParam().Buttons, MsgIcon::None, {}),
              GetParam().Given);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, InvalidScriptedButton,
    ::testing::Values(InvalidAnswerCase{MsgButtons::Ok, MsgAnswer::Yes, MsgAnswer::Ok},
                      InvalidAnswerCase{MsgButtons::OkCancel, MsgAnswer::No, MsgAnswer::Cancel},
                      InvalidAnswerCase{MsgButtons::YesNo, MsgAnswer::Ok, MsgAnswer::No}));

// A scripted cancel still counts as scripted, and an empty file name scripted for an open dialog
// is logged as no text at all.
TEST_F(SimQuestionsTest, CancelsAndBeepsAreRecorded) {
    Questions.CancelInputBox();
    Questions.AnswerOpenFile(QString());
    Program.Beep();
    Program.Beep();
    EXPECT_EQ(Program.InputBox(QStringLiteral("Name?"), {}), std::nullopt);
    EXPECT_EQ(Program.GetOpenFileName({}), QString());
    EXPECT_TRUE(Questions.Log()[0].Scripted);
    EXPECT_EQ(Questions.Log()[1].Text, std::nullopt);
    EXPECT_EQ(Questions.Beeps(), 2);
}

} // namespace
