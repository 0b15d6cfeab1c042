// The Edit menu's Calc Sheet items on the simulated desktop: each types its piece of the Calc Sheet
// language, or a whole sample sheet, into the application the user was working in.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "platform/VirtualKeys.h"
#include "ui/frmZarozuv.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

// Field 23 = 0 starts the program with the expander off, in its suspended mode.
QByteArray Database(bool expanderOn = true) {
    return FixtureDatabase(FixtureSettingsLine({{23, expanderOn ? "1" : "0"}}));
}

// A started program with the editor as its target; the user then clicks into the main window's menu.
class CalcMenu : public ::testing::Test {
protected:
    void SetUp() override {
        harness.WriteFile("DOrArure.dta", Database());
        ASSERT_TRUE(harness.Start());
    }

    // The user chooses the menu item; the program's window has the focus while its menu is open.
    void Choose(const QString& objectName) {
        QAction* item = harness.App->MainWindow().MenuItem(objectName);
        ASSERT_NE(item, nullptr) << objectName.toStdString();
        harness.Desktop.FocusWindow(harness.App->GetPlatform().HandleOfWindow(harness.App->MainWindow()));
        item->trigger();
        harness.RunPasses();
    }

    ProgramHarness harness;
};

struct ItemCase {
    const char* Item;
    const char* Typed;
};

// Every item that types, with the text the editor then holds.
const ItemCase ItemCases[] = {
    {"ConstantItem1", "<pi>"},
    {"ConstantItem2", "<ex>"},
    {"ConstantItem4", "<gtl>"},
    {"ConstantItem5", "<igtl>"},
    {"ConstantItem6", "<igtg>"},
    {"ConstantItem7", "<cftg>"},
    {"ConstantItem8", "<btg>"},
    {"ConstantItem9", "<obtg>"},
    {"ConstantItem10", "<ktp>"},
    {"ConstantItem11", "<smtsf>"},
    {"ConstantItem12", "<atsf>"},
    {"ConstantItem13", "<hta>"},
    {"ConstantItem14", "<itc>"},
    {"ConstantItem15", "<mtf>"},
    {"ConstantItem16", "<mtkm>"},
    {"ConstantItem17", "<nmtm>"},
    {"ConstantItem18", "<autm>"},
    {"ConstantItem19", "<lytmm>"},
    {"ConstantItem20", "<pstly>"},
    {"FormulaItem0", "<if le0:180>"},
    {"FormulaItem1", "<repeat n>"},
    {"FormulaItem2", "<until>"},
    {"FormulaItem3", "<tr d>"},
    {"FormulaItem4", "<sin 30>"},
    {"FormulaItem5", "<cos 60>"},
    {"FormulaItem6", "<tan 45>"},
    {"FormulaItem7", "<arcsin 0.5>"},
    {"FormulaItem8", "<arccos 0.5>"},
    {"FormulaItem9", "<arctan 1>"},
    {"FormulaItem10", "<logn 1>"},
    {"FormulaItem11", "<hex 255>"},
    {"FormulaItem12", "<trig 89.75:88.5>"},
    {"FormulaItem13", "<hullspeed 25>"},
    {"FormulaItem14", "<timedil 0.99>"},
    {"FormulaItem15", "<gdr CenterOfGalaxy>"},
    {"FormulaItem16", "<new>"},
    {"FormulaItem17", "<x =>"},
    {"FormulaItem18", "<x !>"},
    {"FormulaItem19", "<x +>"},
    {"FormulaItem20", "<x #>"},
    {"FormulaItem21", "<x @>"},
    {"FormulaItem22", "<x = 1>"},
    {"FormulaItem23", "<x>"},
    {"FormulaItem24", "<dp f>"},
    {"FormulaItem25", "<dpp $>"},
    {"FormulaItem26", "{}"},
    {"FormulaItem27", "||"},
    {"FormulaItem28", "[]"},
    {"FormulaItem29", ": "},
};

TEST_F(CalcMenu, EachItemTypesItsTextIntoTheTarget) {
    for (const ItemCase& itemCase : ItemCases) {
        SCOPED_TRACE(itemCase.Item);
        // A fresh document for each item, the window the user worked in last.
        harness.Editor = harness.Desktop.AddApplication(QStringLiteral("Sheet - Editor"));
        harness.Desktop.FocusWindow(harness.Editor);
        harness.RunPasses();

        Choose(QString::fromLatin1(itemCase.Item));

        EXPECT_EQ(harness.Desktop.Foreground(), harness.Editor);
        EXPECT_EQ(harness.EditorText(), QString::fromLatin1(itemCase.Typed));
    }
}

TEST_F(CalcMenu, CommentItemLeavesTheCaretBetweenTheBrackets) {
    harness.Type(QStringLiteral("Rent 500 "));
    Choose(QStringLiteral("FormulaItem28"));

    EXPECT_EQ(harness.EditorText(), QStringLiteral("Rent 500 []"));
    EXPECT_EQ(harness.Desktop.Application(harness.Editor).Caret(), 10);
}

TEST_F(CalcMenu, HeadingsTypeNothing) {
    for (const int heading : {0, 3}) {
        EXPECT_FALSE(
            harness.App->MainWindow().MenuItem(QStringLiteral("ConstantItem%1").arg(heading))->isEnabled());
        harness.App->MainWindow().Events().Raise(MainWindowEvent::ConstantItem_Click, heading);
    }
    harness.RunPasses();
    EXPECT_EQ(harness.EditorText(), QString());
}

TEST_F(CalcMenu, AMissingSampleSheetTypesFileNotFound) {
    Choose(QStringLiteral("SampleSheetItem0"));

    EXPECT_EQ(harness.EditorText(), QStringLiteral("File not found!"));
}

TEST(CalcMenuSamples, EachSampleItemTypesItsShippedSheet) {
    const struct {
        const char* Item;
        const char* File;
    } cases[] = {
        {"SampleSheetItem0", "Budget.cas"},         {"SampleSheetItem1", "Loan Repayments.txt"},
        {"SampleSheetItem2", "Herbal Formula.cas"}, {"SampleSheetItem3", "Great Circle.txt"},
        {"SampleSheetItem4", "Area of Land.txt"},   {"SampleSheetItem5", "Surveyors Equation.txt"},
        {"SampleSheetItem6", "Repeat Example.txt"},
    };
    ProgramHarness harness;
    harness.UseShippedFolder();
    ASSERT_TRUE(harness.Start());
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.File);
        harness.Editor = harness.Desktop.AddApplication(QStringLiteral("Sheet - Editor"));
        harness.Desktop.FocusWindow(harness.Editor);
        harness.RunPasses();
        harness.Desktop.FocusWindow(harness.App->GetPlatform().HandleOfWindow(harness.App->MainWindow()));

        harness.App->MainWindow().MenuItem(QString::fromLatin1(sample.Item))->trigger();
        harness.RunPasses();

        // The editor shows the file as it is, each CR LF typed as one Enter.
        QString expected = QString::fromLatin1(harness.ReadFile(QString::fromLatin1(sample.File)));
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        ASSERT_TRUE(expected.startsWith(QStringLiteral(": ")));
        EXPECT_EQ(harness.EditorText(), expected);
    }
}

TEST(CalcMenuHotkey, F11WhileSuspendedTypesAnglesWithTheCaretBetween) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", Database(false));
    SimDesktop& desktop = harness.Desktop;
    desktop.Clock().After(100, [&desktop] { desktop.Press(Vk::F11); });
    desktop.Clock().After(200, [&desktop] { desktop.Release(Vk::F11); });
    desktop.Clock().After(600, [&harness] { harness.App->MainWindow().close(); });
    ASSERT_TRUE(harness.Start());

    EXPECT_EQ(harness.EditorText(), QStringLiteral("<>"));
    EXPECT_EQ(desktop.Application(harness.Editor).Caret(), 1);
}

} // namespace
