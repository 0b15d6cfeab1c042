// The real program killed with SIGKILL at random instants (seeded) while it saves, sixty times (or
// as many as ZADEDUZA_KILLS asks for). Between starts a user stores a short form over and over in the editor
// ("Save & Keep Editing" keeps it in memory and in the recovery file, "Save & Exit Edit" writes the database)
// and copies with Ctrl+C texts that another program put on the clipboard (each a clip, the clip file written
// at once). After every kill each file of the folder is whole: the database loads with every shipped short
// form as it was and the user's one at a value the user gave it, the clip file is exactly what the program
// writes for the clips it holds, the recovery file (when there is one) loads, each readable by the
// user only. The next start removes the temporary files a kill left, offers back what the recovery
// file holds, and is killed in turn.

#include "AccessibleProgramFixture.h"
#include "ProcessRunner.h"
#include "WaitFor.h"

#include "clips/ClipFile.h"
#include "platform/ProgramFolder.h"
#include "shortforms/DatabaseDifference.h"
#include "shortforms/DatabaseFile.h"
#include "shortforms/ShortFormDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <X11/keysym.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <sys/stat.h>
#include <thread>

namespace x11test {
namespace {

// 60 kills in a test run; a soak run asks for more through ZADEDUZA_KILLS. The seed gives every run
// the same instants, so a longer run holds every kill of a shorter one.
constexpr int DefaultKills = 60;
constexpr unsigned Seed = 20261213;
// A start takes a few hundred milliseconds and one round of the user's saves a few tens: the kills
// fall at the start's end, in the middle of a save of either file, and between saves.
constexpr int LongestDelayMs = 1000;

const QString ShortForm = QStringLiteral("zqk");
const QString RecoveryFileName = QStringLiteral("DOrArure.rcv");
const QString RestoreQuestionTitle = QStringLiteral("Zadeduza: Restore Changes?");

mode_t ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number at the end of "version N" or "clip N"; -1 when the text is no such text.
int KillsToRun() {
    bool ok = false;
    const int kills = qEnvironmentVariableIntValue("ZADEDUZA_KILLS", &ok);
    return ok && kills > 0 ? kills : DefaultKills;
}

int NumberAtEnd(const QString& text, const QString& word) {
    static const QRegularExpression number(QStringLiteral("(\\w+) (\\d+)$"));
    const auto match = number.match(text);
    return match.hasMatch() && match.captured(1) == word ? match.captured(2).toInt() : -1;
}

class KillDuringSaveEndToEndTest : public AccessibleProgramFixture {
protected:
    QString FilePath(const QString& name) const { return folder_.filePath(name); }

    // Starts the program; a restore question at start (the last kill fell between a change and its
    // save) is answered Yes, which saves the database at once. False when it did not come up with the
    // menu item that opens the editor.
    bool StartAndAnswer() {
        program_ = std::make_unique<ProgramUnderTest>(DisplayName(), folder_.path(), Pump(), environment_);
        tree_ = std::make_unique<AccessibleTree>(*bus_, Pump());
        if (!tree_->Connected() || !tree_->WaitForApplication(program_->ProcessId(), 15000))
            return false;
        bool answered = false;
        return WaitFor(
                   [&] {
                       if (!answered) {
                           const auto yes = tree_->Find(AccessibleRole::PushButton, QStringLiteral("Yes"));
                           if (yes && tree_->Showing(*yes) &&
                               tree_->DoAction(*yes, QStringLiteral("Press"))) {
                               answered = true;
                               ++restoresAnswered_;
                           }
                       }
                       return program_->WaitUntilMainWindowMapped(50);
                   },
                   Pump(), 20000) &&
               (editorItem_ = tree_->Find(AccessibleRole::MenuItem,
                                          QStringLiteral("Add, Edit or Delete a short form")));
    }

    // One round of the user's work: a text copied with Ctrl+C in the application (another program
    // put it on the clipboard), then the short form stored with a new expansion twice, once kept in
    // memory and once saved. Each step waits until the program has done it, as a user sees it done;
    // the round gives up quietly once `killed` is set.
    void OneRound(const std::atomic<bool>& killed) {
        ++round_;
        WriteClipText(round_);
        RunProcess(QStringLiteral("xclip"),
                   {QStringLiteral("-selection"), QStringLiteral("clipboard"), clipText_.fileName()}, Pump());
        clipSent_ = round_;
        if (killed)
            return;
        user_->TapWithControl(XK_c);
        const QByteArray clip = QStringLiteral("clip %1|#|").arg(round_).toLatin1();
        WaitFor([&] { return killed || ReadAll(FilePath(ClipFile::FileName)).contains(clip); }, Pump());

        if (killed || !tree_->DoAction(*editorItem_, QStringLiteral("Press")) || !EditorShown(killed))
            return;
        // "Save & Keep Editing" empties the boxes; "Save & Exit Edit" closes the editor.
        if (!StoreNextVersion(killed, *editor_.KeepEditing) ||
            !WaitFor([&] { return killed || tree_->Text(*editor_.ShortForm) == QString(); }, Pump()))
            return;
        if (!StoreNextVersion(killed, *editor_.ExitEdit))
            return;
        WaitFor([&] { return killed || !tree_->Showing(*editor_.ShortForm); }, Pump());
        ++rounds_;
    }

    bool StoreNextVersion(const std::atomic<bool>& killed, const Accessible& button) {
        if (killed || !tree_->SetText(*editor_.ShortForm, ShortForm) ||
            !tree_->SetText(*editor_.Expansion, QStringLiteral("version %1").arg(versionSent_ + 1)))
            return false;
        ++versionSent_;
        return tree_->DoAction(button, QStringLiteral("Press"));
    }

    // Opens the editor and looks its controls up (a window that never showed is not on the bus, and a
    // search of the whole program takes a while): taken as found until the next start.
    bool FindEditor() {
        editor_ = {};
        if (!tree_->DoAction(*editorItem_, QStringLiteral("Press")))
            return false;
        editor_.ShortForm = tree_->WaitUntilShowing(AccessibleRole::Text, QStringLiteral("Short form:"));
        editor_.Expansion = tree_->Find(AccessibleRole::Text, QStringLiteral("Expand to:"));
        editor_.KeepEditing = tree_->Find(AccessibleRole::PushButton, QStringLiteral("Save & Keep Editing"));
        editor_.ExitEdit = tree_->Find(AccessibleRole::PushButton, QStringLiteral("Save & Exit Edit"));
        return editor_.ShortForm && editor_.Expansion && editor_.KeepEditing && editor_.ExitEdit;
    }

    bool EditorShown(const std::atomic<bool>& killed) {
        return WaitFor([&] { return killed || tree_->Showing(*editor_.ShortForm); }, Pump()) && !killed;
    }

    void WriteClipText(int number) {
        clipText_.resize(0);
        clipText_.seek(0);
        clipText_.write(QStringLiteral("clip %1").arg(number).toUtf8());
        clipText_.flush();
    }

    // Every file of the folder is whole after a kill.
    void ExpectWholeFiles(int kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ProgramFolder folder(folder_.path());

        ShortFormDatabase database;
        const auto loaded = LoadDatabase(folder, database);
        ASSERT_TRUE(loaded.Ok) << "the database does not load";
        ExpectOnlyTheUsersShortFormDiffers(database);
        EXPECT_EQ(ModeOf(FilePath(DatabaseFileName)), 0600u);

        if (QFile::exists(FilePath(RecoveryFileName))) {
            ShortFormDatabase recovered;
            const auto text = folder.ReadText(RecoveryFileName);
            ASSERT_TRUE(text && LoadDatabaseText(*text, recovered).Ok) << "the recovery file does not load";
            ExpectOnlyTheUsersShortFormDiffers(recovered);
            EXPECT_EQ(ModeOf(FilePath(RecoveryFileName)), 0600u);
        }

        if (QFile::exists(FilePath(ClipFile::FileName))) {
            const QByteArray bytes = ReadAll(FilePath(ClipFile::FileName));
            const std::vector<QString> clips = ClipFile::Parse(QString::fromLatin1(bytes));
            // A file cut short has a piece after its last separator, or lacks the line end.
            EXPECT_EQ(QString::fromLatin1(bytes).toStdString(), ClipFile::Compose(clips).toStdString())
                << "torn clip file";
            int last = 0;
            for (const QString& clip : clips) {
                const int number = NumberAtEnd(clip, QStringLiteral("clip"));
                EXPECT_GT(number, last) << clip.toStdString() << ": a clip the user never copied";
                EXPECT_LE(number, clipSent_) << clip.toStdString();
                last = number;
            }
            EXPECT_EQ(ModeOf(FilePath(ClipFile::FileName)), 0600u);
        }
    }

    void ExpectOnlyTheUsersShortFormDiffers(const ShortFormDatabase& database) {
        const DatabaseDifference difference = CompareDatabases(shipped_, database);
        EXPECT_TRUE(difference.Deleted.isEmpty()) << difference.Describe().toStdString();
        for (const QStringList* changes : {&difference.Added, &difference.Changed})
            for (const QString& changed : *changes)
                EXPECT_EQ(changed.toStdString(), ShortForm.toStdString());
        const ShortFormMatch match = database.FindShortForm(ShortForm, ShortForm.front());
        if (match.Found()) {
            const int version = NumberAtEnd(match.Remainder, QStringLiteral("version"));
            EXPECT_GE(version, 1) << match.Remainder.toStdString();
            EXPECT_LE(version, versionSent_) << match.Remainder.toStdString();
        }
    }

    // The hidden temporary files of interrupted writes.
    QStringList Temporaries() const {
        static const QRegularExpression temporary(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}$"));
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).filter(temporary);
    }

    std::optional<Accessible> editorItem_;
    struct Editor {
        std::optional<Accessible> ShortForm, Expansion, KeepEditing, ExitEdit;
    };
    Editor editor_;
    ShortFormDatabase shipped_;
    // What xclip puts on the clipboard.
    QFile clipText_;
    int round_ = 0;
    int rounds_ = 0; // rounds done in full
    int clipSent_ = 0;
    int versionSent_ = 0;
    int restoresAnswered_ = 0;
};

TEST_F(KillDuringSaveEndToEndTest, EveryFileIsWholeAfterEveryKill) {
    if (!ProgramInstalled("xclip"))
        GTEST_SKIP() << "xclip is not installed";
    // Ctrl+C copies to the clips.
    ASSERT_TRUE(ReplaceSettingsField(FilePath(DatabaseFileName), 11, "1"));
    ProgramFolder folder(folder_.path());
    ASSERT_TRUE(LoadDatabase(folder, shipped_).Ok);
    QTemporaryDir clipFolder;
    clipText_.setFileName(clipFolder.filePath(QStringLiteral("clip.txt")));
    ASSERT_TRUE(clipText_.open(QIODevice::ReadWrite));
    // The application the user works in, and the user.
    target_ = std::make_unique<TargetApp>(QStringLiteral("Editor"), Pump());
    ASSERT_TRUE(target_->WaitUntilActive()) << "the target application did not get the focus";
    user_ = std::make_unique<SimulatedUser>(DisplayName(), Pump(), std::chrono::milliseconds(40));
    ASSERT_TRUE(user_->Connected());

    std::mt19937 random(Seed);
    std::uniform_int_distribution<int> delayMs(0, LongestDelayMs);
    int temporariesLeft = 0;
    const int kills = KillsToRun();
    for (int kill = 0; kill < kills; ++kill) {
        const QStringList left = Temporaries();
        temporariesLeft += static_cast<int>(left.size());
        ASSERT_TRUE(StartAndAnswer()) << "start " << kill << " did not come up";
        ASSERT_TRUE(FindEditor()) << "start " << kill << ": the editor's controls are not there";
        // The start removed what the last kill left before it wrote anything of its own.
        for (const QString& name : left)
            EXPECT_FALSE(QFile::exists(FilePath(name))) << name.toStdString() << " outlived a start";

        std::atomic<bool> killed{false};
        const auto pid = static_cast<pid_t>(program_->ProcessId());
        const int delay = delayMs(random);
        std::thread killer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            ::kill(pid, SIGKILL);
            killed = true;
        });
        while (!killed)
            OneRound(killed);
        killer.join();
        ASSERT_TRUE(program_->WaitForExit(10000));
        ASSERT_EQ(program_->ExitCode(), -1) << "the program ended by itself";
        tree_.reset();
        program_.reset();
        ASSERT_NO_FATAL_FAILURE(ExpectWholeFiles(kill));
        if (HasFailure())
            break;
    }
    // The last kill's temporaries too are gone after a start.
    ASSERT_TRUE(StartAndAnswer());
    EXPECT_TRUE(Temporaries().isEmpty()) << Temporaries().join(u' ').toStdString();
    std::printf(
        "%d kills, %d rounds of saves done in full, 3 files checked after each; %d temporary files left by "
        "kills and removed at the next start; %d restore questions answered\n",
        kills, rounds_, temporariesLeft, restoresAnswered_);
}

} // namespace
} // namespace x11test
