#include "platform/x11/QtQuestions.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace x11 {
namespace {

QMessageBox::Icon IconOf(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The buttons of a box with their answers, the one that closing the box gives last.
std::vector<std::pair<QMessageBox::StandardButton, MsgAnswer>> ButtonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return {{QMessageBox::Ok, MsgAnswer::Ok}};
    case MsgButtons::OkCancel:
        return {{QMessageBox::Ok, MsgAnswer::Ok}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::YesNo:
        return {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No}};
    case MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, MsgAnswer::Yes},
                {QMessageBox::No, MsgAnswer::No},
                {QMessageBox::Cancel, MsgAnswer::Cancel}};
    }
    return {{QMessageBox::Ok, MsgAnswer::Ok}};
}

QString FilterText(const FileDialogRequest& request) {
    return request.Filters.join(QStringLiteral(";;"));
}

} // namespace

MsgAnswer AskMessageBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title,
                        bool systemModal) {
    QMessageBox box(IconOf(icon), title, prompt);
    const auto choices = ButtonsOf(buttons);
    for (const auto& [button, answer] : choices)
        box.addButton(button);
    box.setEscapeButton(choices.back().first);
    box.setDefaultButton(choices.front().first);
    // Every box stays on top: the program's own windows do, and a box beneath them goes unseen.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (systemModal) {
        box.setWindowModality(Qt::ApplicationModal);
    }
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& [button, answer] : choices)
        if (button == chosen)
            return answer;
    return choices.back().second;
}

std::optional<QString> AskText(const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog box;
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

namespace {

// The path chosen in a file dialog kept above the program's windows; "" when cancelled.
QString AskFileName(const FileDialogRequest& request, QFileDialog::AcceptMode mode, const QString& start) {
    QFileDialog dialog(nullptr, request.Title, start, FilterText(request));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString AskOpenFileName(const FileDialogRequest& request) {
    return AskFileName(request, QFileDialog::AcceptOpen, request.InitialFolder);
}

QString AskSaveFileName(const FileDialogRequest& request) {
    const QString proposed = request.ProposedName.isEmpty()
                                 ? request.InitialFolder
                                 : QDir(request.InitialFolder).filePath(request.ProposedName);
    return AskFileName(request, QFileDialog::AcceptSave, proposed);
}

void Beep() {
    QApplication::beep();
}

} // namespace x11
