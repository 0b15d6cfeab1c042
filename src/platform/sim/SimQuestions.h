#pragma once

#include "platform/Platform.h"

#include <deque>
#include <optional>
#include <vector>

enum class QuestionKind { MessageBox, InputBox, OpenFile, SaveFile };

// One question the program showed, with the answer it got.
struct QuestionShown {
    QuestionKind Kind = QuestionKind::MessageBox;
    QString Prompt;                      // message and input boxes
    QString Title;                       // every kind (file dialogs: the request's title)
    MsgButtons Buttons = MsgButtons::Ok; // message boxes
    MsgIcon Icon = MsgIcon::None;        // message boxes
    bool SystemModal = false;            // message boxes
    QString DefaultText;                 // input boxes
    FileDialogRequest FileRequest;       // file dialogs
    bool Scripted = false;               // answered by a scripted answer
    MsgAnswer Button = MsgAnswer::Ok;    // message boxes: the button chosen
    std::optional<QString> Text;         // input boxes and file dialogs: nullopt when cancelled
};

// Scripted answers for the program's modal questions, and the log of the questions shown.
// Unscripted, a message box answers its first button (Ok, or Yes), and an input box or a file
// dialog is cancelled. A scripted button the box does not have closes the box instead (Cancel, or
// No where there is no Cancel, or Ok).
class SimQuestions {
public:
    // --- Scripts, taken in order per kind ---
    void AnswerMessageBox(MsgAnswer answer) { MessageAnswers.push_back(answer); }
    void AnswerInputBox(const QString& text) { InputAnswers.emplace_back(text); }
    void CancelInputBox() { InputAnswers.emplace_back(std::nullopt); }
    // "" cancels the dialog.
    void AnswerOpenFile(const QString& path) { OpenAnswers.push_back(path); }
    void AnswerSaveFile(const QString& path) { SaveAnswers.push_back(path); }
    // Scripted answers not used yet.
    std::size_t UnusedAnswers() const;

    // --- The program's side ---
    MsgAnswer AskMessageBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title,
                            bool systemModal);
    std::optional<QString> AskInputBox(const QString& prompt, const QString& title,
                                       const QString& defaultText);
    QString AskFile(QuestionKind kind, const FileDialogRequest& request);
    void Beep() { ++BeepCount; }

    // --- Inspection ---
    const std::vector<QuestionShown>& Log() const { return Shown; }
    int Beeps() const { return BeepCount; }

private:
    std::deque<MsgAnswer> MessageAnswers;
    std::deque<std::optional<QString>> InputAnswers;
    std::deque<QString> OpenAnswers;
    std::deque<QString> SaveAnswers;
    std::vector<QuestionShown> Shown;
    int BeepCount = 0;
};
