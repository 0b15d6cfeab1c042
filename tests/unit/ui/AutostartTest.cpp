// The "Start with the Desktop" switch: the autostart entry it writes, reads back and removes.

#include "ui/Autostart.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Empty when the file cannot be opened, so a missing entry reads as no bytes.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because gtest's ASSERT macros return from the function on failure.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(Autostart, SwitchingOnWritesTheEntryAndOffRemovesIt) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // The config folder is temporary, so the entry lands in its autostart folder and is removed
    // along with it.
    Autostart autostart(config.path(), {QStringLiteral("/usr/bin/zadeduza")});
    const QString entry = config.path() + QStringLiteral("/autostart/zadeduza.desktop");
    EXPECT_EQ(autostart.EntryPath(), entry);
    EXPECT_FALSE(autostart.IsOn());

    ASSERT_TRUE(autostart.SetOn(true)) << autostart.LastError().toStdString();
    EXPECT_TRUE(autostart.IsOn());
    const QByteArray text = ReadAll(entry);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\nName=Zadeduza\n"));
    EXPECT_TRUE(text.contains("\nExec=/usr/bin/zadeduza\n"));
    // The entry must be neither readable by group or others nor writable by the group.
    EXPECT_EQ(QFileInfo(entry).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup),
              QFile::Permissions());
    // A second run sees the switch as the first left it.
    EXPECT_TRUE(Autostart(config.path(), {}).IsOn());

    ASSERT_TRUE(autostart.SetOn(false));
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(autostart.IsOn());
    EXPECT_TRUE(autostart.SetOn(false)); // already off
}

TEST(Autostart, AnEntryTheDesktopSwitchedOffCountsAsOff) {
    QTemporaryDir config;
    Autostart autostart(config.path(), {QStringLiteral("zadeduza")});
    ASSERT_TRUE(autostart.SetOn(true));
    // Either line turns the entry off, including the spaced form of the GNOME key.
    for (const QByteArray& line :
         {QByteArray("Hidden=true"), QByteArray("X-GNOME-Autostart-enabled = false")}) {
        WriteAll(autostart.EntryPath(), "[Desktop Entry]\nType=Application\nExec=zadeduza\n" + line + "\n");
        EXPECT_FALSE(autostart.IsOn()) << line.toStdString();
    }
    ASSERT_TRUE(autostart.SetOn(true)); // switching on again writes a fresh entry
    EXPECT_TRUE(autostart.IsOn());
}

TEST(Autostart, AnUnwritableFolderIsReported) {
    QTemporaryDir config;
    // A plain file where the autostart folder would go makes SetOn fail, report a message and
    // leave the switch off.
    WriteAll(config.path() + QStringLiteral("/autostart"), "a file where the folder should be");
    Autostart autostart(config.path(), {QStringLiteral("zadeduza")});
    EXPECT_FALSE(autostart.SetOn(true));
    EXPECT_FALSE(autostart.LastError().isEmpty());
    EXPECT_FALSE(autostart.IsOn());
}

// Exec arguments: plain ones as they are; others quoted, with the desktop entry format's escapes, and then
// every backslash doubled once more as in any string value of the entry.
TEST(Autostart, ExecArgumentsAreQuotedWhereTheyMustBe) {
    // A quote is escaped with a backslash that is then doubled, so two backslashes stand before
    // it. A backslash becomes four and $ is escaped like a quote. A % is doubled without quotes,
    // and an empty argument becomes a quoted empty string.
    const struct {
        const char* Argument;
        const char* Written;
    } cases[] = {
        {"/usr/bin/zadeduza", "/usr/bin/zadeduza"},
        {"--folder", "--folder"},
        {"/home/ann/My Files", "\"/home/ann/My Files\""},
        {"/tmp/100%", "/tmp/100%%"},
        {"/tmp/a\"b", "\"/tmp/a\\\\\"b\""},
        {"/tmp/$HOME", "\"/tmp/\\\\$HOME\""},
        {"/tmp/back\\slash", "\"/tmp/back\\\\\\\\slash\""},
        {"", "\"\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Autostart::ExecArgument(QString::fromUtf8(c.Argument)).toStdString(), c.Written)
            << c.Argument;
    }
    // EntryText joins the arguments with spaces on the Exec line and quotes only the one that
    // holds a space.
    EXPECT_TRUE(Autostart::EntryText({QStringLiteral("/opt/z/zadeduza"), QStringLiteral("--folder"),
                                      QStringLiteral("/home/ann/My Files")})
                    .contains(QStringLiteral("\nExec=/opt/z/zadeduza --folder \"/home/ann/My Files\"\n")));
}

} // namespace
