// Fuzzes custom lists: any bytes are run as a list file, added to a small database and removed again.
// Whatever the list holds, the database stays one that saves and loads the same.
#include "FuzzInput.h"

#include "shortforms/CustomList.h"
#include "shortforms/DatabaseFile.h"
#include "shortforms/ShortFormDatabase.h"

#include <cstdlib>

namespace {

QString SmallDatabase() {
    QString text =
        QStringLiteral("0 0 0 16748688 440 100 6930 4065 11073791 1 0 0 0 0 0 0 0 0 0 0 3986939  1 0 "
                       "Owner -- 00 ZadeduzaLinuxEnd1");
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        text += QStringLiteral("\r\n") + QChar(letter) + QStringLiteral("z\t") + QChar(letter) +
                QStringLiteral("zure");
    }
    return text + QStringLiteral("\r\n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString base = SmallDatabase();
    ShortFormDatabase database;
    if (!LoadDatabaseText(base, database).Ok) {
        std::abort();
    }
    const QString list = FuzzFileText(data, size);
    for (const bool adding : {true, false}) {
        CustomListRun run;
        run.Adding = adding;
        run.Store = [&database](StoreMode mode, const QString& expected, const QString& shortForm,
                                const QString& expansion) {
            return UpdateShortForm(database, mode, expected, shortForm, expansion);
        };
        run.Progress = [](int) {};
        RunCustomList(database, list, run);
        ShortFormDatabase again;
        if (!LoadDatabaseText(ComposeDatabaseText(database.SettingsLine, database), again).Ok ||
            again.LetterGroups != database.LetterGroups) {
            std::abort(); // a list never leaves the database in a state that does not load back
        }
    }
    return 0;
}
