// Saves the database and the clips over and over, in turn version 0 and version 1, through the
// program's own save routines, until it is killed. It prints "ready" once both files exist.
//     zadeduza_save_loop FOLDER
#include "SaveLoop.h"

#include "clips/ClipFile.h"
#include "clips/ClipStore.h"
#include "platform/ProgramFolder.h"
#include "shortforms/DatabaseFile.h"

#include <array>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: zadeduza_save_loop FOLDER\n", stderr);
        return 2;
    }
    ProgramFolder folder(QString::fromLocal8Bit(argv[1]));
    std::array<ShortFormDatabase, 2> databases;
    std::array<ClipStore, 2> stores;
    for (int version = 0; version < 2; ++version) {
        if (!LoadDatabaseText(SaveLoop::DatabaseVersion(version), databases[version]).Ok) {
            return 1;
        }
        stores[version].SetClips(SaveLoop::ClipsVersion(version));
    }
    for (long long round = 0;; ++round) {
        const int version = static_cast<int>(round % 2);
        ShortFormDatabase& database = databases[version];
        if (!SaveDatabase(database, database.SettingsLine, folder).Ok ||
            !SaveClips(folder, stores[version])) {
            return 1;
        }
        if (round == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
