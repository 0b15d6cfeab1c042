/*
 * Checks that DictionaryConfig::Parse splits a settings text into a command, a window title and
 * keys, and decides whether the dictionary is available. File existence comes from a lambda over
 * each case's list of paths, so no real file is touched. Each case's four fields are compared
 * separately, and every failure is tagged with the case name.
 */
#include "settings/DictionaryConfig.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

const QString WordWeb = QString::fromLatin1(WordWebCommand);
const QString WordWebNoTray = QString::fromLatin1(WordWebNoTrayCommand);

struct Case {
    const char* name;
    QString text;
    QStringList existingFiles;
    DictionaryConfig expected;
};

TEST(DictionaryConfig, ReadsCommandTitleAndKeys) {
    // Texts with fewer than two line breaks give the default config. The command is trimmed. LF
    // breaks in the keys become CR LF. Availability follows the existence check on the command.
    // When both WordWeb commands exist, the no-tray command is chosen and the title becomes
    // "WordWeb".
    const Case cases[] = {
        {"file not found", "File not found!", {"File not found!"}, {}},
        {"one line break", "/usr/bin/dict\r\nDict", {"/usr/bin/dict"}, {}},
        {"empty", "", {}, {}},
        {"CR LF lines",
         "/usr/bin/dict\r\nDict\r\n{^v}~",
         {"/usr/bin/dict"},
         {"/usr/bin/dict", "Dict", "{^v}~", true}},
        {"LF lines and spaces",
         " /usr/bin/dict \nDict Window\nkeys\nmore\n",
         {"/usr/bin/dict"},
         {"/usr/bin/dict", "Dict Window", "keys\r\nmore\r\n", true}},
        {"exactly two breaks",
         "/usr/bin/dict\r\nDict\r\n",
         {"/usr/bin/dict"},
         {"/usr/bin/dict", "Dict", "", true}},
        {"program missing", "/usr/bin/dict\r\nDict\r\nk", {}, {"/usr/bin/dict", "Dict", "k", false}},
        {"no program named", "\r\nDict\r\nk", {""}, {"", "Dict", "k", false}},
        {"WordWeb without tray",
         WordWeb + "\r\nWordWeb 10\r\nk",
         {WordWeb, WordWebNoTray},
         {WordWebNoTray, "WordWeb", "k", true}},
        {"WordWeb alone", WordWeb + "\r\nWordWeb 10\r\nk", {WordWeb}, {WordWeb, "WordWeb 10", "k", true}},
    };
    for (const Case& c : cases) {
        // The lambda captures the current case by reference, so it is valid only while this
        // iteration runs.
        const FileExists fileExists = [&](const QString& path) { return c.existingFiles.contains(path); };
        const DictionaryConfig config = DictionaryConfig::Parse(c.text, fileExists);
        EXPECT_EQ(config.DictionaryCommand, c.expected.DictionaryCommand) << c.name;
        EXPECT_EQ(config.DictionaryTitle, c.expected.DictionaryTitle) << c.name;
        EXPECT_EQ(config.DictionaryKeys, c.expected.DictionaryKeys) << c.name;
        EXPECT_EQ(config.DictionaryAvailable, c.expected.DictionaryAvailable) << c.name;
    }
}

} // namespace
