// A crash at any instant of a save loses nothing: the save loop, writing the database and the clips
// with the program's own routines, is killed with SIGKILL at random instants (seeded), and after
// every kill each file is the old or the new version whole, loadable, readable by the user only;
// the temporary files a kill leaves are removed by the next start's clean-up, and by nothing else.
#include "SaveLoop.h"

#include "clips/ClipFile.h"
#include "clips/ClipStore.h"
#include "platform/ProgramFolder.h"
#include "shortforms/DatabaseFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Kills = 200;
constexpr unsigned Seed = 20261213;

// Starts the save loop and waits for its "ready"; the child's id, or -1.
pid_t StartSaveLoop(const QString& folder) {
    int output[2];
    if (::pipe(output) != 0) {
        return -1;
    }
    const QByteArray path = QFile::encodeName(folder);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        ::execl(ZADEDUZA_SAVE_LOOP, ZADEDUZA_SAVE_LOOP, path.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(output[1]);
    char ready[6] = {};
    const bool started = child > 0 && ::read(output[0], ready, sizeof ready) == sizeof ready;
    ::close(output[0]);
    return started ? child : -1;
}

mode_t ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(KillDuringSave, EveryFileIsTheOldOrTheNewVersionAfterEveryKill) {
    QTemporaryDir dir;
    ProgramFolder folder(dir.path());
    const QByteArray databases[] = {SaveLoop::DatabaseBytes(0), SaveLoop::DatabaseBytes(1)};
    const QByteArray clipFiles[] = {SaveLoop::ClipBytes(0), SaveLoop::ClipBytes(1)};
    std::mt19937 random(Seed);
    // From at once to a few saves later: the kills fall in every part of a save.
    std::uniform_int_distribution<int> delayUs(0, 40000);
    int temporariesLeft = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = StartSaveLoop(dir.path());
        ASSERT_GT(child, 0) << "kill " << kill;
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the loop stopped by itself: a save failed";

        const QString databasePath = folder.FilePath(DatabaseFileName);
        const QString clipPath = folder.FilePath(ClipFile::FileName);
        const QByteArray database = Read(databasePath);
        const QByteArray clips = Read(clipPath);
        ASSERT_TRUE(database == databases[0] || database == databases[1])
            << "kill " << kill << ": torn database";
        ASSERT_TRUE(clips == clipFiles[0] || clips == clipFiles[1]) << "kill " << kill << ": torn clip file";
        ShortFormDatabase loaded;
        ASSERT_TRUE(LoadDatabase(folder, loaded).Ok);
        ClipStore store;
        LoadClips(folder, store);
        ASSERT_EQ(store.Count(), 12);
        ASSERT_EQ(ModeOf(databasePath), 0600u);
        ASSERT_EQ(ModeOf(clipPath), 0600u);

        temporariesLeft += folder.RemoveStaleTemporaries();
        ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "kill " << kill;
    }
    std::printf("%d kills, %d files checked after each, %d temporary files left by kills and removed\n",
                Kills, 2, temporariesLeft);
}

} // namespace
