// The short-form editor of the real program on a real X server, as the README tells it: the user types
// a new word in another application, opens the editor with F12, types its expansion, saves, and the
// next word end there shows the expansion; the database file holds it and the letter button lists it.
// The controls are found and pressed over the accessibility bus, by the names the user reads.

#include "AccessibleProgramFixture.h"
#include "WaitFor.h"

#include <QFile>

#include <X11/keysym.h>

namespace x11test {
namespace {

class ShortFormEditorEndToEndTest : public AccessibleProgramFixture {
protected:
    // Waits until the control's text reads `text`; gives what it read last.
    QString WaitForText(const Accessible& control, const QString& text) {
        QString read;
        WaitFor(
            [&] {
                read = tree_->Text(control).value_or(QString()).replace(u'\r', QString());
                return read == text;
            },
            Pump(), TypingTimeoutMs);
        return read;
    }
};

TEST_F(ShortFormEditorEndToEndTest, ANewShortFormSavedFromF12ExpandsInTheApplication) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    user_->Type(QStringLiteral("Send it to zqv"));
    ExpectTargetText(QStringLiteral("Send it to zqv"));

    user_->Tap(XK_F12);
    ASSERT_TRUE(tree_->WaitUntilShowing(AccessibleRole::Dialog, QStringLiteral("Edit, Add or Delete")))
        << "F12 did not open the editor";
    const auto shortForm = tree_->WaitUntilShowing(AccessibleRole::Text, QStringLiteral("Short form:"));
    const auto expansion = tree_->WaitUntilShowing(AccessibleRole::Text, QStringLiteral("Expand to:"));
    ASSERT_TRUE(shortForm && expansion);
    EXPECT_EQ(WaitForText(*shortForm, QStringLiteral("zqv")).toStdString(), "zqv");
    // A new short form: the expansion box is empty and has the focus, so the user just types.
    EXPECT_EQ(tree_->Text(*expansion).value_or(QStringLiteral("?")).toStdString(), "");
    user_->Type(QStringLiteral("5 Oak Lane"));
    ASSERT_EQ(WaitForText(*expansion, QStringLiteral("5 Oak Lane")).toStdString(), "5 Oak Lane");
    EXPECT_EQ(target_->State().Text.toStdString(), "Send it to zqv")
        << "nothing typed in the editor reaches the application";

    const auto save = tree_->Find(AccessibleRole::PushButton, QStringLiteral("Save & Exit Edit"));
    ASSERT_TRUE(save);
    ASSERT_TRUE(tree_->DoAction(*save, QStringLiteral("Press")));
    ASSERT_TRUE(target_->WaitUntilActive()) << "the focus did not come back to the application";

    // Saved at once: the database file holds it, marked as the user's own.
    QFile database(folder_.filePath(QStringLiteral("DOrArure.dta")));
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    EXPECT_TRUE(database.readAll().contains("\r\nzqv\tzqv\xA1\xA1\xA1\x35 Oak Lane\xB0\r\n"));

    // The next word end replaces the typed word by the expansion.
    user_->Type(QStringLiteral(" "));
    ExpectTargetText(QStringLiteral("Send it to 5 Oak Lane "));
    user_->Type(QStringLiteral("or zqv."));
    ExpectTargetText(QStringLiteral("Send it to 5 Oak Lane or 5 Oak Lane."));

    // The letter button lists it, marked as the user's own.
    const auto letter = tree_->Find(AccessibleRole::PushButton, QStringLiteral("z"));
    ASSERT_TRUE(letter);
    ASSERT_TRUE(tree_->DoAction(*letter, QStringLiteral("Press")));
    const auto display = tree_->Find(AccessibleRole::Text, QStringLiteral("Display box"));
    ASSERT_TRUE(display);
    QString shown;
    WaitFor(
        [&] {
            shown = tree_->Text(*display).value_or(QString());
            return shown.contains(QStringLiteral("zqv\t5 Oak Lane\u00b0"));
        },
        Pump(), TypingTimeoutMs);
    EXPECT_TRUE(shown.contains(QStringLiteral("zqv\t5 Oak Lane\u00b0"))) << shown.left(300).toStdString();
}

} // namespace
} // namespace x11test
