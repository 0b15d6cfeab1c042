/*
 * These tests cover ApplicationRules and the file that stores them. Parse turns text lines of a
 * name, an expand flag, a clips flag and a typing method into rules, and collects a problem for
 * each line it cannot use. Effective returns the first rule whose name matches a window's
 * instance, class or executable, ignoring case, or a default rule when none does. FileText writes
 * the rules back in a form that Parse reads as equal rules. LoadApplicationRules reads
 * Applications.txt from a ProgramFolder, writes the shipped rules when the file is missing unless
 * told not to, and moves aside a file it treats as damaged.
 */
#include "settings/ApplicationRules.h"
#include "settings/ApplicationRulesFile.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The class name is passed as both the second and the fourth field of the identity.
ApplicationIdentity App(const char* instance, const char* className, const char* executable) {
    return {QString::fromLatin1(instance), QString::fromLatin1(className), QString::fromLatin1(executable),
            QString::fromLatin1(className)};
}

// Each case gives a line, whether it should yield a rule, and the rule expected when it does.
struct LineCase {
    const char* Line;
    bool Usable;
    ApplicationRule Rule; // the rule read when usable
};

TEST(ApplicationRules, EachLineGivesARuleOrIsTold) {
    // Fields may be separated by spaces or tabs and surrounded by spaces, and the flags and method
    // ignore case. The name is whatever precedes the last three fields, so "My Editor" keeps its
    // space.
    const LineCase cases[] = {
        {"xterm no yes keys", true, {"xterm", false, true, TypingMethod::Keys}},
        {"  Gnome-terminal   NO  No   Ctrl+Shift+V  ",
         true,
         {"Gnome-terminal", false, false, TypingMethod::CtrlShiftV}},
        {"My Editor yes no ctrl+v", true, {"My Editor", true, false, TypingMethod::CtrlV}},
        {"code\tno\tyes\tKEYS", true, {"code", false, true, TypingMethod::Keys}},
        {"# xterm no yes keys", false, {}},
        {"", false, {}},
        {"xterm no yes", false, {}},           // a field short
        {"xterm maybe yes keys", false, {}},   // expand is yes or no
        {"xterm no perhaps keys", false, {}},  // clips is yes or no
        {"xterm no yes telepathy", false, {}}, // no such typing method
    };
    for (const LineCase& c : cases) {
        QStringList problems;
        const ApplicationRules rules = ApplicationRules::Parse(QString::fromLatin1(c.Line), problems);
        // Blank and comment lines are skipped silently with zero problems, while any other
        // unusable line gives exactly one problem.
        const bool note =
            QString::fromLatin1(c.Line).trimmed().isEmpty() || QString::fromLatin1(c.Line).startsWith(u'#');
        SCOPED_TRACE(c.Line);
        if (c.Usable) {
            ASSERT_EQ(rules.Rules().size(), 1u);
            EXPECT_EQ(rules.Rules()[0], c.Rule);
            EXPECT_TRUE(problems.isEmpty());
        } else {
            EXPECT_TRUE(rules.Rules().empty());
            EXPECT_EQ(problems.size(), note ? 0 : 1);
        }
    }
}

TEST(ApplicationRules, ARuleNamesAClassAnInstanceOrAnExecutableInAnyCaseAndTheFirstCounts) {
    QStringList problems;
    // The lines are separated by CR LF, as in the file.
    const ApplicationRules rules = ApplicationRules::Parse(
        QStringLiteral(
            "XTERM no yes keys\r\nxterm yes yes ctrl+v\r\ngnome-terminal-server no no ctrl+shift+v\r\n"
            "org.gnome.TextEditor yes no keys\r\n"),
        problems);
    EXPECT_TRUE(problems.isEmpty());
    // "XTERM" matches the instance "xterm" despite the case, and it comes first. The second xterm
    // rule, which would expand and use Ctrl+V, is never reached.
    EXPECT_FALSE(rules.Effective(App("xterm", "XTerm", "xterm")).Expand); // instance, first rule
    EXPECT_EQ(rules.Effective(App("xterm", "XTerm", "xterm")).Method, TypingMethod::Keys);
    // Only the executable "gnome-terminal-server" matches a rule here.
    const ApplicationRule gnome =
        rules.Effective(App("gnome-terminal", "Gnome-terminal", "gnome-terminal-server"));
    EXPECT_FALSE(gnome.Expand); // by executable
    EXPECT_FALSE(gnome.KeepClips);
    EXPECT_EQ(gnome.Method, TypingMethod::CtrlShiftV);
    // Only the class "org.gnome.TextEditor" matches here.
    EXPECT_FALSE(
        rules.Effective(App("gnome-text-editor", "org.gnome.TextEditor", "gnome-text-editor")).KeepClips);
    // No rule: expanded in, clips kept, typed with keys.
    const ApplicationRule other = rules.Effective(App("mousepad", "Mousepad", "mousepad"));
    EXPECT_TRUE(other.Expand);
    EXPECT_TRUE(other.KeepClips);
    EXPECT_EQ(other.Method, TypingMethod::Keys);
    // An empty identity gets the default rule as well.
    EXPECT_TRUE(rules.Effective(ApplicationIdentity{}).Expand);
}

TEST(ApplicationRules, TheFileTextReadsBackAsTheSameRules) {
    // The added name contains a space, which tests that FileText writes it so Parse splits it back
    // the same way.
    ApplicationRules rules = ApplicationRules::Defaults();
    rules.Append({QStringLiteral("My Editor"), true, false, TypingMethod::CtrlV});
    QStringList problems;
    // Parsing the written text must give rules equal to the originals.
    EXPECT_EQ(ApplicationRules::Parse(rules.FileText(), problems), rules);
    EXPECT_TRUE(problems.isEmpty());
    EXPECT_TRUE(rules.FileText().endsWith(QStringLiteral("\r\n")));
}

TEST(ApplicationRules, TheShippedRulesKeepTerminalsFromExpandingAndMatchTheShippedFile) {
    const ApplicationRules defaults = ApplicationRules::Defaults();
    // Instance and class are left empty, so each terminal must be matched by its executable alone.
    for (const char* terminal : {"xterm",       "UXTerm",         "gnome-terminal-server",
                                 "konsole",     "xfce4-terminal", "tilix",
                                 "terminator",  "alacritty",      "kitty",
                                 "wezterm-gui", "urxvt",          "st",
                                 "sakura",      "lxterminal",     "qterminal",
                                 "guake",       "tilda",          "yakuake",
                                 "terminology", "mate-terminal",  "cool-retro-term",
                                 "foot",        "ptyxis",         "kgx"}) {
        SCOPED_TRACE(terminal);
        const ApplicationRule rule = defaults.Effective(App("", "", terminal));
        EXPECT_FALSE(rule.Expand);
        EXPECT_TRUE(rule.KeepClips);
    }
    EXPECT_TRUE(defaults.Effective(App("mousepad", "Mousepad", "mousepad")).Expand);
    // The data directory comes from the build. The shipped file must equal FileText byte for byte,
    // so changing the shipped rules in either place requires changing the other.
    QFile shipped(QStringLiteral(ZADEDUZA_DATA_DIR "/Applications.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(shipped.readAll()), defaults.FileText());
}

// Rules holds one rule named "XTerm", which matches the window's class, so SetExpand must flip
// only its expand flag. A window with no matching rule gets a new rule, named after its class,
// with clips kept and Keys typing.
TEST(ApplicationRules, SetExpandChangesTheFirstRuleOrAddsOne) {
    ApplicationRules rules;
    rules.Append({QStringLiteral("XTerm"), false, true, TypingMethod::CtrlShiftV});
    rules.SetExpand(App("xterm", "XTerm", "xterm"), true);
    ASSERT_EQ(rules.Rules().size(), 1u);
    EXPECT_EQ(rules.Rules()[0],
              (ApplicationRule{QStringLiteral("XTerm"), true, true, TypingMethod::CtrlShiftV}));
    rules.SetExpand(App("mousepad", "Mousepad", "mousepad"), false);
    ASSERT_EQ(rules.Rules().size(), 2u);
    EXPECT_EQ(rules.Rules()[1],
              (ApplicationRule{QStringLiteral("Mousepad"), false, true, TypingMethod::Keys}));
    // Remove takes an index into Rules().
    rules.Remove(0);
    EXPECT_EQ(rules.Rules().size(), 1u);
}

class ApplicationRulesFileTest : public ::testing::Test {
protected:
    // The file is written raw, so a test can put in any bytes, binary ones included.
    void Write(const QByteArray& bytes) {
        QFile file(dir_.filePath(QStringLiteral("Applications.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Read(const QString& name) {
        QFile file(dir_.filePath(name));
        // A missing file reads as an empty byte array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
    ProgramFolder folder_{dir_.path()};
};

TEST_F(ApplicationRulesFileTest, AMissingFileGivesTheShippedRulesAndIsWrittenForTheUser) {
    // A missing file yields the shipped rules with no problems and nothing kept aside, and it is
    // written out as the shipped text.
    const LoadedApplicationRules loaded = LoadApplicationRules(folder_);
    EXPECT_EQ(loaded.Rules, ApplicationRules::Defaults());
    EXPECT_TRUE(loaded.Problems.isEmpty());
    EXPECT_TRUE(loaded.KeptAs.isEmpty());
    EXPECT_EQ(Read(QStringLiteral("Applications.txt")), ApplicationRules::Defaults().FileText().toLatin1());
    QDir(dir_.path()).remove(QStringLiteral("Applications.txt"));
    // The second argument is false, so the missing file is left missing.
    LoadApplicationRules(folder_, false); // Protected Mode writes nothing
    EXPECT_FALSE(folder_.Exists(QStringLiteral("Applications.txt")));
}

TEST_F(ApplicationRulesFileTest, BadLinesAreToldAndTheOthersCount) {
    Write("# mine\r\nxterm no yes keys\r\nkate maybe yes keys\r\n\r\nkonsole no no ctrl+shift+v\r\n");
    const LoadedApplicationRules loaded = LoadApplicationRules(folder_);
    ASSERT_EQ(loaded.Rules.Rules().size(), 2u);
    EXPECT_EQ(loaded.Rules.Rules()[1].Method, TypingMethod::CtrlShiftV);
    ASSERT_EQ(loaded.Problems.size(), 1);
    // The problem text starts with the line number and then the line itself in parentheses.
    EXPECT_TRUE(loaded.Problems[0].startsWith(QStringLiteral("Line 3 (kate maybe yes keys)")));
    EXPECT_TRUE(loaded.KeptAs.isEmpty());
    // The user's file is left as the user wrote it.
    EXPECT_EQ(
        Read(QStringLiteral("Applications.txt")),
        QByteArray(
            "# mine\r\nxterm no yes keys\r\nkate maybe yes keys\r\n\r\nkonsole no no ctrl+shift+v\r\n"));
}

TEST_F(ApplicationRulesFileTest, ADamagedFileIsKeptAsideNeverOverwrittenAndTheShippedRulesAreUsed) {
    // The length is given explicitly because the bytes contain zeros, which would end a plain
    // C-string.
    const QByteArray binary("\x89PNG\r\n\x1a\n\x00\x00garbage", 18);
    const QByteArray noRule("this is not a rule file at all\r\nneither is this\r\n");
    Write(binary);
    LoadedApplicationRules loaded = LoadApplicationRules(folder_);
    EXPECT_EQ(loaded.Rules, ApplicationRules::Defaults());
    // The damaged file is renamed with a ".damaged" suffix.
    EXPECT_EQ(loaded.KeptAs, QStringLiteral("Applications.txt.damaged"));
    EXPECT_EQ(Read(loaded.KeptAs), binary);
    Write(noRule);
    // ".damaged" already exists, so the second damaged file takes ".damaged2", and the first one
    // is left untouched.
    loaded = LoadApplicationRules(folder_);
    EXPECT_EQ(loaded.KeptAs, QStringLiteral("Applications.txt.damaged2"));
    EXPECT_EQ(Read(QStringLiteral("Applications.txt.damaged")), binary);
    EXPECT_EQ(Read(QStringLiteral("Applications.txt.damaged2")), noRule);
    // After a damaged file is moved aside, Applications.txt holds the shipped rules again.
    EXPECT_EQ(Read(QStringLiteral("Applications.txt")), ApplicationRules::Defaults().FileText().toLatin1());
}

// A file that holds only comments is not damaged. It loads as an empty rule set and is not
// replaced by the shipped rules.
TEST_F(ApplicationRulesFileTest, AnEmptyFileIsNoRulesAtAll) {
    Write("# nothing here\r\n");
    const LoadedApplicationRules loaded = LoadApplicationRules(folder_);
    EXPECT_TRUE(loaded.Rules.Rules().empty());
    EXPECT_TRUE(loaded.KeptAs.isEmpty());
}

} // namespace
