// The File menu: export, import, the Original/Custom switch and the custom lists, with the files
// they write.
#include "../support/FileSizeLimit.h"
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "platform/TextCodec.h"
#include "ui/MainWindowEvent.h"
#include "ui/frmZarozuv.h"

#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Entries exist under a and g only, so FixtureDatabase gives every other letter its filler entry
// ("bz bzure", "cz czure" and so on), and the expected files below hold those fillers too.
const std::vector<FixtureEntry> Entries = {
    {"ab", "about", ""},
    {"abt", "about", ""},
    {"gd", "good", "\u00b0"},
};

// std::map::emplace leaves a key the caller already gave untouched, so a caller may pass its own
// field 19; otherwise field 19 becomes "2".
QByteArray OriginalLine(std::map<int, QByteArray> fields = {}) {
    fields.emplace(19, "2"); // no display in place
    return FixtureSettingsLine(fields);
}

// The fixture's entries with the one StoreInMemory adds ("kz" stands for the letter k's other entry).
std::vector<FixtureEntry> WithNew() {
    // After "ky" joins letter k, the saved file still holds the filler "kz kzure". FixtureDatabase
    // adds a filler only to a letter with no entries, so it must be listed here for the expected
    // bytes to match.
    std::vector<FixtureEntry> entries = Entries;
    entries.push_back({"ky", "key", ""});
    entries.push_back({"kz", "kzure", ""});
    return entries;
}

// Swaps the type token between "Owner" and "00" in the settings line; the menu test reads " CU "
// as a Custom database.
QByteArray CustomLine() {
    return OriginalLine().replace(" -- ", " CU ");
}

// The mask 0x0077 covers every group and other bit of the Qt permission flags, so this holds only
// for an existing file that no one but its owner may read, write or run.
bool Private(const QString& path) {
    return QFileInfo::exists(path) && (QFileInfo(path).permissions() & 0x0077) == 0;
}

class DatabaseFiles : public ::testing::Test {
protected:
    // Keeps the bytes in working so tests can later check that the file was not rewritten. A
    // failed start stops only this helper, since a gtest fatal assertion returns from the function
    // it is in.
    void Start(const QByteArray& database) {
        working = database;
        harness.WriteFile("DOrArure.dta", database);
        ASSERT_TRUE(harness.Start());
    }
    frmZarozuv& Window() { return harness.App->MainWindow(); }
    void Raise(MainWindowEvent event) {
        Window().Events().Raise(event);
        harness.RunPasses(2);
    }
    // The prompt of the newest question in the simulated desktop's log; tests queue their answers
    // before raising the event that asks.
    QString LastMessage() { return harness.Desktop.Questions().Log().back().Prompt; }
    QString Path(const QString& name) { return harness.FolderPath() + u'/' + name; }
    // A file elsewhere than the program folder, as the user keeps one.
    QString OutsideFile(const QString& name, const QByteArray& bytes) {
        // Every call writes into the same temporary folder, so reusing a name overwrites the
        // earlier file.
        const QString path = outside.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    // A short form stored in memory only, as the editor's Save & Keep Editing leaves it.
    void StoreInMemory() {
        harness.App->StoreShortForm(StoreMode::N, {}, QStringLiteral("ky"), QStringLiteral("key"));
    }

    ProgramHarness harness;
    QTemporaryDir outside;
    // The bytes Start last wrote as DOrArure.dta, the reference for "the working file was not
    // written".
    QByteArray working;
};

TEST_F(DatabaseFiles, TheFileMenuShowsTheDatabaseInUse) {
    const struct {
        QByteArray line;
        bool original;
        bool protectedMode;
    } cases[] = {
        {OriginalLine(), true, false},
        {CustomLine(), false, false},
        {OriginalLine({{3, "2"}}), true, true}, // field 3 bit 1: Protected Mode
    };
    // Each case starts the program afresh and closes its window at the end, so the next Start
    // reads the next case's file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        Start(FixtureDatabase(c.line, Entries));
        Raise(MainWindowEvent::mnuFile_Click);
        // The items are picked by role, so one set of checks serves both the Original and the
        // Custom case.
        QAction* inUse = c.original ? Window().mnuOriginalDB : Window().mnuCustomDB;
        QAction* other = c.original ? Window().mnuCustomDB : Window().mnuOriginalDB;
        EXPECT_EQ(inUse->text(), c.original ? u"Using Original database" : u"Using Custom database");
        EXPECT_TRUE(inUse->isChecked());
        EXPECT_FALSE(inUse->isEnabled());
        EXPECT_EQ(other->text(),
                  c.original ? u"Change to &Custom database" : u"Change to &Original database");
        EXPECT_FALSE(other->isChecked());
        EXPECT_EQ(other->isEnabled(), !c.protectedMode);
        EXPECT_EQ(Window().mnuExport->isEnabled(), !c.protectedMode);
        EXPECT_EQ(Window().mnuImport->isEnabled(), !c.protectedMode);
        harness.CloseMainWindow();
    }
}

TEST_F(DatabaseFiles, ExportWritesTheShortFormsAsTheUserHasThemNow) {
    Start(FixtureDatabase(OriginalLine(), Entries));
    StoreInMemory();
    const QString exported = outside.filePath(QStringLiteral("mine.dta"));
    // The save dialog's answer is queued before the event; the request the program made is then
    // read back from the log.
    harness.Desktop.Questions().AnswerSaveFile(exported);
    Raise(MainWindowEvent::mnuExport_Click);
    const FileDialogRequest& dialog = harness.Desktop.Questions().Log().back().FileRequest;
    EXPECT_EQ(dialog.ProposedName, u"DOrArure.dta");
    EXPECT_EQ(dialog.InitialFolder, QDir::homePath());

    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Fixture plus "ky" and the "kz" filler under the same settings line: the export holds the
    // unsaved short form and carries the settings unchanged.
    EXPECT_EQ(file.readAll(), FixtureDatabase(OriginalLine(), WithNew()));
    EXPECT_TRUE(Private(exported));
    EXPECT_EQ(harness.ReadFile("DOrArure.dta"), working) << "the working file waits for the save";

    // A folder that is not there: told, not silent.
    harness.Desktop.Questions().AnswerSaveFile(outside.filePath(QStringLiteral("gone/mine.dta")));
    // This time the chosen file lies in a folder that does not exist; only the message is checked.
    Raise(MainWindowEvent::mnuExport_Click);
    EXPECT_TRUE(LastMessage().startsWith(u"The short forms database could not be exported to "))
        << LastMessage().toStdString();
}

TEST_F(DatabaseFiles, ImportReplacesTheDatabaseOnlyWithAUsableOneOfTheSameType) {
    // Field 16 is "90" here and "0" in the working file, so a vocabulary level of 9 after the
    // restart shows that the imported file was the one loaded.
    const QByteArray otherOriginal = FixtureDatabase(OriginalLine({{16, "90"}}), {{"zq", "zebra quilt", ""}});
    const struct {
        const char* name;
        QByteArray bytes;
        bool replaced;
        const char* message;
    } cases[] = {
        {"same.dta", otherOriginal, true, "The database "},
        {"custom.dta", FixtureDatabase(CustomLine(), Entries), false,
         "You can only import a database of the same type,"},
        {"notes.dta", "Shopping -- list\r\nmilk\r\neggs\r\n", false,
         "The database was not imported, and nothing was replaced."},
        // A plain text file is no database, whatever its first line holds: told as such.
        {"notes.txt", "Shopping list\r\nmilk\r\neggs\r\n", false,
         "The database was not imported, and nothing was replaced."},
        {"lf-groups.dta", QByteArray(otherOriginal).replace("\r\n", "\n"), true, "The database "},
        {"missing.dta", QByteArray(), false, "Short forms database not found."},
    };
    // The other Original replaces the working file; a Custom file is refused by type; "notes.dta"
    // has " -- " in its first line yet is no database; LF line ends are accepted and the file is
    // kept byte for byte; a path to nothing is reported as not found.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(FixtureDatabase(OriginalLine(), Entries));
        StoreInMemory();
        const QString name = QString::fromLatin1(c.name);
        // Only the QByteArray() case is null, so "missing.dta" alone is never written and its path
        // points at nothing.
        const QString path = c.bytes.isNull() ? outside.filePath(name) : OutsideFile(name, c.bytes);
        harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Ok);
        harness.Desktop.Questions().AnswerOpenFile(path);
        Raise(MainWindowEvent::mnuImport_Click);
        EXPECT_TRUE(LastMessage().startsWith(QString::fromLatin1(c.message))) << LastMessage().toStdString();
        EXPECT_EQ(harness.App->AnyWindowOpen(), !c.replaced) << "an import ends the program";
        EXPECT_EQ(harness.ReadFile("DOrArure.dta"), c.replaced ? c.bytes : working);
        if (c.replaced) {
            EXPECT_TRUE(Private(Path("DOrArure.dta")));
            EXPECT_TRUE(LastMessage().contains(Path("DOrArure-before-import.dta")));
            // The backup holds "ky" from StoreInMemory, which was never saved to the working file.
            EXPECT_EQ(harness.ReadFile("DOrArure-before-import.dta"),
                      FixtureDatabase(OriginalLine(), WithNew()))
                << "the replaced database is kept with the session's changes";
            EXPECT_TRUE(Private(Path("DOrArure-before-import.dta")));
            EXPECT_FALSE(QFileInfo::exists(Path("DOrArure.rcv")))
                << "no change is offered onto the new database";
            ASSERT_TRUE(harness.Start()) << "the next start loads the imported database";
            EXPECT_EQ(harness.App->Setting.VocabularyLevel, 9);
            // Removed so that the next case's check that no backup exists is not tripped by this
            // one.
            QFile::remove(Path("DOrArure-before-import.dta"));
        } else {
            EXPECT_FALSE(QFileInfo::exists(Path("DOrArure-before-import.dta")));
        }
        harness.CloseMainWindow();
    }
}

// The switch needs RIdeviru.dta in the program folder and a confirmation. When both are there, the
// Custom bytes become the working file, the previous working file is parked as RIzada.dta and the
// program ends.
TEST_F(DatabaseFiles, TheSwitchSwapsTheParkedDatabaseInAfterCheckingIt) {
    const QByteArray custom = FixtureDatabase(CustomLine(), {{"cq", "custom queue", ""}});
    Start(FixtureDatabase(OriginalLine(), Entries));
    // RIdeviru.dta does not exist yet: the message names the file and the program folder, and the
    // program keeps running.
    Raise(MainWindowEvent::mnuCustomDB_Click);
    EXPECT_TRUE(LastMessage().startsWith(
        QStringLiteral("Custom database 'RIdeviru.dta' not found in Zadeduza folder\n\n"
                       "To start a Custom database, export the database under the name RIdeviru.dta into ") +
        harness.FolderPath()))
        << LastMessage().toStdString();
    EXPECT_TRUE(harness.App->AnyWindowOpen());

    harness.WriteFile("RIdeviru.dta", custom);
    // Cancel refuses the confirmation, so the ticks must end as they began even though trigger()
    // has already toggled the checkable Custom item.
    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Cancel);
    Raise(MainWindowEvent::mnuFile_Click);
    Window().mnuCustomDB->trigger(); // the user's click ticks the item as it chooses it
    harness.RunPasses(2);
    EXPECT_EQ(harness.Desktop.Questions().Log().back().Title, u"Load Custom Database");
    EXPECT_TRUE(Window().mnuOriginalDB->isChecked());
    EXPECT_FALSE(Window().mnuCustomDB->isChecked()) << "never both ticked";
    EXPECT_TRUE(harness.App->AnyWindowOpen());
    EXPECT_EQ(harness.ReadFile("DOrArure.dta"), working);

    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Ok);
    Raise(MainWindowEvent::mnuCustomDB_Click);
    // Confirmed: the program ends, the Custom bytes are now DOrArure.dta, and the former working
    // bytes are parked in RIzada.dta, open to the owner only.
    EXPECT_FALSE(harness.App->AnyWindowOpen());
    EXPECT_EQ(harness.ReadFile("DOrArure.dta"), custom);
    EXPECT_EQ(harness.ReadFile("RIzada.dta"), working);
    EXPECT_TRUE(Private(Path(QStringLiteral("RIzada.dta"))));

    // Back, after a restart: the Original database is parked.
    ASSERT_TRUE(harness.Start());
    Raise(MainWindowEvent::mnuFile_Click);
    EXPECT_EQ(Window().mnuCustomDB->text(), u"Using Custom database");
    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Ok);
    // Switching back returns the parked Original to the working file and puts the Custom bytes
    // back under RIdeviru.dta.
    Raise(MainWindowEvent::mnuOriginalDB_Click);
    EXPECT_FALSE(harness.App->AnyWindowOpen());
    EXPECT_EQ(harness.ReadFile("DOrArure.dta"), working);
    EXPECT_EQ(harness.ReadFile("RIdeviru.dta"), custom);
}

TEST_F(DatabaseFiles, NoSwitchLeavesTheSessionsShortFormsUnsavedBehind) {
    const QByteArray custom = FixtureDatabase(CustomLine(), {{"cq", "custom queue", ""}});
    Start(FixtureDatabase(OriginalLine(), Entries));
    harness.WriteFile("RIdeviru.dta", custom);
    StoreInMemory();
    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::No); // the save failed: give up
    {
        // The limit lasts only for this block: while it holds, the save needed before the switch
        // fails, and the second switch further down runs without it.
        const FileSizeLimit fullDisk(64);
        Raise(MainWindowEvent::mnuCustomDB_Click);
    }
    EXPECT_TRUE(LastMessage().contains(QLatin1String("could not be saved"))) << LastMessage().toStdString();
    EXPECT_TRUE(harness.App->AnyWindowOpen());
    // Neither file is touched: the switch does not go ahead while the session's short form is
    // unsaved.
    EXPECT_EQ(harness.ReadFile("DOrArure.dta"), working);
    EXPECT_EQ(harness.ReadFile("RIdeviru.dta"), custom);
    EXPECT_TRUE(harness.App->Database.FindShortForm(u"ky", u'k').Found()) << "the short form is kept";

    // Saved at last, the switch goes on with it in the parked database.
    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Ok);
    Raise(MainWindowEvent::mnuCustomDB_Click);
    EXPECT_FALSE(harness.App->AnyWindowOpen());
    EXPECT_EQ(harness.ReadFile("DOrArure.dta"), custom);
    // The parked Original holds "ky", so the session's short form was saved into the database it
    // was made in.
    EXPECT_TRUE(harness.ReadFile("RIzada.dta").contains("\r\nky\t"));
}

TEST_F(DatabaseFiles, ASwitchToAParkedFileThatWouldNotLoadIsRefused) {
    Start(FixtureDatabase(CustomLine(), Entries));
    // The null first value writes no file, so the first pass meets a missing RIzada.dta; the file
    // written on the second pass holds a settings line and no entries.
    for (const QByteArray& parked : {QByteArray(), QByteArray("-- settings only\r\n")}) {
        if (!parked.isEmpty()) {
            harness.WriteFile("RIzada.dta", parked);
        }
        harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Ok);
        Raise(MainWindowEvent::mnuOriginalDB_Click);
        EXPECT_TRUE(LastMessage().startsWith(u"The database was not changed")) << LastMessage().toStdString();
        EXPECT_TRUE(harness.App->AnyWindowOpen());
        EXPECT_EQ(harness.ReadFile("DOrArure.dta"), working);
        // RIdeviru.dta never appears, so the Custom working file is not parked when the switch is
        // refused.
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("RIdeviru.dta"))));
    }
}

// Field 10 off: no sentence capitals; field 14 bit 1: no activation by use (typing changes no
// file); field 16: every short form expands.
QByteArray TypingLine(const QByteArray& type = "--") {
    // With the default "--" the replace leaves the line as it was; "++" gives the settings line
    // that the working file has once a Custom database is switched in.
    return OriginalLine({{10, "0"}, {14, "2"}, {16, "90"}}).replace(" -- ", " " + type + " ");
}

TEST_F(DatabaseFiles, OriginalAndCustomTwiceEachWayKeepEveryDatabase) {
    const QByteArray original = FixtureDatabase(TypingLine(), Entries);
    Start(original);
    // ASSERT_TRUE inside a lambda leaves only the lambda, so a failed start does not end the test.
    const auto startAndShow = [&](bool customInUse) {
        ASSERT_TRUE(harness.Start());
        Raise(MainWindowEvent::mnuFile_Click);
        EXPECT_EQ(Window().mnuOriginalDB->text(),
                  customInUse ? u"Change to &Original database" : u"Using Original database");
        EXPECT_EQ(Window().mnuCustomDB->text(),
                  customInUse ? u"Using Custom database" : u"Change to &Custom database");
        EXPECT_EQ(Window().mnuCustomDB->isChecked(), customInUse);
        EXPECT_EQ(Window().mnuOriginalDB->isChecked(), !customInUse);
    };
    const auto switchTo = [&](bool custom) {
        harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Ok);
        Raise(custom ? MainWindowEvent::mnuCustomDB_Click : MainWindowEvent::mnuOriginalDB_Click);
        EXPECT_FALSE(harness.App->AnyWindowOpen()) << "a switch ends the program";
    };
    // Clears the editor first, so the returned text is only what these keys produced.
    const auto typed = [&](const char* keys) {
        harness.Desktop.Application(harness.Editor).SetText({});
        harness.Type(QString::fromLatin1(keys));
        return harness.EditorText();
    };
    const auto files = [&](const QByteArray& working, const QByteArray& parkedOriginal,
                           const QByteArray& parkedCustom) {
        EXPECT_EQ(harness.ReadFile("DOrArure.dta"), working);
        EXPECT_EQ(harness.ReadFile("RIzada.dta"), parkedOriginal);
        EXPECT_EQ(harness.ReadFile("RIdeviru.dta"), parkedCustom);
        for (const char* name : {"DOrArure.dta", "RIzada.dta", "RIdeviru.dta"}) {
            EXPECT_TRUE(Private(Path(QString::fromLatin1(name)))) << name;
        }
    };

    // A Custom database begins as an export of the one in use, into the program folder.
    harness.Desktop.Questions().AnswerSaveFile(Path(QStringLiteral("RIdeviru.dta")));
    Raise(MainWindowEvent::mnuExport_Click);
    ASSERT_EQ(harness.ReadFile("RIdeviru.dta"), original);
    const QByteArray custom = FixtureDatabase(TypingLine("++"), Entries);
    switchTo(true);
    // RIdeviru.dta still holds the exported copy with its "--" token: switching Custom in left
    // that file where it was.
    files(custom, original, original);

    startAndShow(true);
    // An export over the parked Original asks first; Cancel keeps it.
    harness.Desktop.Questions().AnswerSaveFile(Path(QStringLiteral("RIzada.dta")));
    // Cancel answers the overwrite question the export asks because the chosen file is RIzada.dta.
    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Cancel);
    Raise(MainWindowEvent::mnuExport_Click);
    EXPECT_TRUE(LastMessage().contains(u"holds your Original database")) << LastMessage().toStdString();
    EXPECT_EQ(harness.ReadFile("RIzada.dta"), original);
    harness.App->StoreShortForm(StoreMode::N, {}, QStringLiteral("cq"), QStringLiteral("custom queue"));
    EXPECT_EQ(typed("cq ab "), u"custom queue about ");
    switchTo(false); // the new short form is saved into the Custom database as it is parked
    // Letter c now has a real entry, so its "cz" filler, which stays in the file, has to be listed
    // for the expected bytes; the same goes for "oz" below.
    std::vector<FixtureEntry> customEntries = Entries;
    customEntries.push_back({"cq", "custom queue", ""});
    customEntries.push_back({"cz", "czure", ""});
    const QByteArray customWithCq = FixtureDatabase(TypingLine("++"), customEntries);
    files(original, original, customWithCq);

    startAndShow(false);
    // Back on Original, "cq" stays as typed: it went only into the Custom database.
    EXPECT_EQ(typed("cq ab "), u"cq about ");
    harness.App->StoreShortForm(StoreMode::N, {}, QStringLiteral("oq"), QStringLiteral("original queue"));
    switchTo(true);
    std::vector<FixtureEntry> originalEntries = Entries;
    originalEntries.push_back({"oq", "original queue", ""});
    originalEntries.push_back({"oz", "ozure", ""});
    const QByteArray originalWithOq = FixtureDatabase(TypingLine(), originalEntries);
    files(customWithCq, originalWithOq, customWithCq);

    startAndShow(true);
    EXPECT_EQ(typed("cq oq "), u"custom queue oq ");
    switchTo(false);
    files(originalWithOq, originalWithOq, customWithCq);

    startAndShow(false);
    EXPECT_EQ(typed("cq oq "), u"cq original queue ");
    // After closing, the files are still as the last switch left them.
    harness.CloseMainWindow();
    files(originalWithOq, originalWithOq, customWithCq);
}

class CustomLists : public DatabaseFiles {
protected:
    // Runs a list through the menu item; gives the report shown.
    QString Run(bool adding, const QByteArray& list) {
        // Writes list.clt afresh each time and queues it as the open dialog's answer.
        harness.Desktop.Questions().AnswerOpenFile(OutsideFile(QStringLiteral("list.clt"), list));
        Raise(adding ? MainWindowEvent::mnuCustListAdd_Click : MainWindowEvent::mnuCustListRemove_Click);
        return Window().DisplayText();
    }
    QString Group(char16_t letter) { return harness.App->Database.Group(QChar(letter)); }
};

// The "AddedWX" header: a new short form is stored with the "°" marker, a matching entry is
// activated, and lines that could not be used are listed back with their counts.
TEST_F(CustomLists, AListAddsItsShortFormsAndTellsWhatItDid) {
    Start(FixtureDatabase(OriginalLine(), Entries));
    const QString report = Run(true, "AddedWX my words\r\n"
                                     "cu\tsee you\r\n"
                                     "ab\tabout\r\n"
                                     "gd\tgood\r\n"
                                     "abt\tabout it\r\n"
                                     "x1\tbad\r\n");
    EXPECT_EQ(harness.Desktop.Questions().Log().back().FileRequest.Title, u"Choose a Custom List to Add");
    EXPECT_EQ(report, u"Short  forms added: 1\r\n"
                      u"Previously added: 1\r\n"
                      u"S. forms not added: 3:\r\n"
                      u"gd\tgood\r\nabt\tabout it\r\nx1\tbad\r\n"
                      u"\r\nSh. forms activated: 1:\r\n"
                      u"ab\tabout\r\n");
    // "cu" does not begin "see you", so it is stored as itself, two 0xA1 for its two letters, the
    // expansion and the "°" marker.
    EXPECT_TRUE(Group(u'c').contains(u"\r\ncu\tcu\u00a1\u00a1see you\u00b0"));
    // "ab" gains the "·" marker, which is what the report counts as activated.
    EXPECT_TRUE(Group(u'a').contains(u"\r\nab\tabout\u00b7\r\n"));
    EXPECT_TRUE(harness.App->Database.DatabaseChanged);

    // The list's kinds: a plain header activates, "UnactivatedWX" stores plain.
    Run(true, "My list\r\nqa\tquite a lot\r\nqb\tquite big\r\n");
    Run(true, "UnactivatedWX\r\nqc\tquite clear\r\n");
    // The filler "qz qzure" stays after letter q gets real entries, and "qc" carries no marker.
    EXPECT_EQ(Group(u'q'), u"\r\nqa\tqa\u00a1\u00a1quite a lot\u00b7\r\nqb\tqb\u00a1\u00a1quite big\u00b7"
                           u"\r\nqc\tqc\u00a1\u00a1quite clear\r\nqz\tqzure");
}

TEST_F(CustomLists, ARemovalTellsWhatItLeftAndWhy) {
    Start(FixtureDatabase(OriginalLine(), Entries));
    Run(true, "My list\r\nqa\tquite a lot\r\nqb\tquite big\r\n");
    // "qa" matches and goes; "qb" has another expansion here, "zzq" is absent and "x1" is among
    // those not removed.
    const QString report = Run(false, "My list\r\n"
                                      "qa\tquite a lot\r\n"
                                      "qb\tsomething else\r\n"
                                      "zzq\tnot there\r\n"
                                      "x1\tbad\r\n");
    EXPECT_EQ(harness.Desktop.Questions().Log().back().FileRequest.Title, u"Choose a Custom List to Remove");
    EXPECT_EQ(report, u"Short   forms  removed: 1\r\n"
                      u"SF not there to remove: 1\r\n"
                      u"Sh. forms not removed: 2:\r\n"
                      u"qb\tsomething else\r\nx1\tbad\r\n");
    EXPECT_FALSE(Group(u'q').contains(u"\r\nqa\t"));

    // The last short form of a letter is not removed, and is not counted as removed.
    const QString refused = Run(false, "UnactivatedWX\r\nqb\tquite big\r\nqz\tqzure\r\n");
    EXPECT_EQ(refused, u"Short   forms  removed: 1\r\nSh. forms not removed: 1:\r\nqz\tqzure\r\n");
    EXPECT_TRUE(LastMessage().startsWith(u"You can't delete the last short form in a letter group."));
    EXPECT_EQ(Group(u'q'), u"\r\nqz\tqzure");
}

TEST_F(CustomLists, RemovingAListPutsBackWhatItsAdditionReplacedEvenAfterARestart) {
    std::vector<FixtureEntry> entries = Entries;
    entries.push_back({"mtg", "meeting", ""});
    entries.push_back({"mtge", "mortgage", ""});
    const QByteArray shipped = FixtureDatabase(TypingLine(), entries);
    Start(shipped);
    // "mtg" replaces "meeting", "ab" matches and is activated, and "mq" is new.
    const QString list = QStringLiteral("My list\r\nmtg\tmortgage\r\nab\tabout\r\nmq\tmarquee\r\n");
    EXPECT_EQ(Run(true, list.toUtf8()), u"Short  forms added: 1\r\n"
                                        u"Sh. forms replaced (removing the list puts them back): 1:\r\n"
                                        u"mtg\tmortgage   replaces: meeting\r\n"
                                        u"\r\nSh. forms activated: 1:\r\n"
                                        u"ab\tabout\r\n");
    // Three letters in "mtg" give three 0xA1 before the new expansion, and the plain header adds
    // the "·" marker after it.
    EXPECT_TRUE(Group(u'm').contains(u"\r\nmtg\tmtg\u00a1\u00a1\u00a1mortgage\u00b7\r\n"));
    EXPECT_TRUE(Private(Path(QStringLiteral("DOrArure.lists"))));
    harness.CloseMainWindow(); // saved, and started again
    // Compared as raw bytes: in the saved file 0xA1 and 0xB7 are one byte each.
    EXPECT_TRUE(harness.ReadFile("DOrArure.dta").contains("\r\nmtg\tmtg\xa1\xa1\xa1mortgage\xb7\r\n"));
    ASSERT_TRUE(harness.Start());

    // After the restart, "mq" goes, "mtg" gets "meeting" back and "ab" loses its marker; the last
    // two are listed as put back.
    EXPECT_EQ(Run(false, list.toUtf8()), u"Short forms removed: 1\r\n"
                                         u"Sh. forms put back as before the list: 2:\r\n"
                                         u"mtg\tmeeting\r\nab\tabout\r\n\r\n");
    harness.CloseMainWindow();
    EXPECT_EQ(harness.ReadFile("DOrArure.dta"), shipped) << "every entry as it was before the list";
    ASSERT_TRUE(harness.Start());
    harness.Type(QStringLiteral("mtg mq ab "));
    // "mq" no longer expands, and "mtg" gives its old expansion again.
    EXPECT_EQ(harness.EditorText(), u"meeting mq about ");
    harness.CloseMainWindow();
}

TEST_F(CustomLists, AListWithoutMarkerTakesOutOnlyWhatItPutIn) {
    std::vector<FixtureEntry> entries = Entries;
    entries.push_back({"mtg", "meeting", ""});
    entries.push_back({"mtge", "mortgage", "\u00b7"});
    const QByteArray shipped = FixtureDatabase(TypingLine(), entries);
    Start(shipped);
    // Nothing is counted as added, because "mtg" already existed and counts as replaced.
    EXPECT_EQ(Run(true, "UnactivatedWX\r\nmtg\tmortgage\r\n"),
              u"Short  forms added: 0\r\n"
              u"Sh. forms replaced (removing the list puts them back): 1:\r\n"
              u"mtg\tmortgage   replaces: meeting\r\n\r\n");
    // A second list over the same short form is undone first, then the first one.
    Run(true, "UnactivatedWX\r\nmtg\tmontage\r\n");
    EXPECT_EQ(Run(false, "UnactivatedWX\r\nmtg\tmortgage\r\nmtge\tmortuary\r\n"),
              u"Short   forms  removed: 0\r\nSh. forms not removed: 2:\r\n"
              u"mtg\tmortgage\r\nmtge\tmortuary\r\n")
        << "neither entry holds the list's expansion";
    // Undoing the second list restores the first list's "mortgage", with no marker since that list
    // was "UnactivatedWX".
    Run(false, "UnactivatedWX\r\nmtg\tmontage\r\n");
    EXPECT_TRUE(Group(u'm').contains(u"\r\nmtg\tmtg\u00a1\u00a1\u00a1mortgage\r\n"));
    Run(false, "UnactivatedWX\r\nmtg\tmortgage\r\n");
    // An added list's own entries go with it; the user's own added entry stays.
    const QByteArray added = "AddedWX\r\nmq\tmarquee\r\ngd\tgood\r\n";
    Run(true, added);
    // "gd" was in the database before the list with its own marker, so only "mq" is removed.
    EXPECT_EQ(Run(false, added), u"Short   forms  removed: 1\r\nSh. forms not removed: 1:\r\ngd\tgood\r\n");
    harness.CloseMainWindow();
    // The file matches shipped again: every list of this test was undone.
    EXPECT_EQ(harness.ReadFile("DOrArure.dta"), shipped);
}

TEST_F(CustomLists, ALineWithoutATabStopsTheRunWithAReport) {
    Start(FixtureDatabase(OriginalLine(), Entries));
    const QString report = Run(true, "AddedWX\r\nka\tkangaroo\r\nno tab here\r\nkb\tkoala bear\r\n");
    EXPECT_EQ(report,
              u"Short  forms added: 1\r\n\r\n"
              u"The list stopped at its line 3, which has no Tab between a short form and its expansion:\r\n"
              u"no tab here\r\n"
              u"The lines before it were done; those after it were not.");
    EXPECT_TRUE(Group(u'k').contains(u"\r\nka\t"));
    EXPECT_FALSE(Group(u'k').contains(u"\r\nkb\t"));

    // Empty lines at the end, and lines ended as on Linux, are no fault.
    EXPECT_EQ(Run(true, "AddedWX\nkc\tkitchen\n\n"), u"Short  forms added: 1\r\n");
    // A header ended by CRLF with nothing after it adds nothing and raises no complaint.
    EXPECT_EQ(Run(true, "AddedWX\r\n"), u"Short  forms added: 0\r\n");
}

TEST_F(CustomLists, AnUnreadableListIsToldAndACancelledDialogDoesNothing) {
    Start(FixtureDatabase(OriginalLine(), Entries));
    Window().ShowInDisplay(QStringLiteral("before"));
    // No answer is queued for the open dialog, so it comes back cancelled and the display keeps
    // "before".
    Raise(MainWindowEvent::mnuCustListAdd_Click); // the dialog cancelled
    EXPECT_EQ(Window().DisplayText(), u"before");
    harness.Desktop.Questions().AnswerOpenFile(outside.filePath(QStringLiteral("missing.clt")));
    Raise(MainWindowEvent::mnuCustListAdd_Click);
    EXPECT_EQ(Window().DisplayText(), u"List not found");
    EXPECT_EQ(LastMessage(), u"Custom List not found.");

    // A file of one line holds no short form, and the display says so instead of "Adding...".
    harness.Desktop.Questions().AnswerOpenFile(OutsideFile(QStringLiteral("header.clt"), "Header only"));
    // Unlike "AddedWX\r\n" above, "Header only" has no line end at all, and it gets a message of
    // its own.
    Raise(MainWindowEvent::mnuCustListAdd_Click);
    EXPECT_EQ(Window().DisplayText(), u"The list holds no line after its first: nothing was done.");
}

} // namespace
