#pragma once

#include "platform/Platform.h"

// The simulated desktop's clipboard: formats (MIME type and bytes) in the order offered. Text is
// the format "text/plain" in UTF-8. These calls always work; `Failing` is the switch through which
// a test makes the program's accesses fail (the platform checks it, the target application does not).
class SimClipboard {
public:
    static inline const QString TextFormat = QStringLiteral("text/plain");

    // The text format's content; "" when there is none.
    QString Text() const;
    // Makes the text the whole content.
    void SetText(const QString& text);
    const ClipboardSnapshot& Content() const { return Formats; }
    void SetContent(const ClipboardSnapshot& snapshot) { Formats = snapshot; }
    void Clear() { Formats.Formats.clear(); }
    // Adds a format (replacing one of the same type) beside those already held.
    void AddFormat(const QString& mimeType, const QByteArray& bytes);
    bool HasFormat(const QString& mimeType) const;
    // The bytes of a format; empty when it is not held.
    QByteArray Data(const QString& mimeType) const;

    bool Failing() const { return FailAccess; }
    void SetFailing(bool failing) { FailAccess = failing; }

private:
    ClipboardSnapshot Formats;
    bool FailAccess = false;
};
