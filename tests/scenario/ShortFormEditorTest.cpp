// The short-form editor as the user meets it: F12 after a word typed in an application, the boxes,
// the check boxes, saving, deleting, and the word replaced at the next word end.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "platform/TextCodec.h"
#include "platform/VirtualKeys.h"
#include "shortforms/frmEdit.h"
#include "ui/MainWindowEvent.h"
#include "ui/frmZarozuv.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const std::vector<FixtureEntry> Entries = {
    {"ab", "about", ""}, {"abt", "about", ""},  {"frm", "from", "·"},
    {"gd", "good", "°"}, {"gdn", "garden", ""},
};

class ShortFormEditor : public ::testing::Test {
protected:
    void SetUp() override {
        // No sentence capitals (field 10), level 9: every short form expands; the display in place is
        // off (field 19 bit 1).
        harness.WriteFile("DOrArure.dta",
                          FixtureDatabase(FixtureSettingsLine({{10, "0"}, {16, "90"}, {19, "2"}}), Entries));
        ASSERT_TRUE(harness.Start());
    }

    frmEdit& Editor() { return harness.App->Editor(); }
    using Step = std::function<void()>;
    // While the editor is open the program waits in its suspended mode, so what the user does in the
    // editor comes on the clock, a step every 100 ms: `open` opens it, the steps follow, and the
    // editor is closed after the last one if they left it open.
    void WhileEditorOpen(const Step& open, const std::vector<Step>& steps) {
        SimDesktop& desktop = harness.Desktop;
        int at = 0;
        for (const Step& step : steps) {
            desktop.Clock().After(at += 100, step);
        }
        desktop.Clock().After(at + 100, [this] {
            if (Editor().EditorOpen()) {
                Editor().close();
            }
        });
        open();
        harness.RunPasses();
    }
    // The user presses F12 in the application and lets it go some 60 ms later.
    void PressF12() {
        SimDesktop& desktop = harness.Desktop;
        desktop.Press(Vk::F12);
        desktop.Clock().After(60, [&desktop] { desktop.Release(Vk::F12); });
        harness.RunPasses(1);
    }
    void OpenFromMenu() { harness.App->MainWindow().Events().Raise(MainWindowEvent::mnuAddSF_Click); }
    // The user types into a box of the editor: what was selected is replaced.
    void TypeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->insert(text);
    }
    // The user types where the editor's focus is, without clicking first: into the box that has it.
    void TypeWhereTheFocusIs(const QString& text) {
        auto* box = qobject_cast<QLineEdit*>(Editor().focusWidget());
        ASSERT_NE(box, nullptr) << "no box has the focus";
        box->insert(text);
    }
    void Click(QAbstractButton* button) { button->click(); }
    // The program's own presses of a key since the key log's entry `from`.
    int ProgramPresses(std::size_t from, int virtualKey = 0) {
        const auto& log = harness.Desktop.KeyLog();
        int presses = 0;
        for (std::size_t i = from; i < log.size(); ++i) {
            presses +=
                log[i].Synthetic && !log[i].KeyUp && (virtualKey == 0 || log[i].VirtualKey == virtualKey);
        }
        return presses;
    }
    QString DatabaseText() { return TextCodec::Decode(harness.ReadFile("DOrArure.dta")); }

    ProgramHarness harness;
};

// As the README tells it: F12 opens the editor on the word just typed; "type its expansion, save, and
// at your next space or punctuation the word is replaced by it".
TEST_F(ShortFormEditor, ANewShortFormSavedFromF12ReplacesTheWordJustTypedAtTheNextWordEnd) {
    const struct {
        const char* shortForm;
        const char* expansion;
        const char* wordEnd;
        const char* stored;
    } cases[] = {
        // The first letter stays when the expansion begins with it.
        {"gm", "good morning", " ", "gm\tgm\u00a1\u00a1good morning\u00b0"},
        // A capital is typed whole.
        {"gn", "Good night", ",", "gn\tgn\u00a1\u00a1Good night\u00b0"},
        // An expansion that does not begin with the short form.
        {"qqaddr", "5 Oak Lane", " ", "qqaddr\tqqaddr\u00a1\u00a1\u00a1\u00a1\u00a1\u00a15 Oak Lane\u00b0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expansion);
        const QString shortForm = QString::fromLatin1(c.shortForm);
        const QString expansion = QString::fromUtf8(c.expansion);
        harness.Desktop.Application(harness.Editor).SetText({});
        harness.Type(shortForm);
        WhileEditorOpen([this] { PressF12(); },
                        {[&] {
                             ASSERT_TRUE(Editor().isVisible());
                             EXPECT_FALSE(harness.App->ExpanderRunning) << "the expander pauses meanwhile";
                             EXPECT_EQ(Editor().txtShFm->text(), shortForm);
                             // A new short form: the expansion box waits empty, with the focus; Added
                             // is ticked.
                             EXPECT_EQ(Editor().txtExpTo->text(), u"");
                             EXPECT_EQ(Editor().focusWidget(), Editor().txtExpTo);
                             EXPECT_TRUE(Editor().chkAdded->isChecked());
                             EXPECT_TRUE(harness.Desktop.IsOwnWindow(harness.Desktop.Foreground()))
                                 << "the editor has the focus";
                         },
                         [&] {
                             TypeWhereTheFocusIs(expansion);
                             Click(Editor().cmdExitSave);
                         }});
        EXPECT_FALSE(Editor().isVisible());
        EXPECT_TRUE(harness.App->ExpanderRunning);
        EXPECT_EQ(harness.Desktop.Foreground(), harness.Editor) << "the focus is back in the application";
        EXPECT_EQ(harness.EditorText(), shortForm) << "nothing is typed before the word end";
        EXPECT_TRUE(DatabaseText().contains(QStringLiteral("\r\n") + QString::fromUtf8(c.stored) +
                                            QStringLiteral("\r\n")));

        const QString wordEnd = QString::fromLatin1(c.wordEnd);
        harness.Type(wordEnd);
        EXPECT_EQ(harness.EditorText(), expansion + wordEnd);
        harness.Type(QStringLiteral(" ") + shortForm + u' ');
        EXPECT_EQ(harness.EditorText(), expansion + wordEnd + u' ' + expansion + u' ')
            << "the new short form expands";
    }
}

TEST_F(ShortFormEditor, AShortFormEditedRightAfterItWasTypedReplacesItsPendingExpansion) {
    harness.Type(QStringLiteral("ab"));
    WhileEditorOpen([this] { PressF12(); }, {[&] {
                        EXPECT_EQ(Editor().txtExpTo->text(), u"about");
                        EXPECT_EQ(Editor().txtExpTo->selectedText(), u"about")
                            << "what the user types replaces the expansion";
                        TypeInto(Editor().txtExpTo, QStringLiteral("abbey road"));
                        EXPECT_TRUE(Editor().chkAdded->isChecked())
                            << "a changed expansion is the user's own";
                        Click(Editor().cmdExitSave);
                    }});
    harness.Type(QStringLiteral(" "));
    EXPECT_EQ(harness.EditorText(), u"abbey road ");
}

TEST_F(ShortFormEditor, AnEntryIsEditedMarkedAndDeleted) {
    const struct {
        const char* shortForm;
        const char* expansion;
        bool activated;
        bool added;
    } lookups[] = {
        {"frm", "from", true, false},   {"gd", "good", false, true},
        {"abt", "about", false, false}, {"AB", "about", false, false}, // looked up in lower case
        {"xq", "", false, false},
    };
    std::vector<Step> steps;
    steps.push_back([&] {
        ASSERT_TRUE(Editor().isVisible());
        EXPECT_EQ(Editor().txtShFm->text(), u"");
        // Looked up as the short form is typed, with its marker shown in the check boxes.
        for (const auto& lookup : lookups) {
            SCOPED_TRACE(lookup.shortForm);
            Editor().txtShFm->setText(QString::fromLatin1(lookup.shortForm));
            EXPECT_EQ(Editor().txtExpTo->text(), QString::fromLatin1(lookup.expansion));
            EXPECT_EQ(Editor().chkActivated->isChecked(), lookup.activated);
            EXPECT_EQ(Editor().chkAdded->isChecked(), lookup.added);
        }
    });
    steps.push_back([&] {
        // Changed and kept with Save & Keep Editing: in memory, the boxes emptied for the next one.
        Editor().txtShFm->setText(QStringLiteral("abt"));
        Editor().txtExpTo->setFocus();
        Editor().txtExpTo->selectAll();
        TypeInto(Editor().txtExpTo, QStringLiteral("abouts"));
        Click(Editor().cmdRepeatNoSave);
        EXPECT_EQ(Editor().txtShFm->text(), u"");
        EXPECT_TRUE(
            harness.App->Database.Group(u'a').contains(u"\r\nabt\tabt\u00a1\u00a1\u00a1abouts\u00b0"));
        EXPECT_FALSE(DatabaseText().contains(u"abouts")) << "kept in memory until saved";
    });
    steps.push_back([&] {
        // Activated by hand: the Added mark goes.
        Editor().txtShFm->setText(QStringLiteral("abt"));
        EXPECT_TRUE(Editor().chkAdded->isChecked());
        Editor().chkActivated->click();
        EXPECT_FALSE(Editor().chkAdded->isChecked());
        Click(Editor().cmdRepeatNoSave);
        EXPECT_TRUE(
            harness.App->Database.Group(u'a').contains(u"\r\nabt\tabt\u00a1\u00a1\u00a1abouts\u00b7"));
    });
    steps.push_back([&] {
        // Deleted after the question: written at once.
        Editor().txtShFm->setText(QStringLiteral("abt"));
        harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Yes);
        Click(Editor().cmdDelete);
        EXPECT_EQ(harness.Desktop.Questions().Log().back().Prompt,
                  u"Do you really want to delete this short form?");
        EXPECT_FALSE(harness.App->Database.Group(u'a').contains(u"\r\nabt\t"));
        EXPECT_FALSE(DatabaseText().contains(u"\r\nabt\t"));
        EXPECT_TRUE(DatabaseText().contains(u"\r\nab\tabout\r\n"));
        EXPECT_EQ(QFileInfo(harness.FolderPath() + "/DOrArure.dta").permissions() & 0x0077, 0)
            << "readable by the user only";
    });
    steps.push_back([&] {
        // Without the confirmation, a delete asks nothing.
        Editor().chkConfirmDelete->click();
        EXPECT_FALSE(Editor().ConfirmDelete);
        Editor().txtShFm->setText(QStringLiteral("gdn"));
        const std::size_t asked = harness.Desktop.Questions().Log().size();
        Click(Editor().cmdDelete);
        EXPECT_EQ(harness.Desktop.Questions().Log().size(), asked);
        EXPECT_FALSE(DatabaseText().contains(u"\r\ngdn\t"));
        EXPECT_TRUE(Editor().isVisible()) << "a delete keeps the editor open";
    });
    WhileEditorOpen([this] { OpenFromMenu(); }, steps);
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_TRUE(harness.App->ExpanderRunning);
}

TEST_F(ShortFormEditor, ARefusedSaveKeepsTheEditorOpenWithTheUsersText) {
    const struct {
        const char* shortForm;
        const char* expansion;
        QPushButton* frmEdit::*button;
        const char* message;
    } cases[] = {
        {"a1", "one", &frmEdit::cmdExitSave, "Invalid short form. Try again with letters only."},
        {"ab", "ab", &frmEdit::cmdRepeatNoSave, "A short form and its expansion can't be the same."},
        // The only entry of its letter ("qz" for "qzure") cannot be deleted.
        {"qz", "qzure", &frmEdit::cmdDelete,
         "You can't delete the last short form in a letter group. \r\nTo delete this item you will have to "
         "add "
         "another item first."},
    };
    std::vector<Step> steps;
    for (const auto& c : cases) {
        steps.push_back([&] {
            SCOPED_TRACE(c.shortForm);
            Editor().txtShFm->setText(QString::fromLatin1(c.shortForm));
            Editor().txtExpTo->setText(QString::fromLatin1(c.expansion));
            if (c.button == &frmEdit::cmdDelete) {
                harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Yes);
            }
            Click(Editor().*c.button);
            EXPECT_EQ(harness.Desktop.Questions().Log().back().Prompt, QString::fromUtf8(c.message));
            EXPECT_TRUE(Editor().isVisible());
            EXPECT_EQ(Editor().txtShFm->text(), QString::fromLatin1(c.shortForm));
            EXPECT_EQ(Editor().txtExpTo->text(), QString::fromLatin1(c.expansion));
        });
    }
    WhileEditorOpen([this] { OpenFromMenu(); }, steps);
    EXPECT_FALSE(harness.App->Database.DatabaseChanged);
}

TEST_F(ShortFormEditor, AnotherWindowOpensItOnAShortFormAndHearsOfEachSave) {
    int saves = 0;
    harness.Type(QStringLiteral("zebra"));
    WhileEditorOpen([&] { Editor().OpenOnShortForm(QStringLiteral("gd"), [&saves] { ++saves; }); },
                    {[&] {
                         EXPECT_EQ(Editor().txtShFm->text(), u"gd")
                             << "the short form given, not the word typed";
                         EXPECT_EQ(Editor().txtExpTo->text(), u"good");
                         EXPECT_TRUE(Editor().chkAdded->isChecked());
                         Editor().txtExpTo->setText(QStringLiteral("goodness"));
                         Click(Editor().cmdRepeatNoSave);
                         EXPECT_EQ(saves, 1);
                     },
                     [&] {
                         Editor().txtShFm->setText(QStringLiteral("gd"));
                         Click(Editor().cmdExitSave);
                         EXPECT_EQ(saves, 2);
                     }});
    EXPECT_TRUE(DatabaseText().contains(u"\r\ngd\tgd\u00a1\u00a1goodness\u00b0\r\n"));
    harness.Type(QStringLiteral(" "));
    EXPECT_EQ(harness.EditorText(), u"zebra ") << "the word typed is not replaced";
}

TEST_F(ShortFormEditor, TheCloseBoxOrEscEndsTheEditingAndTheExpanderGoesOn) {
    const std::vector<std::pair<const char*, Step>> ways = {
        {"close box", [this] { Editor().close(); }},
        {"Esc", [this] { Editor().reject(); }},
    };
    for (const auto& [way, closeEditor] : ways) {
        SCOPED_TRACE(way);
        harness.Desktop.Application(harness.Editor).SetText({});
        harness.Type(QStringLiteral("zebra"));
        WhileEditorOpen([this] { PressF12(); }, {[&] {
                            ASSERT_TRUE(Editor().isVisible());
                            closeEditor();
                            EXPECT_FALSE(Editor().isVisible());
                        }});
        EXPECT_TRUE(harness.App->ExpanderRunning);
        EXPECT_EQ(harness.Desktop.Foreground(), harness.Editor);
        harness.Type(QStringLiteral(" ab "));
        EXPECT_EQ(harness.EditorText(), u"zebra about ") << "nothing was queued; the expander works";
    }
}

// The replacement erases the word as it stood when the editor opened: whatever the user does first
// that changes what stands before the caret, or where the caret is, drops it, and the word end then
// types only its own character.
TEST_F(ShortFormEditor, TheReplacementIsDroppedWhenTheUserDoesSomethingElseFirst) {
    const WindowHandle notes = harness.Desktop.AddApplication(QStringLiteral("Notes"));
    const struct {
        const char* name;
        std::function<void()> first;
        const char* shows;
    } cases[] = {
        {"more letters", [&] { harness.Type(QStringLiteral("s")); }, "zebras "},
        {"Backspace", [&] { harness.Tap(Vk::Back); }, "zebr "},
        {"Left arrow", [&] { harness.Tap(Vk::Left); }, "zebr a"},
        {"Up arrow", [&] { harness.Tap(Vk::Up); }, nullptr},
        {"a click in the application",
         [&] {
             harness.Desktop.Click({5, 5});
         },
         nullptr},
        {"another window and back",
         [&] {
             ASSERT_TRUE(harness.Desktop.FocusWindow(notes));
             harness.RunPasses();
             ASSERT_TRUE(harness.Desktop.FocusWindow(harness.Editor));
         },
         "zebra "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness.Desktop.Application(harness.Editor).SetText({});
        harness.Type(QStringLiteral("zebra"));
        WhileEditorOpen([this] { PressF12(); }, {[&] {
                            TypeWhereTheFocusIs(QStringLiteral("zebra crossing"));
                            Click(Editor().cmdExitSave);
                        }});
        ASSERT_EQ(harness.Desktop.Foreground(), harness.Editor);
        const std::size_t before = harness.Desktop.KeyLog().size();
        c.first();
        harness.RunPasses();
        harness.Type(QStringLiteral(" "));
        EXPECT_FALSE(harness.EditorText().contains(u"crossing")) << harness.EditorText().toStdString();
        EXPECT_EQ(ProgramPresses(before, Vk::Back), 0) << "nothing of the user's text was erased";
        if (c.shows) {
            EXPECT_EQ(harness.EditorText().toStdString(), c.shows);
        }
        harness.Type(QStringLiteral(" zebra "));
        EXPECT_TRUE(harness.EditorText().contains(u" zebra crossing ")) << "the short form itself was stored";
    }
}

// The user may switch Caps Lock while the editor is open: closing it leaves Caps Lock as the user
// left it, whatever the program last read.
TEST_F(ShortFormEditor, ClosingNeverPressesCapsLock) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "Save & Exit Edit" : "close box");
        ASSERT_FALSE(harness.Desktop.CapsLockOn());
        harness.Type(QStringLiteral("zq"));
        const std::size_t before = harness.Desktop.KeyLog().size();
        WhileEditorOpen([this] { PressF12(); },
                        {[&] {
                             harness.Desktop.Tap(Vk::Capital); // the user turns Caps Lock on in the editor
                             TypeWhereTheFocusIs(QStringLiteral("zq"));
                         },
                         [&] {
                             if (saved) {
                                 Click(Editor().cmdExitSave);
                             }
                         }});
        EXPECT_TRUE(harness.Desktop.CapsLockOn());
        EXPECT_EQ(ProgramPresses(before, Vk::Capital), 0);
        harness.RunPasses();
        EXPECT_TRUE(harness.App->CapsLockOn) << "the program reads the state again";
        harness.Tap(Vk::Capital);
        harness.Type(QStringLiteral(" "));
        harness.RunPasses();
    }
}

// Paste stores what was copied, in its own case, while Caps Lock is on.
TEST_F(ShortFormEditor, PasteStoresTheCopiedTextAsItIs) {
    harness.Desktop.Clipboard().SetText(QStringLiteral("Zadeduza Ltd\r\nOak Lane"));
    harness.Tap(Vk::Capital);
    harness.RunPasses();
    ASSERT_TRUE(harness.App->CapsLockOn);
    WhileEditorOpen([this] { OpenFromMenu(); }, {[&] {
                        Editor().txtShFm->setText(QStringLiteral("zlt"));
                        Click(Editor().cmdPaste);
                        EXPECT_EQ(Editor().txtExpTo->text(), u"Zadeduza Ltd`Oak Lane");
                        Click(Editor().cmdExitSave);
                    }});
    EXPECT_TRUE(DatabaseText().contains(u"\r\nzlt\tzlt\u00a1\u00a1\u00a1Zadeduza Ltd`Oak Lane\u00b0\r\n"));
    harness.Tap(Vk::Capital);
}

} // namespace
