// The pick lists, the symbols list and the macro recorder on the simulated desktop: entries made
// from the clipboard, a clip or a recording, typed into the editor by a click or F8.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "clips/ClipMenu.h"
#include "picklists/PickLists.h"
#include "picklists/frmPick.h"
#include "picklists/frmPickEntry.h"
#include "platform/VirtualKeys.h"
#include "shortforms/AccessCode.h"
#include "shortforms/frmEdit.h"
#include "shortforms/frmPassword.h"
#include "ui/frmZarozuv.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int KeyOf(char letter) {
    return Vk::A + (letter - 'a');
}

// Field 23: the expander on or off; field 20 bit 0: start in pick list mode; field 16: every short form (10 x
// the level).
QByteArray Line(bool expanderOn = true, bool startInPickListMode = false) {
    return FixtureSettingsLine(
        {{23, expanderOn ? "1" : "0"}, {20, startInPickListMode ? "1" : "0"}, {16, "90"}});
}

// The user's left button on a widget of the program: pressed, or let go.
void SendButton(QWidget* widget, QPoint at, bool press) {
    QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at,
                      widget->mapToGlobal(at), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void SendClick(QWidget* widget, QPoint at) {
    SendButton(widget, at, true);
    SendButton(widget, at, false);
}

const std::vector<FixtureEntry> Symbols = {
    {QStringLiteral("xxs"), QStringLiteral("§"), {}},
    {QStringLiteral("xxtm"), QStringLiteral("™"), {}},
    {QStringLiteral("xxlong"), QStringLiteral("a longer symbol text"), {}},
};

class PickListTest : public ::testing::Test {
protected:
    bool Start(const QByteArray& settingsLine = Line(), const std::vector<FixtureEntry>& entries = Symbols) {
        harness.WriteFile("DOrArure.dta", FixtureDatabase(settingsLine, entries));
        return harness.Start();
    }

    PickLists& Picks() { return harness.App->Picks(); }
    frmPick& Window() { return Picks().Window(); }
    SimApplication& Editor() { return harness.Desktop.Application(harness.Editor); }
    void Menu(MainWindowEvent event) {
        harness.App->MainWindow().Events().Raise(event);
        harness.RunPasses(3);
    }
    void Press(QAbstractButton* button) {
        button->click();
        harness.RunPasses(3);
    }
    // The user clicks the line of the entries (its middle, `x` pixels from the left), or below them.
    void ClickLine(int row, int x = 20) {
        QListWidget* list = Window().txtExp;
        ASSERT_LT(row, list->count());
        const QRect line = list->visualItemRect(list->item(row));
        SendClick(list->viewport(), QPoint(x, line.center().y()));
        harness.RunPasses(3);
    }
    void ClickBelowTheLines() {
        QListWidget* list = Window().txtExp;
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        SendClick(list->viewport(), QPoint(20, last.bottom() + 3));
        harness.RunPasses(3);
    }
    void ClickEditColumn(int row) {
        QListWidget* entries = Window().txtExp;
        const QRect line = entries->visualItemRect(entries->item(row));
        SendClick(Window().txtShFm->viewport(), QPoint(5, line.center().y()));
        harness.RunPasses(3);
    }
    std::vector<QString> Shown() { return Window().Lines(); }
    QString GroupZ() { return harness.App->Database.Group(u'z'); }

    ProgramHarness harness;
};

TEST_F(PickListTest, TwoLinesOnTheClipboardBecomeAnEntryThatAClickTypesAndF8Repeats) {
    ASSERT_TRUE(Start());
    Menu(MainWindowEvent::mnuPick_Click);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("<Empty List>")});
    Press(Window().optList[1]);
    harness.Desktop.Clipboard().SetText(QStringLiteral("Hello\r\nWorld"));
    Press(Window().cmdPasteToPickSm);

    EXPECT_TRUE(GroupZ().endsWith(QStringLiteral("\r\nzzaaa\tzzaaa¡¡¡¡¡2|Hello`World°")));
    EXPECT_TRUE(harness.ReadFile("DOrArure.dta")
                    .contains("\r\nzzaaa\tzzaaa\xA1\xA1\xA1\xA1\xA1"
                              "2|Hello`World\xB0"))
        << "the database is written at once";
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("Hello`World")});

    Editor().SetText({});
    ClickLine(0);
    EXPECT_EQ(Editor().Text(), QStringLiteral("Hello\nWorld"));
    harness.Tap(Vk::F8);
    EXPECT_EQ(Editor().Text(), QStringLiteral("Hello\nWorldHello\nWorld"));
}

TEST_F(PickListTest, AClickOnTheEmptyListOrBelowTheLastLineTypesNothing) {
    ASSERT_TRUE(Start());
    Menu(MainWindowEvent::mnuPick_Click);
    harness.Desktop.Clipboard().SetText(QStringLiteral("typed once"));
    Press(Window().cmdPasteToPickSm);
    Editor().SetText({});
    ClickLine(0);
    ASSERT_EQ(Editor().Text(), QStringLiteral("typed once"));

    ClickBelowTheLines();
    Press(Window().optList[2]); // list 3 is empty
    ASSERT_EQ(Shown(), std::vector<QString>{QStringLiteral("<Empty List>")});
    ClickLine(0);
    EXPECT_EQ(Editor().Text(), QStringLiteral("typed once"));
}

TEST_F(PickListTest, TheEColumnHandsAUsersShortFormToTheEditorAndAnEntryToTheEntryWindow) {
    ASSERT_TRUE(
        Start(Line(), {{QStringLiteral("sig"), QStringLiteral("with kind regards"), QStringLiteral("°")}}));
    std::vector<QString> edited;
    // The editor's hook, as the program puts it at start-up.
    Picks().EditEntry = [&edited](const QString& shortForm) { edited.push_back(shortForm); };
    Menu(MainWindowEvent::mnuPick_Click);
    Picks().PasteToPickList(QStringLiteral("first"));
    Picks().PasteToPickList(QStringLiteral("second"));
    ClickEditColumn(0);
    EXPECT_EQ(edited, std::vector<QString>{QStringLiteral("sig")});
    EXPECT_FALSE(Picks().EntryWindow().isVisible());
    ClickEditColumn(2);
    EXPECT_EQ(edited.size(), 1u);
    EXPECT_TRUE(Picks().EntryWindow().isVisible());
    EXPECT_EQ(Picks().EntryWindow().Key(), QStringLiteral("zzaab"));
}

// A user's own long short form in list 1: the E column opens the short-form editor on it, and what the
// user saves there shows in the list at once.
TEST_F(PickListTest, TheEColumnOpensTheShortFormEditorOnAUsersShortFormAndItsSaveShowsInTheList) {
    ASSERT_TRUE(
        Start(Line(), {{QStringLiteral("sig"), QStringLiteral("with kind regards"), QStringLiteral("°")}}));
    Menu(MainWindowEvent::mnuPick_Click);
    Picks().PasteToPickList(QStringLiteral("first"));
    ASSERT_EQ(Shown(), (std::vector<QString>{QStringLiteral("with kind regards"), QStringLiteral("first")}));
    frmEdit& editor = harness.App->Editor();
    // While the editor is open the program waits in its suspended mode: the user's steps come on the
    // clock.
    QString opened;
    harness.Desktop.Clock().After(100, [&] {
        opened = editor.txtShFm->text();
        const QString text = editor.txtExpTo->text();
        editor.txtExpTo->setFocus();
        editor.txtExpTo->setText(QString(text).replace(QStringLiteral("kind"), QStringLiteral("warm")));
        editor.cmdExitSave->click();
    });
    harness.Desktop.Clock().After(300, [&] {
        if (editor.EditorOpen()) {
            editor.close();
        }
    });
    ClickEditColumn(0);
    harness.RunPasses();
    EXPECT_EQ(opened, QStringLiteral("sig"));
    EXPECT_EQ(Shown(), (std::vector<QString>{QStringLiteral("with warm regards"), QStringLiteral("first")}));
}

// An entry of the lists: the E column opens it as the text it types, line breaks and all, on its list.
// Save keeps it under its own key with the new text or list; Cancel and Esc change nothing; Delete,
// once the user says Yes, removes it.
TEST_F(PickListTest, TheEColumnEditsAnEntryAsTheTextItTypes) {
    ASSERT_TRUE(Start());
    Menu(MainWindowEvent::mnuPick_Click);
    harness.Desktop.Clipboard().SetText(QStringLiteral("Hello\nWorld"));
    Press(Window().cmdPasteToPickSm);
    Picks().PasteToPickList(QStringLiteral("second"));
    frmPickEntry& entry = Picks().EntryWindow();

    ClickEditColumn(0);
    ASSERT_TRUE(entry.isVisible());
    EXPECT_EQ(entry.windowTitle(), QStringLiteral("Edit Pick List Entry"));
    EXPECT_EQ(entry.txtEntry->toPlainText(), QStringLiteral("Hello\nWorld"));
    EXPECT_EQ(entry.spnList->value(), 1);
    EXPECT_EQ(entry.Key(), QStringLiteral("zzaaa"));
    EXPECT_EQ(entry.txtEntry->accessibleName(), QStringLiteral("Entry text"));

    // Changed and saved: the same key, the new text, its line breaks kept.
    entry.txtEntry->setPlainText(QStringLiteral("Hello\nwide World"));
    entry.cmdSave->click();
    EXPECT_FALSE(entry.isVisible());
    EXPECT_TRUE(GroupZ().contains(QStringLiteral("\r\nzzaaa\tzzaaa¡¡¡¡¡1|Hello`wide World°")));
    EXPECT_TRUE(harness.ReadFile("DOrArure.dta").contains("1|Hello`wide World\xB0")) << "written at once";
    EXPECT_EQ(Shown(), (std::vector<QString>{QStringLiteral("Hello`wide World"), QStringLiteral("second")}));

    // Esc leaves it as it was.
    ClickEditColumn(1);
    ASSERT_TRUE(entry.isVisible());
    EXPECT_EQ(entry.txtEntry->toPlainText(), QStringLiteral("second"));
    entry.txtEntry->setPlainText(QStringLiteral("lost"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(entry.txtEntry, &escape);
    EXPECT_FALSE(entry.isVisible());
    EXPECT_EQ(Shown(), (std::vector<QString>{QStringLiteral("Hello`wide World"), QStringLiteral("second")}));

    // Moved to list 2.
    ClickEditColumn(1);
    entry.spnList->setValue(2);
    entry.cmdSave->click();
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("Hello`wide World")});
    EXPECT_TRUE(GroupZ().contains(QStringLiteral("\r\nzzaab\tzzaab¡¡¡¡¡2|second°")));

    // Deleted: No keeps it, Yes removes it.
    ClickEditColumn(0);
    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::No);
    entry.cmdDelete->click();
    EXPECT_TRUE(entry.isVisible());
    EXPECT_TRUE(GroupZ().contains(QStringLiteral("zzaaa")));
    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Yes);
    entry.cmdDelete->click();
    EXPECT_FALSE(entry.isVisible());
    EXPECT_FALSE(GroupZ().contains(QStringLiteral("zzaaa")));
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("<Empty List>")});
}

// Texts copied in Linux applications end their lines with LF alone: each is a line break of the
// entry, stored as one and typed as Enter.
TEST_F(PickListTest, LinesCopiedInALinuxApplicationAreTypedWithTheirLineBreaks) {
    ASSERT_TRUE(Start());
    Menu(MainWindowEvent::mnuPick_Click);
    harness.Desktop.Clipboard().SetText(QStringLiteral("Best regards,\nAnn Smith"));
    Press(Window().cmdPasteToPickSm);
    EXPECT_TRUE(GroupZ().endsWith(QStringLiteral("\r\nzzaaa\tzzaaa¡¡¡¡¡1|Best regards,`Ann Smith°")));
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("Best regards,`Ann Smith")});
    Editor().SetText({});
    ClickLine(0);
    EXPECT_EQ(Editor().Text(), QStringLiteral("Best regards,\nAnn Smith"));

    // An entry stored with a lone LF before this was mended types it as a line break too.
    const QString older = QStringLiteral("\r\nzzaab\tzzaab¡¡¡¡¡1|Hello¤0AWorld°");
    harness.App->Database.Group(u'z') += older;
    Picks().RefreshPickList(false, false);
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[1], QStringLiteral("Hello`World"));
    Editor().SetText({});
    ClickLine(1);
    EXPECT_EQ(Editor().Text(), QStringLiteral("Hello\nWorld"));
}

// A text with macro codes reads in the list by what it does; the text typed stays as stored.
TEST_F(PickListTest, MacrosShowTheirNamesAndOtherCodesTheKeysTheyPress) {
    ASSERT_TRUE(Start());
    Menu(MainWindowEvent::mnuPick_Click);
    Picks().PasteToPickList(QStringLiteral("{'Open mail}{g1}{X2}{x3}{a4}{Ml}{W1}x"));
    Picks().PasteToPickList(QStringLiteral("Dear Sir,{N2}{T1}text{B3}"));
    EXPECT_EQ(Shown(), (std::vector<QString>{QStringLiteral("Macro: Open mail"),
                                             QStringLiteral("Dear Sir,[Enter x2][Tab]text[Backspace x3]")}));
    EXPECT_EQ(Picks().Lines[1].Run, QStringLiteral("Dear Sir,{N2}{T1}text{B3}"));
    Editor().SetText({});
    ClickLine(1);
    EXPECT_EQ(Editor().Text(), QStringLiteral("Dear Sir,\n\n\tt"));
}

TEST_F(PickListTest, TheCaseOfATextIsKeptAndLowerCaseAppliesWhenTyping) {
    ASSERT_TRUE(Start());
    harness.App->Setting.AllLowerCase = true;
    Menu(MainWindowEvent::mnuPick_Click);
    Picks().PasteToPickList(QStringLiteral("Hello World{N1}"));
    EXPECT_TRUE(GroupZ().endsWith(QStringLiteral("1|Hello World{N1}°")));
    Editor().SetText({});
    ClickLine(0);
    EXPECT_EQ(Editor().Text(), QStringLiteral("hello world\n"));
}

TEST_F(PickListTest, SpecialCharactersComeBackExactlyAfterARestart) {
    const QString text = QStringLiteral("¡Hola! `quoted` a///b\tc ¤ 50°");
    ASSERT_TRUE(Start());
    Picks().PasteToPickList(text);
    harness.CloseMainWindow();
    ASSERT_TRUE(harness.Start());
    Menu(MainWindowEvent::mnuPick_Click);
    ASSERT_EQ(Picks().Lines.size(), 1u);
    EXPECT_EQ(Picks().Lines[0].Run, text);
}

TEST_F(PickListTest, ListFiveAsksForTheAccessCode) {
    // Field 24: the owner's number, from which the access code comes.
    ASSERT_TRUE(Start(FixtureSettingsLine({{23, "1"}, {16, "90"}, {24, "42"}})));
    ASSERT_TRUE(harness.App->PickList5Password());
    Menu(MainWindowEvent::mnuPick_Click);
    Picks().PasteToPickList(QStringLiteral("in list one"));
    SimDesktop& desktop = harness.Desktop;
    auto typeIntoPrompt = [this, &desktop](const QString& code) {
        for (int i = 0; i < code.size(); ++i) {
            desktop.Clock().After(50 + 50 * i,
                                  [this, c = code[i]] { harness.App->Password().txtPW->insert(QString(c)); });
        }
    };

    typeIntoPrompt(QStringLiteral("9999"));
    Press(Window().optList[4]);
    EXPECT_EQ(Picks().CurrentPickList, u'1');
    EXPECT_TRUE(Window().optList[0]->isChecked());
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("in list one")});

    typeIntoPrompt(AccessCode::CodeOf(42));
    Press(Window().optList[4]);
    EXPECT_EQ(Picks().CurrentPickList, u'5');
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("<Empty List>")});

    // The Pick menu, closing and opening the list, comes back to list 1.
    Menu(MainWindowEvent::mnuPick_Click);
    Menu(MainWindowEvent::mnuPick_Click);
    EXPECT_EQ(Picks().CurrentPickList, u'1');

    // Another list chosen while the prompt waits: the prompt goes, that list is shown.
    desktop.Clock().After(50, [this] { Window().optList[1]->click(); });
    Press(Window().optList[4]);
    EXPECT_FALSE(harness.App->Password().isVisible());
    EXPECT_EQ(Picks().CurrentPickList, u'2');
    EXPECT_TRUE(Window().optList[1]->isChecked());

    harness.App->PickList5Password() = false;
    Press(Window().optList[4]);
    EXPECT_EQ(Picks().CurrentPickList, u'5');
}

// The prompt says what it wants and has OK and Cancel; Esc and Cancel give up, OK and Enter take
// what was typed.
TEST_F(PickListTest, TheAccessCodePromptAsksInWordsAndClosesWithOkCancelOrEsc) {
    ASSERT_TRUE(Start(FixtureSettingsLine({{23, "1"}, {16, "90"}, {24, "42"}})));
    Menu(MainWindowEvent::mnuPick_Click);
    frmPassword& prompt = harness.App->Password();
    SimDesktop& desktop = harness.Desktop;
    const QString code = AccessCode::CodeOf(42);
    struct Step {
        const char* Name;
        QString Typed;
        std::function<void()> End;
        bool Opens;
    };
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    const Step steps[] = {
        {"Esc", code.left(2), [&] { QCoreApplication::sendEvent(prompt.txtPW, &escape); }, false},
        {"Cancel", code.left(2), [&] { prompt.cmdCancel->click(); }, false},
        {"OK on a wrong code", QStringLiteral("12"), [&] { prompt.cmdOK->click(); }, false},
        {"the close box", code.left(3), [&] { prompt.close(); }, false},
        {"four digits", code, [] {}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        bool asked = false;
        desktop.Clock().After(50, [&] {
            asked = prompt.isVisible() && prompt.lblAsk->text() == frmPassword::AskText &&
                    prompt.cmdOK->isVisible() && prompt.cmdCancel->isVisible() &&
                    prompt.focusWidget() == prompt.txtPW;
            prompt.txtPW->insert(step.Typed);
            if (prompt.isVisible()) {
                step.End();
            }
        });
        Press(Window().optList[4]);
        EXPECT_TRUE(asked);
        EXPECT_FALSE(prompt.isVisible());
        EXPECT_EQ(Picks().CurrentPickList, step.Opens ? u'5' : u'1');
        Press(Window().optList[0]);
    }
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Enter the access code"));
    EXPECT_EQ(prompt.txtPW->accessibleName(), QStringLiteral("Access code"));
}

// Without an owner's access code nothing could ever unlock list 5: a new user's list 5 is open, and
// the Hold menu's lock, asked for, says that no code is set up.
TEST_F(PickListTest, ListFiveIsOpenWhereNoAccessCodeIsSetUp) {
    ASSERT_TRUE(Start());
    EXPECT_FALSE(harness.App->PickList5Password());
    Menu(MainWindowEvent::mnuPick_Click);
    Press(Window().optList[4]);
    EXPECT_EQ(Picks().CurrentPickList, u'5');
    EXPECT_FALSE(harness.App->Password().isVisible());

    frmPassword& prompt = harness.App->Password();
    QString said;
    harness.Desktop.Clock().After(50, [&] {
        said = prompt.lblAsk->text();
        prompt.cmdCancel->click();
    });
    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Ok);
    Menu(MainWindowEvent::mnuPWReq5_Click);
    EXPECT_EQ(said, frmPassword::NoCodeText);
    EXPECT_FALSE(harness.App->PickList5Password()) << "the lock stays off";
}

} // namespace

namespace {

TEST_F(PickListTest, StartingInPickListModeShowsTheListInsteadOfTheMainWindowAndClosingItEnds) {
    ASSERT_TRUE(Start(Line(true, true), {{QStringLiteral("ab"), QStringLiteral("about"), {}}}));
    EXPECT_TRUE(Window().isVisible());
    EXPECT_FALSE(harness.App->MainWindow().isVisible());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Pick List ->"));
    EXPECT_EQ(harness.Desktop.Foreground(), harness.Editor);
    harness.Type(QStringLiteral("ab "));
    EXPECT_EQ(Editor().Text(), QStringLiteral("about "));

    // Its "?" opens the manual and leaves the list shown, the only window of pick list mode.
    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Ok); // no manual in this folder
    Window().cmdPLHelp->click();
    harness.RunPasses();
    ASSERT_FALSE(harness.Desktop.Programs().Log().empty());
    EXPECT_TRUE(harness.Desktop.Programs().Log().back().HelpFile);
    EXPECT_TRUE(Window().isVisible());

    harness.App->Clips.Add(QStringLiteral("a clip"));
    Window().close();
    harness.RunPasses();
    EXPECT_FALSE(harness.App->AnyWindowOpen());
    EXPECT_TRUE(harness.ReadFile("VEVadar.dta").contains("a clip"));
}

} // namespace

namespace {

TEST_F(PickListTest, TheSymbolsListTypesItsSymbolsAndSwitchesBackToThePickList) {
    ASSERT_TRUE(Start());
    Menu(MainWindowEvent::mnuSymbols_Click);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Symbol List ->"));
    EXPECT_EQ(Shown(), (std::vector<QString>{QStringLiteral("a longer symbol text"), QStringLiteral("§\t\t§"),
                                             QStringLiteral("™\t\t™")}));
    EXPECT_FALSE(Window().cmdMacroRec->isEnabled());
    EXPECT_FALSE(Window().Command1->isEnabled());
    Editor().SetText({});
    ClickLine(1);
    EXPECT_EQ(Editor().Text(), QStringLiteral("§"));
    EXPECT_EQ(harness.Desktop.Clipboard().Text(), QString()) << "the clipboard is given back";

    // The editor saved a new symbol: the symbols list shown is rebuilt, not the pick list.
    harness.App->StoreShortForm(StoreMode::N, {}, QStringLiteral("xxa"), QStringLiteral("α"));
    Picks().RefreshShownList();
    EXPECT_EQ(Shown().size(), 4u);
    EXPECT_EQ(Shown()[0], QStringLiteral("α\t\tα"));

    const int rightEdge = Window().frameGeometry().right();
    Press(Window().cmdSwitch);
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Pick List ->"));
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("<Empty List>")});
    EXPECT_TRUE(Window().cmdMacroRec->isEnabled());
    // The right edge stays (to a pixel or two of the window frame's rounding).
    EXPECT_NEAR(Window().frameGeometry().right(), rightEdge, 3);
    Press(Window().cmdSwitch);
    EXPECT_EQ(Shown().size(), 4u);
}

TEST_F(PickListTest, TheAccentButtonsTypeTheSpanishCharacters) {
    ASSERT_TRUE(Start());
    Menu(MainWindowEvent::mnuPick_Click);
    Editor().SetText({});
    for (QPushButton* button : Window().cmdChar) {
        Press(button);
    }
    EXPECT_EQ(Editor().Text(), QStringLiteral("áéíóúñ¡¿"));
}

TEST_F(PickListTest, ACtrlClickOnAClipMakesItAnEntryOfTheCurrentList) {
    ASSERT_TRUE(Start());
    Menu(MainWindowEvent::mnuPick_Click);
    Press(Window().optList[3]);
    harness.App->Clips.Add(QStringLiteral("from the clips"));
    harness.App->ClipsMenu().ShowClipMenu();
    harness.Desktop.Press(Vk::Control);
    harness.App->ClipsMenu().ClipMenuClick(1, ClipMenu::MenuPress{.Ctrl = true});
    harness.Desktop.Release(Vk::Control);
    harness.RunPasses();
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("from the clips")});
    EXPECT_TRUE(GroupZ().endsWith(QStringLiteral("4|from the clips°")));
}

TEST_F(PickListTest, AFullListRefusesTheFortyFirstEntry) {
    ASSERT_TRUE(Start());
    Menu(MainWindowEvent::mnuPick_Click);
    for (int i = 1; i <= PickLists::PickListCapacity; ++i) {
        Picks().PasteToPickList(QStringLiteral("entry %1").arg(i));
    }
    EXPECT_EQ(Picks().PickCount, 40);
    EXPECT_TRUE(harness.Desktop.Questions().Log().empty());
    Picks().PasteToPickList(QStringLiteral("one too many"));
    EXPECT_EQ(Picks().PickCount, 40);
    ASSERT_EQ(harness.Desktop.Questions().Log().size(), 1u);
    EXPECT_EQ(harness.Desktop.Questions().Log()[0].Title, QStringLiteral("Zadeduza Information"));
    EXPECT_TRUE(harness.Desktop.Questions().Log()[0].Prompt.startsWith(
        QStringLiteral("Only 40 clips or macros can be on each Pick List.")));
    EXPECT_FALSE(GroupZ().contains(QStringLiteral("one too many")));
    // The recorder refuses to start on a full list, with the same message.
    Press(Window().cmdMacroRec);
    EXPECT_FALSE(Picks().Recording());
    EXPECT_EQ(harness.Desktop.Questions().Log().size(), 2u);
}

TEST_F(PickListTest, TheCaptionFollowsTheExpander) {
    ASSERT_TRUE(Start());
    Menu(MainWindowEvent::mnuPick_Click);
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Pick List ->"));
    SimDesktop& desktop = harness.Desktop;
    // F9 pauses the expander; the suspended mode runs until F9 resumes it.
    QString paused;
    desktop.Clock().After(50, [&desktop] { desktop.Press(Vk::F9); });
    desktop.Clock().After(100, [&desktop] { desktop.Release(Vk::F9); });
    desktop.Clock().After(200, [this, &paused] { paused = Window().windowTitle(); });
    desktop.Clock().After(300, [&desktop] { desktop.Press(Vk::F9); });
    desktop.Clock().After(360, [&desktop] { desktop.Release(Vk::F9); });
    harness.RunPasses(20);
    EXPECT_EQ(paused, QStringLiteral("Pick List"));
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Pick List ->"));
}

} // namespace

namespace {

// The user's script on the clock: keys held 40 ms, clicks with the button down 50 ms.
struct UserScript {
    SimDesktop& Desktop;

    void Key(int at, int key) {
        Desktop.Clock().After(at, [this, key] { Desktop.Press(key); });
        Desktop.Clock().After(at + 40, [this, key] { Desktop.Release(key); });
    }
    void Click(int at, QPoint where) {
        Desktop.Clock().After(at, [this, where] {
            Desktop.MovePointer(where);
            Desktop.MouseButton(MouseAction::LeftDown);
        });
        Desktop.Clock().After(at + 50, [this] { Desktop.MouseButton(MouseAction::LeftUp); });
    }
    // A click on one of the program's buttons: the desktop's button and the button's own events.
    void ClickButton(int at, QPushButton* button) {
        Desktop.Clock().After(at, [this, button] {
            Desktop.MovePointer({5, 5});
            Desktop.MouseButton(MouseAction::LeftDown);
            SendButton(button, button->rect().center(), true);
        });
        Desktop.Clock().After(at + 70, [this, button] {
            Desktop.MouseButton(MouseAction::LeftUp);
            SendButton(button, button->rect().center(), false);
        });
    }
};

std::vector<QPoint> SyntheticClicks(const SimDesktop& desktop) {
    std::vector<QPoint> clicks;
    for (const SimMouseEvent& event : desktop.MouseLog()) {
        if (event.Synthetic && event.Action == MouseAction::LeftDown) {
            clicks.push_back(event.Position);
        }
    }
    return clicks;
}

TEST_F(PickListTest, ClosingTheProgramDuringARecordingSavesTheExpanderAsTheUserHadIt) {
    ASSERT_TRUE(Start());
    Menu(MainWindowEvent::mnuPick_Click);
    // While it records the program lives in its suspended mode: the user's steps come on the clock.
    bool recording = false;
    bool enabledWhileRecording = true;
    SimDesktop& desktop = harness.Desktop;
    desktop.Clock().After(100, [&] { Window().cmdMacroRec->click(); });
    desktop.Clock().After(300, [&] {
        recording = Picks().Recording();
        enabledWhileRecording = harness.App->Setting.ExpanderEnabled;
        harness.App->SettingsChanged = true; // another change, so that the settings line is written
        desktop.Questions().AnswerMessageBox(MsgAnswer::Yes);
        harness.App->MainWindow().close();
    });
    harness.RunPasses(10);
    ASSERT_EQ(desktop.Clock().PendingActions(), 0u);
    ASSERT_TRUE(recording);
    EXPECT_FALSE(enabledWhileRecording) << "the expander rests while it records";
    EXPECT_FALSE(harness.App->AnyWindowOpen());

    EXPECT_FALSE(Picks().Recording());
    const QByteArray bytes = harness.ReadFile(QStringLiteral("DOrArure.dta"));
    const QList<QByteArray> fields = bytes.left(bytes.indexOf('\r')).split(' ');
    ASSERT_GE(fields.size(), 23);
    EXPECT_EQ(fields[22], QByteArray("1")) << "field 23: the expander on, as before the recording";
    for (const auto& shown : harness.Desktop.Questions().Log()) {
        EXPECT_FALSE(shown.Prompt.startsWith(QStringLiteral("Name for the Macro"))) << "nothing to name";
    }
}

TEST_F(PickListTest, ARecordingStoppedWithMIsNamedStoredAndPlaysBackTheSameKeysAndClicks) {
    ASSERT_TRUE(Start());
    Menu(MainWindowEvent::mnuPick_Click);
    harness.Desktop.Questions().AnswerInputBox(QStringLiteral("Test"));
    UserScript user{harness.Desktop};
    user.ClickButton(100, Window().cmdMacroRec);
    user.Key(300, KeyOf('h'));
    user.Key(400, KeyOf('i'));
    user.Click(600, {300, 200});
    user.Click(1000, {400, 300}); // a double click
    user.Click(1150, {400, 300});
    user.Key(1600, KeyOf('x'));
    user.Key(1700, Vk::Back);
    user.Key(1800, Vk::Back);
    user.Key(1900, Vk::Return);
    user.ClickButton(2500, Window().cmdMacroRec);
    bool recordingSeen = false;
    harness.Desktop.Clock().After(1000, [&] { recordingSeen = Window().windowTitle() == "Recording Macro"; });
    harness.RunPasses(10);
    ASSERT_EQ(harness.Desktop.Clock().PendingActions(), 0u);

    EXPECT_TRUE(recordingSeen);
    EXPECT_FALSE(Picks().Recording());
    EXPECT_TRUE(harness.App->ExpanderRunning) << "the expander runs again";
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Pick List ->"));
    const QString recorded = QStringLiteral("{'Test}{g1}hi{X2}{x3}{a4}{Y1}{y9}{z5}{Ml}{W1}"
                                            "{X3}{x1}{a2}{Y2}{y9}{z2}{Ml}{Ml}{W1}x{B2}{N1}");
    ASSERT_EQ(harness.Desktop.Questions().Log().size(), 1u);
    EXPECT_EQ(harness.Desktop.Questions().Log()[0].Prompt,
              QStringLiteral("Name for the Macro: ") + recorded.mid(11) + u'?');
    EXPECT_TRUE(GroupZ().endsWith(QStringLiteral("1|") + recorded + QStringLiteral("°")));
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("Macro: Test")})
        << "the list shows the macro's name";
    const QString typed = Editor().Text();
    EXPECT_EQ(typed, QStringLiteral("h\n"));

    Editor().SetText({});
    harness.Desktop.ForgetLogs();
    ClickLine(0);
    EXPECT_EQ(Editor().Text(), typed);
    const std::vector<QPoint> clicks = SyntheticClicks(harness.Desktop);
    ASSERT_EQ(clicks.size(), 3u);
    const QPoint expected[] = {{300, 200}, {400, 300}, {400, 300}};
    for (size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_LE((clicks[i] - expected[i]).manhattanLength(), 3) << i;
    }
}

} // namespace

namespace {

TEST_F(PickListTest, PickListModeAndBackToTheMainWindow) {
    ASSERT_TRUE(Start());
    bool introduced = false;
    Picks().ShowIntroduction = [&introduced] { introduced = true; };
    Menu(MainWindowEvent::mnuMode_Click); // "<<"
    EXPECT_TRUE(Picks().PickListMode);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_FALSE(harness.App->MainWindow().isVisible());

    Press(Window().cmdUpMode); // ">"
    EXPECT_FALSE(Picks().PickListMode);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(harness.App->MainWindow().isVisible());
    EXPECT_FALSE(harness.App->MainWindow().isMinimized());
    EXPECT_TRUE(introduced);

    // Switching the expander off in the Hold menu hides the list window.
    Menu(MainWindowEvent::mnuPick_Click);
    ASSERT_TRUE(Window().isVisible());
    harness.App->MainWindow().Events().Raise(MainWindowEvent::mnuExpandOffOn_Click);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(harness.App->AnyWindowOpen());
}

} // namespace
