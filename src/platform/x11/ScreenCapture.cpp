#include "platform/x11/ScreenCapture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>

#include <memory>

namespace x11 {

QByteArray CaptureWindowPng(std::uint64_t window) {
    QScreen* screen = QGuiApplication::instance() != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    if (screen == nullptr) {
        return {};
    }
    const QPixmap pixmap = screen->grabWindow(static_cast<WId>(window));
    if (pixmap.isNull()) {
        return {};
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return pixmap.toImage().save(&buffer, "PNG") ? png : QByteArray();
}

bool SetClipboardImage(const QByteArray& png) {
    const QImage image = QImage::fromData(png, "PNG");
    QClipboard* clipboard = QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
    if (image.isNull() || clipboard == nullptr) {
        return false;
    }
    // Qt offers the image in every image format it writes; the PNG goes out as it was taken.
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), png);
    clipboard->setMimeData(data.release(), QClipboard::Clipboard); // the clipboard owns it from here
    return clipboard->ownsClipboard();
}

} // namespace x11
