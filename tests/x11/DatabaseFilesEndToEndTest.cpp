// The File menu's database flows on a real X server, followed as the manual tells them: a custom list
// added and removed again, and a Custom database started by an export and switched to and from twice
// each way. The menus, dialogs and buttons are found by the names the user reads; the user types into
// another application in between, and the program's files are checked after every step.

#include "AccessibleProgramFixture.h"
#include "WaitFor.h"

#include <QFile>

#include <X11/keysym.h>

namespace x11test {
namespace {

class DatabaseFilesEndToEndTest : public AccessibleProgramFixture {
protected:
    QString Path(const QString& name) const { return folder_.filePath(name); }

    QByteArray Read(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens the File menu, as the user's click on "File" does, and chooses an item of it. The menu
    // is closed before the item acts, so that the dialog the item opens gets the keys. The item's
    // answer comes only once that dialog is closed: the test does not wait for it.
    void Choose(const QString& item) {
        const auto file = tree_->Find(AccessibleRole::MenuItem, QStringLiteral("File"));
        ASSERT_TRUE(file);
        ASSERT_TRUE(tree_->DoAction(*file, QStringLiteral("ShowMenu")));
        std::optional<Accessible> choice;
        const bool found = WaitFor(
            [&] {
                choice = tree_->Find(AccessibleRole::MenuItem, item);
                return choice.has_value();
            },
            Pump());
        tree_->DoAction(*file, QStringLiteral("ShowMenu")); // closes it again
        ASSERT_TRUE(found) << item.toStdString() << " is not in the File menu";
        ASSERT_TRUE(tree_->StartAction(*choice, QStringLiteral("Press"))) << item.toStdString();
    }

    // The dialog or message box of that title, once it shows.
    std::optional<Accessible> WaitForBox(const QString& title) {
        std::optional<Accessible> box;
        WaitFor(
            [&] {
                box = tree_->Find(AccessibleRole::Dialog, title);
                if (!box)
                    box = tree_->Find(AccessibleRole::Alert, title);
                return box && tree_->Showing(*box);
            },
            Pump());
        return box;
    }

    // Whether the File menu names this item (its captions are set as it opens).
    bool FileMenuShows(const QString& item) {
        const auto file = tree_->Find(AccessibleRole::MenuItem, QStringLiteral("File"));
        if (!file || !tree_->DoAction(*file, QStringLiteral("ShowMenu")))
            return false;
        const bool shown =
            WaitFor([&] { return tree_->Find(AccessibleRole::MenuItem, item).has_value(); }, Pump(), 3000);
        tree_->DoAction(*file, QStringLiteral("ShowMenu")); // closes it again
        return shown;
    }

    // In the file dialog of that title, the user types the file's full path and presses Enter (once
    // more when the first only took the file name box's completion).
    void AnswerFileDialog(const QString& title, const QString& path) {
        const auto dialog = WaitForBox(title);
        ASSERT_TRUE(dialog) << "no dialog \"" << title.toStdString() << "\"";
        const auto name = tree_->FindWithin(*dialog, AccessibleRole::Text, QStringLiteral("File name:"));
        ASSERT_TRUE(name) << "the dialog has no file name box";
        // The dialog may take the keyboard a moment after it shows: a person who sees the first key
        // missing selects the box's text and types the name again.
        const auto typed = [&] { return tree_->Text(*name).value_or(QString()) == path; };
        user_->Type(path);
        if (!WaitFor(typed, Pump(), 3000)) {
            user_->TapWithControl(XK_a);
            user_->Type(path);
        }
        ASSERT_TRUE(WaitFor(typed, Pump()))
            << "the file name box shows \"" << tree_->Text(*name).value_or(QString()).toStdString() << "\"";
        const auto closed = [&] {
            const auto box = tree_->Find(AccessibleRole::Dialog, title);
            return !box || !tree_->Showing(*box);
        };
        user_->Tap(XK_Return);
        if (!WaitFor(closed, Pump(), 3000))
            user_->Tap(XK_Return);
        ASSERT_TRUE(WaitFor(closed, Pump())) << "the dialog stayed";
    }

    // In the message box of that title, the user clicks OK.
    void ClickOk(const QString& title) {
        const auto box = WaitForBox(title);
        ASSERT_TRUE(box) << "no box \"" << title.toStdString() << "\"";
        const auto ok = tree_->FindWithin(*box, AccessibleRole::PushButton, QStringLiteral("OK"));
        ASSERT_TRUE(ok);
        tree_->StartAction(*ok, QStringLiteral("Press"));
    }

    // What the display box shows, once it holds `part`.
    QString DisplayShowing(const QString& part) {
        const auto display = tree_->Find(AccessibleRole::Text, QStringLiteral("Display box"));
        if (!display)
            return {};
        QString shown;
        WaitFor(
            [&] {
                shown = tree_->Text(*display).value_or(QString());
                return shown.contains(part);
            },
            Pump(), TypingTimeoutMs);
        return shown;
    }

    // The user clicks into the application, goes to the end of its text and types; the application
    // then shows `shows` after what it showed.
    void TypeInApplication(const QString& text, const QString& shows) {
        const QRect editor = target_->State().Editor;
        user_->ClickAt(editor.left() + 2, editor.top() + 8);
        ASSERT_TRUE(target_->WaitUntilActive()) << "the application did not get the focus";
        user_->TapWithControl(XK_End);
        user_->Type(text);
        expected_ += shows;
        ExpectTargetText(expected_);
    }

    // The program ends after a switch; the user starts it again and it shows which database is used.
    void RestartExpecting(const QString& inUse) {
        ASSERT_TRUE(program_->WaitForExit()) << "the program did not end after the switch";
        tree_.reset();
        program_.reset();
        ASSERT_NO_FATAL_FAILURE(StartProgram());
        EXPECT_TRUE(FileMenuShows(inUse)) << inUse.toStdString();
    }

    QString expected_;
};

TEST_F(DatabaseFilesEndToEndTest, ACustomListAndTheCustomDatabaseComeAndGoAsTheManualSays) {
    // Short forms are not activated by their use, so that typing changes no file, and get no sentence
    // capitals.
    ASSERT_TRUE(ReplaceSettingsField(Path(QStringLiteral("DOrArure.dta")), 14, "2"));
    ASSERT_TRUE(ReplaceSettingsField(Path(QStringLiteral("DOrArure.dta")), 10, "0"));
    const QByteArray original = Read(QStringLiteral("DOrArure.dta"));
    ASSERT_TRUE(original.contains("\r\nmtg\tmtg\xa1\xa1\xa1meeting\r\n"));
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString list = home.filePath(QStringLiteral("mortgages.clt"));
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Mortgage words\r\nmtg\tmortgage\r\n");
    }
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    ASSERT_NO_FATAL_FAILURE(TypeInApplication(QStringLiteral("the mtg "), QStringLiteral("the meeting ")));

    // "File → Add Custom List": the report tells the replaced short form as replaced.
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Add Custom List")));
    ASSERT_NO_FATAL_FAILURE(AnswerFileDialog(QStringLiteral("Choose a Custom List to Add"), list));
    const QString added = DisplayShowing(QStringLiteral("mtg\tmortgage   replaces: meeting"));
    EXPECT_TRUE(added.contains(QStringLiteral("Sh. forms replaced"))) << added.toStdString();
    EXPECT_FALSE(added.contains(QStringLiteral("activated"))) << added.toStdString();
    ASSERT_NO_FATAL_FAILURE(TypeInApplication(QStringLiteral("the mtg "), QStringLiteral("the mortgage ")));

    // "Remove Custom List" puts the shipped short form back.
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Remove Custom List")));
    ASSERT_NO_FATAL_FAILURE(AnswerFileDialog(QStringLiteral("Choose a Custom List to Remove"), list));
    const QString removed = DisplayShowing(QStringLiteral("mtg\tmeeting"));
    EXPECT_TRUE(removed.contains(QStringLiteral("put back"))) << removed.toStdString();
    ASSERT_NO_FATAL_FAILURE(TypeInApplication(QStringLiteral("a mtg "), QStringLiteral("a meeting ")));

    // "To start a Custom database, choose File → Export database and save it as RIdeviru.dta in the
    // Zadeduza folder, then choose File → Change to Custom database and click OK".
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Export database")));
    ASSERT_NO_FATAL_FAILURE(
        AnswerFileDialog(QStringLiteral("Choose a folder to save to"), Path(QStringLiteral("RIdeviru.dta"))));
    ASSERT_TRUE(WaitFor([&] { return Read(QStringLiteral("RIdeviru.dta")) == original; }, Pump()))
        << "the export is not the database as it was before the list";
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Change to Custom database")));
    ASSERT_NO_FATAL_FAILURE(ClickOk(QStringLiteral("Load Custom Database")));
    ASSERT_NO_FATAL_FAILURE(RestartExpecting(QStringLiteral("Using Custom database")));
    const QByteArray custom = QByteArray(original).replace(" -- 00 ", " ++ 00 ");
    EXPECT_EQ(Read(QStringLiteral("DOrArure.dta")), custom);
    EXPECT_EQ(Read(QStringLiteral("RIzada.dta")), original);
    EXPECT_EQ(Read(QStringLiteral("RIdeviru.dta")), original);

    // The Custom database gets a short form of its own, from a list of added ones.
    const QString own = home.filePath(QStringLiteral("own.clt"));
    {
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("AddedWX\r\nzqc\tcustom queue\r\n");
    }
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Add Custom List")));
    ASSERT_NO_FATAL_FAILURE(AnswerFileDialog(QStringLiteral("Choose a Custom List to Add"), own));
    DisplayShowing(QStringLiteral("Short  forms added: 1"));
    ASSERT_NO_FATAL_FAILURE(
        TypeInApplication(QStringLiteral("zqc mtg "), QStringLiteral("custom queue meeting ")));

    // Back to the Original, to the Custom and to the Original again: each keeps its own short forms.
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Change to Original database")));
    ASSERT_NO_FATAL_FAILURE(ClickOk(QStringLiteral("Load Original Database")));
    ASSERT_NO_FATAL_FAILURE(RestartExpecting(QStringLiteral("Using Original database")));
    const QByteArray customWithZqc = Read(QStringLiteral("RIdeviru.dta"));
    EXPECT_TRUE(customWithZqc.startsWith(custom.left(custom.indexOf('\r'))));
    EXPECT_TRUE(customWithZqc.contains("\r\nzqc\tzqc\xa1\xa1\xa1"
                                       "custom queue\xb0\r\n"));
    EXPECT_EQ(Read(QStringLiteral("DOrArure.dta")), original);
    EXPECT_EQ(Read(QStringLiteral("RIzada.dta")), original);
    ASSERT_NO_FATAL_FAILURE(TypeInApplication(QStringLiteral("zqc mtg "), QStringLiteral("zqc meeting ")));

    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Change to Custom database")));
    ASSERT_NO_FATAL_FAILURE(ClickOk(QStringLiteral("Load Custom Database")));
    ASSERT_NO_FATAL_FAILURE(RestartExpecting(QStringLiteral("Using Custom database")));
    EXPECT_EQ(Read(QStringLiteral("DOrArure.dta")), customWithZqc);
    EXPECT_EQ(Read(QStringLiteral("RIzada.dta")), original);
    EXPECT_EQ(Read(QStringLiteral("RIdeviru.dta")), customWithZqc);
    ASSERT_NO_FATAL_FAILURE(TypeInApplication(QStringLiteral("zqc "), QStringLiteral("custom queue ")));

    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Change to Original database")));
    ASSERT_NO_FATAL_FAILURE(ClickOk(QStringLiteral("Load Original Database")));
    ASSERT_NO_FATAL_FAILURE(RestartExpecting(QStringLiteral("Using Original database")));
    EXPECT_EQ(Read(QStringLiteral("DOrArure.dta")), original);
    EXPECT_EQ(Read(QStringLiteral("RIzada.dta")), original);
    EXPECT_EQ(Read(QStringLiteral("RIdeviru.dta")), customWithZqc);
    ASSERT_NO_FATAL_FAILURE(TypeInApplication(QStringLiteral("zqc "), QStringLiteral("zqc ")));
}

} // namespace
} // namespace x11test
