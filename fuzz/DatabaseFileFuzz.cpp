// Fuzzes the database loader: LoadDatabaseText on any file, then the settings line it holds read as
// the settings (every field out of range too), and the letter groups searched. A database that
// loads is written and read back to the same groups.
#include "FuzzInput.h"

#include "settings/CommandLine.h"
#include "settings/SettingsLine.h"
#include "shortforms/DatabaseFile.h"
#include "shortforms/ShortFormDatabase.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = FuzzFileText(data, size);
    ShortFormDatabase database;
    if (!LoadDatabaseText(text, database).Ok) {
        return 0;
    }
    const Settings settings =
        ReadSettings(database.SettingsLine, CommandLine::Parse(QString()), {15360, 11520});
    const QString rebuilt = BuildSettingsLine(settings);
    if (rebuilt.contains(u'\r') || rebuilt.contains(u'\n')) {
        std::abort(); // a settings line is one line
    }
    ShortFormDatabase again;
    if (!LoadDatabaseText(ComposeDatabaseText(database.SettingsLine, database), again).Ok ||
        again.LetterGroups != database.LetterGroups || again.SettingsLine != database.SettingsLine) {
        std::abort(); // what was loaded is saved so that it loads the same
    }
    const QStringView word = QStringView(text).left(12);
    for (int letter = 0; letter < LetterCount; ++letter) {
        database.FindShortForm(word, QChar(u'a' + letter));
    }
    return 0;
}
