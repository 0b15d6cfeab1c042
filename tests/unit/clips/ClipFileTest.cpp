/*
 * Checks the clip file format and its storage. Compose writes 'Clips::', then each clip followed
 * by the '|#|' separator, and a final CRLF. Parse reads the pieces between separators. SaveClips
 * and LoadClips carry a ClipStore to and from that file in a program folder.
 */
#include "clips/ClipFile.h"
#include "clips/ClipStore.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Builds an expected clip list from UTF-8 literals so the cases can be written as plain strings.
std::vector<QString> Clips(std::initializer_list<const char*> texts) {
    std::vector<QString> clips;
    for (const char* text : texts) {
        clips.push_back(QString::fromUtf8(text));
    }
    return clips;
}

} // namespace

TEST(ClipFile, ComposesHeaderClipsWithSeparatorsAndALineEnd) {
    EXPECT_EQ(ClipFile::Compose({}), QStringLiteral("Clips::\r\n"));
    EXPECT_EQ(ClipFile::Compose(Clips({"one", "two\r\nlines"})),
              QStringLiteral("Clips::one|#|two\r\nlines|#|\r\n"));
}

// Parse skips the first seven characters, keeps only pieces ended by a separator, drops empty
// pieces and stops at twelve clips.
TEST(ClipFile, ParsesUpToTwelveClipsAndIgnoresWhatFollowsTheLastSeparator) {
    const struct {
        const char* Text;
        std::vector<QString> Expected;
    } cases[] = {
        {"Clips::a|#|b\r\nc|#|\r\n", Clips({"a", "b\r\nc"})},
        {"Clips::no separator at all\r\n", {}},
        {"", {}},
        {"XXXXXXXa|#|", Clips({"a"})},             // the header is not looked at
        {"Clips::x|#||#|y|#|", Clips({"x", "y"})}, // an empty piece is no clip
        {"Clips::1|#|2|#|3|#|4|#|5|#|6|#|7|#|8|#|9|#|10|#|11|#|12|#|13|#|\r\n",
         Clips({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClipFile::Parse(QString::fromUtf8(c.Text)), c.Expected) << c.Text;
    }
}

TEST(ClipFile, SavesPrivatelyAndLoadsBack) {
    QTemporaryDir dir;
    ProgramFolder folder(dir.path());
    ClipStore store;
    store.Add(QStringLiteral("café"));
    store.Add(QStringLiteral("a|#|b"));
    ASSERT_TRUE(SaveClips(folder, store));

    // The file is written as Latin-1, so é is the single byte 0xE9. A clip holding the separator
    // is written as it is, which is why it loads back as two clips.
    EXPECT_EQ(*folder.ReadBytes(ClipFile::FileName), QByteArray("Clips::caf\xe9|#|a|#|b|#|\r\n"));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(folder.FilePath(ClipFile::FileName)).constData(), &info), 0);
    // Only the owner may read and write the saved file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ClipStore loaded;
    LoadClips(folder, loaded);
    EXPECT_EQ(loaded.Clips(), Clips({"café", "a", "b"}));
}

// Loading from a folder with no clip file empties whatever the store held.
TEST(ClipFile, AMissingFileIsAnEmptyStore) {
    QTemporaryDir dir;
    ProgramFolder folder(dir.path());
    ClipStore store;
    store.Add(QStringLiteral("old"));
    LoadClips(folder, store);
    EXPECT_TRUE(store.IsEmpty());
}
