#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The tips of the day, RAZedu.txt: the first line holds the number of the tip to show next; then come
// the tips, each its number on a line of its own and its text on the next, up to a blank line.
// The file is rewritten only to store the next number: the rest of it stays byte for byte as it was.
class TipsFile {
public:
    static inline const QString FileName = QStringLiteral("RAZedu.txt");
    static constexpr int TipCount = 19;
    // A tips text this short holds no tips; such a file is never rewritten.
    static constexpr int ShortestTipsText = 100;

    // The file's bytes; an empty or missing file gives no tips.
    static TipsFile FromBytes(const QByteArray& bytes);

    // The number of the tip shown, as it stands in the file's first line.
    const QString& TipNumber() const { return tipNumber_; }
    // Everything after the first line's number: the tips (it begins with that line's break).
    const QString& TipsText() const { return tipsText_; }

    // The text of the tip TipNumber names; when there is no such tip, TipNumber becomes "1" and tip 1
    // is given ("" when the text holds no tips).
    QString CurrentTip();
    // The next and the previous tip: after the last comes tip 1, before tip 1 the last.
    void Next();
    void Previous();
    // The file's bytes that make the next start show the tip after this one; nullopt when the file
    // must not be written (it held no tips).
    std::optional<QByteArray> BytesToWrite() const;

private:
    QString FindTip(const QString& number) const;

    QByteArray lead_; // a byte-order mark before the number, kept
    QByteArray rest_; // the bytes after the number, written back as they were
    QString tipNumber_;
    QString tipsText_;
};
