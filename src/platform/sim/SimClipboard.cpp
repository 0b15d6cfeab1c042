/*
 * Keeps formats in one list, searched linearly in the order they were offered. Reading text takes
 * the first format whose MIME type is text/plain, with or without parameters. Writing text
 * replaces every format.
 */
#include "platform/sim/SimClipboard.h"

#include <algorithm>

namespace {
bool IsTextFormat(const QString& mimeType) {
    // Matches "text/plain" exactly or followed by ';' and parameters, such as
    // "text/plain;charset=utf-8", but not "text/plainx".
    return mimeType == SimClipboard::TextFormat || mimeType.startsWith(SimClipboard::TextFormat + u';');
}
} // namespace

QString SimClipboard::Text() const {
    for (const auto& [mimeType, bytes] : Formats.Formats) {
        if (IsTextFormat(mimeType)) {
            return QString::fromUtf8(bytes);
        }
    }
    return {};
}

void SimClipboard::SetText(const QString& text) {
    // Drops every other format, such as an image offered beside the text.
    Formats.Formats = {{TextFormat, text.toUtf8()}};
}

void SimClipboard::AddFormat(const QString& mimeType, const QByteArray& bytes) {
    auto& formats = Formats.Formats;
    const auto existing = std::find_if(formats.begin(), formats.end(),
                                       [&](const auto& format) { return format.first == mimeType; });
    if (existing != formats.end()) {
        // A replaced format keeps its original place in the offered order.
        existing->second = bytes;
        return;
    }
    formats.emplace_back(mimeType, bytes);
}

bool SimClipboard::HasFormat(const QString& mimeType) const {
    return std::any_of(Formats.Formats.begin(), Formats.Formats.end(),
                       [&](const auto& format) { return format.first == mimeType; });
}

QByteArray SimClipboard::Data(const QString& mimeType) const {
    for (const auto& [format, bytes] : Formats.Formats) {
        if (format == mimeType) {
            return bytes;
        }
    }
    return {};
}
