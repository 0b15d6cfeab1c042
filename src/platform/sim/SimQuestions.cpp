/*
 * Answers the program's modal questions from one scripted queue per kind and logs each question
 * with its outcome. Each Ask call takes at most one answer, from the front of its own queue.
 * Scripts are therefore used in call order within each kind, independent of the other kinds.
 */
#include "platform/sim/SimQuestions.h"

#include <algorithm>

namespace {

// Lists the buttons in display order; the first is the unscripted default. The final return covers
// values outside the switch.
std::vector<MsgAnswer> ButtonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return {MsgAnswer::Ok};
    case MsgButtons::OkCancel:
        return {MsgAnswer::Ok, MsgAnswer::Cancel};
    case MsgButtons::YesNo:
        return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::YesNoCancel:
        return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    }
    return {MsgAnswer::Ok};
}

// Chooses the answer for closing the box: Cancel if it is offered, else No, else Ok. For example,
// a scripted Yes on an OkCancel box gives Cancel.
MsgAnswer CloseAnswer(const std::vector<MsgAnswer>& offered) {
    for (const MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::No}) {
        if (std::find(offered.begin(), offered.end(), answer) != offered.end()) {
            return answer;
        }
    }
    return MsgAnswer::Ok;
}

// Takes the first scripted answer into `answer`; false when none is queued.
template <typename T> bool TakeFirst(std::deque<T>& queue, T& answer) {
    if (queue.empty()) {
        return false;
    }
    answer = std::move(queue.front());
    queue.pop_front();
    return true;
}

} // namespace

// Counts the answers still queued across all four queues.
std::size_t SimQuestions::UnusedAnswers() const {
    return MessageAnswers.size() + InputAnswers.size() + OpenAnswers.size() + SaveAnswers.size();
}

MsgAnswer SimQuestions::AskMessageBox(const QString& prompt, MsgButtons buttons, MsgIcon icon,
                                      const QString& title, bool systemModal) {
    QuestionShown question{.Kind = QuestionKind::MessageBox,
                           .Prompt = prompt,
                           .Title = title,
                           .Buttons = buttons,
                           .Icon = icon,
                           .SystemModal = systemModal};
    const std::vector<MsgAnswer> offered = ButtonsOf(buttons);
    // Starts at the first button, so an empty queue leaves the default in place, because TakeFirst
    // writes only when it takes an answer.
    MsgAnswer scripted = offered.front();
    question.Scripted = TakeFirst(MessageAnswers, scripted);
    const bool offeredButton = std::find(offered.begin(), offered.end(), scripted) != offered.end();
    // For example, a scripted Cancel on a YesNo box is not offered, so the box answers No.
    question.Button = offeredButton ? scripted : CloseAnswer(offered);
    Shown.push_back(question);
    return question.Button;
}

std::optional<QString> SimQuestions::AskInputBox(const QString& prompt, const QString& title,
                                                 const QString& defaultText) {
    QuestionShown question{
        .Kind = QuestionKind::InputBox, .Prompt = prompt, .Title = title, .DefaultText = defaultText};
    // Text stays nullopt when nothing is queued. A queued CancelInputBox also gives nullopt, but
    // is logged with Scripted true.
    question.Scripted = TakeFirst(InputAnswers, question.Text);
    Shown.push_back(question);
    return question.Text;
}

QString SimQuestions::AskFile(QuestionKind kind, const FileDialogRequest& request) {
    QuestionShown question{.Kind = kind, .Title = request.Title, .FileRequest = request};
    QString path;
    // Only OpenFile reads OpenAnswers; every other kind takes from SaveAnswers.
    question.Scripted = TakeFirst(kind == QuestionKind::OpenFile ? OpenAnswers : SaveAnswers, path);
    // An empty path, whether unscripted or a scripted "", leaves Text nullopt, so it is logged as
    // cancelled while the caller receives the empty string.
    if (!path.isEmpty()) {
        question.Text = path;
    }
    Shown.push_back(question);
    return path;
}
