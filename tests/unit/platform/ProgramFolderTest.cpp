/*
 * These tests cover ProgramFolder, which resolves file names against one base directory and reads,
 * writes and copies files there. Each test gets a fresh temporary directory, and the folder is
 * built on its path. ModeOf reads permission bits through stat, and Files lists every entry,
 * hidden ones included, so a leftover temporary file shows. A missing file is reported as "File
 * not found!" text, an empty optional, a length of -1 and false from Exists. Writes must replace
 * the whole file, follow links, keep or tighten privacy, and keep the old contents with a
 * path-naming error when they fail.
 */
#include "platform/ProgramFolder.h"

#include "../../support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class ProgramFolderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // This is declared after dir, so the temporary directory exists before the folder takes its
    // path.
    ProgramFolder folder{dir.path()};

    mode_t ModeOf(const QString& name) const {
        // The struct is zeroed, so a failed stat yields mode 0 and the mode comparison fails
        // instead of reading garbage. The EXPECT records the failure but still returns.
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(folder.FilePath(name)).constData(), &status), 0);
        // The mask drops the file-type bits and keeps only the permissions. For example, a regular
        // file's 0100600 becomes 0600.
        return status.st_mode & 0777;
    }
    // Only the named files: no temporary file may be left behind.
    QStringList Files() const {
        // Names are sorted, so the result can be compared with a fixed QStringList.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(ProgramFolderTest, NamesAreRelativeUnlessFullPaths) {
    // A relative name joins the folder, and a POSIX absolute path is kept. A drive letter followed
    // by a backslash is dropped and the backslashes become slashes, in either letter case.
    // "C:x.txt" has no backslash after the colon, so it stays a relative name.
    const struct {
        QString Name;
        QString Expected;
    } cases[] = {
        {"DOrArure.dta", dir.path() + "/DOrArure.dta"},
        {"/tmp/list.clt", "/tmp/list.clt"},
        {"C:\\Program Files\\Lists\\my.clt", "/Program Files/Lists/my.clt"},
        {"d:\\x.txt", "/x.txt"},
        {"C:x.txt", dir.path() + "/C:x.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(folder.FilePath(c.Name), c.Expected) << c.Name.toStdString();
    }
    // A trailing slash on the base path is dropped from Path().
    EXPECT_EQ(ProgramFolder(dir.path() + "/").Path(), dir.path());
}

TEST_F(ProgramFolderTest, AnUnreadableFileGivesFileNotFound) {
    EXPECT_EQ(folder.ReadProgramFile("missing.txt"), "File not found!");
    EXPECT_FALSE(folder.ReadBytes("missing.txt").has_value());
    EXPECT_EQ(folder.FileLength("missing.txt"), -1);
    EXPECT_FALSE(folder.Exists("missing.txt"));
}

TEST_F(ProgramFolderTest, WritesAndReadsWindows1252Text) {
    // Each character is written as one byte. The 14 characters (digit, CR, LF, letters, spaces and
    // symbols) give FileLength 14.
    ASSERT_TRUE(folder.WriteText("tips.txt", QString("5\r\nna\u00EFve \u00B7\u00B0\u00A1 \u20AC")));
    EXPECT_EQ(*folder.ReadBytes("tips.txt"), QByteArray("5\r\nna\xEFve \xB7\xB0\xA1 \x80"));
    EXPECT_EQ(folder.ReadProgramFile("tips.txt"), QString("5\r\nna\u00EFve \u00B7\u00B0\u00A1 \u20AC"));
    EXPECT_EQ(folder.FileLength("tips.txt"), 14);
}

TEST_F(ProgramFolderTest, PrivateFilesAreReadableByTheUserOnly) {
    // A private write gives mode 0600, and a shared write gives 0644.
    ASSERT_TRUE(folder.WriteBytes("clips.dta", "one", true));
    EXPECT_EQ(ModeOf("clips.dta"), 0600u);
    ASSERT_TRUE(folder.WriteBytes("tips.txt", "tip", false));
    EXPECT_EQ(ModeOf("tips.txt"), 0644u);
    // An existing private file stays private when rewritten as an ordinary one.
    ASSERT_TRUE(folder.WriteBytes("clips.dta", "two", false));
    EXPECT_EQ(ModeOf("clips.dta"), 0600u);
    // And a shared file becomes private when written as a private one.
    ASSERT_TRUE(folder.WriteBytes("tips.txt", "tip", true));
    EXPECT_EQ(ModeOf("tips.txt"), 0600u);
}

TEST_F(ProgramFolderTest, AWriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    // The second, shorter write must truncate. Reading back exactly "short" shows no tail of the
    // 5000 x's survived.
    ASSERT_TRUE(folder.WriteBytes("DOrArure.dta", QByteArray(5000, 'x'), true));
    ASSERT_TRUE(folder.WriteBytes("DOrArure.dta", "short", true));
    EXPECT_EQ(*folder.ReadBytes("DOrArure.dta"), QByteArray("short"));
    EXPECT_EQ(Files(), QStringList{"DOrArure.dta"});
    // A successful write leaves LastError empty.
    EXPECT_TRUE(folder.LastError().isEmpty());
}

TEST_F(ProgramFolderTest, AWriteThroughALinkReplacesTheLinkedFile) {
    ASSERT_TRUE(folder.WriteBytes("real.dta", "old", true));
    // DOrArure.dta becomes a symbolic link to real.dta.
    ASSERT_TRUE(QFile::link(folder.FilePath("real.dta"), folder.FilePath("DOrArure.dta")));
    ASSERT_TRUE(folder.WriteBytes("DOrArure.dta", "new", true));
    // The link itself must survive the write, and the new bytes must land in the file it points
    // to.
    EXPECT_TRUE(QFileInfo(folder.FilePath("DOrArure.dta")).isSymLink());
    EXPECT_EQ(*folder.ReadBytes("real.dta"), QByteArray("new"));
}

TEST_F(ProgramFolderTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(folder.WriteBytes("DOrArure.dta", "old contents", true));
    bool written = true;
    {
        // The object lives only inside this block. The 4096-byte write is expected to fail under
        // it, and the reads below run after it is gone.
        FileSizeLimit fullDisk(16);
        written = folder.WriteBytes("DOrArure.dta", QByteArray(4096, 'n'), true);
    }
    EXPECT_FALSE(written);
    // The error text names the full path of the file that failed.
    EXPECT_TRUE(folder.LastError().contains(folder.FilePath("DOrArure.dta")));
    EXPECT_EQ(*folder.ReadBytes("DOrArure.dta"), QByteArray("old contents"));
    EXPECT_EQ(Files(), QStringList{"DOrArure.dta"});
}

TEST_F(ProgramFolderTest, AWriteIntoAMissingFolderFails) {
    // A full path is passed, so FilePath keeps it, and the write fails because the directories do
    // not exist.
    EXPECT_FALSE(folder.WriteBytes(dir.path() + "/no/such/folder/file.txt", "x"));
    EXPECT_FALSE(folder.LastError().isEmpty());
}

TEST_F(ProgramFolderTest, CopyKeepsBytesAndPrivacy) {
    ASSERT_TRUE(folder.WriteBytes("DOrArure.dta", "database\r\n", true));
    ASSERT_TRUE(folder.CopyFile("DOrArure.dta", "RIzada.dta"));
    EXPECT_EQ(*folder.ReadBytes("RIzada.dta"), QByteArray("database\r\n"));
    // The copy of a private file is private too.
    EXPECT_EQ(ModeOf("RIzada.dta"), 0600u);
    // Copying a missing file fails and creates no target.
    EXPECT_FALSE(folder.CopyFile("missing.dta", "RIdeviru.dta"));
    EXPECT_FALSE(folder.Exists("RIdeviru.dta"));
}

} // namespace
