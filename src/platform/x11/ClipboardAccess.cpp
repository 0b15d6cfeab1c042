/*
 * Reads, writes, clears, saves and restores the CLIPBOARD selection through Qt's QClipboard, each
 * call first checking that a Qt application object exists. A snapshot keeps every format's bytes
 * except Qt's internal ones, and restoring it builds one QMimeData holding them all.
 */
#include "platform/x11/ClipboardAccess.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

namespace x11 {
namespace {

QClipboard* Clipboard() {
    // Without an application object there is no clipboard; callers treat null as failure.
    return QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}

// Formats Qt makes up for its own use (decoded images, its own markers); they are not the owner's data.
bool IsQtInternalFormat(const QString& format) {
    return format.startsWith(QLatin1String("application/x-qt-"));
}

} // namespace

QString ClipboardText() {
    QClipboard* clipboard = Clipboard();
    return clipboard != nullptr ? clipboard->text(QClipboard::Clipboard) : QString();
}

bool SetClipboardText(const QString& text) {
    QClipboard* clipboard = Clipboard();
    if (clipboard == nullptr)
        return false;
    clipboard->setText(text, QClipboard::Clipboard);
    // True only when this process now owns the selection.
    return clipboard->ownsClipboard();
}

bool ClearClipboard() {
    QClipboard* clipboard = Clipboard();
    if (clipboard == nullptr)
        return false;
    clipboard->clear(QClipboard::Clipboard);
    return true;
}

QByteArray ClipboardData(const QString& mimeType) {
    QClipboard* clipboard = Clipboard();
    const QMimeData* data = clipboard != nullptr ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    // An empty array stands both for a missing format and for empty data.
    return data != nullptr && data->hasFormat(mimeType) ? data->data(mimeType) : QByteArray();
}

ClipboardSnapshot SaveClipboard() {
    ClipboardSnapshot snapshot;
    QClipboard* clipboard = Clipboard();
    const QMimeData* data = clipboard != nullptr ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (data == nullptr)
        return snapshot;
    for (const QString& format : data->formats()) {
        if (!IsQtInternalFormat(format))
            snapshot.Formats.emplace_back(format, data->data(format));
    }
    return snapshot;
}

bool RestoreClipboard(const ClipboardSnapshot& snapshot) {
    if (snapshot.IsEmpty())
        return ClearClipboard();
    QClipboard* clipboard = Clipboard();
    if (clipboard == nullptr)
        return false;
    auto data = std::make_unique<QMimeData>();
    for (const auto& [format, bytes] : snapshot.Formats)
        data->setData(format, bytes);
    clipboard->setMimeData(data.release(), QClipboard::Clipboard); // the clipboard owns it from here
    return clipboard->ownsClipboard();
}

} // namespace x11
