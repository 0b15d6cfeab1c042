// The Calc Sheet buttons on the simulated desktop: the selection of the editor is copied, calculated,
// and the result typed over it (a calc sheet) or after it (a plain selection's total).
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "calcsheet/CalcEvaluator.h"
#include "calcsheet/SheetDisplayMode.h"
#include "ui/frmZarozuv.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct CalcScenario {
    CalcScenario() {
        harness.WriteFile("DOrArure.dta", FixtureDatabase(FixtureSettingsLine({})));
        started = harness.Start();
    }

    SimApplication& Editor() { return harness.Desktop.Application(harness.Editor); }
    // The editor holds `text`, all of it selected.
    void SelectAllOf(const QString& text) {
        Editor().SetText(text);
        Editor().Select(0, static_cast<int>(text.size()));
    }
    void Click(MainWindowEvent button) {
        harness.App->MainWindow().Events().Raise(button);
        harness.RunPasses(3);
    }
    QString Shown() { return harness.App->MainWindow().txtDisplay->toPlainText(); }
    bool CalculateEnabled() {
        return harness.App->MainWindow().cmdCCPaste->isEnabled() &&
               harness.App->MainWindow().cmdSelectCalc->isEnabled();
    }

    ProgramHarness harness;
    bool started = false;
};

// The selection stays selected until the result is typed over it: wherever the editor puts the caret
// when keys arrive on a selection, the selection is replaced and the total stands after its text, kept
// apart from its last number, with the line breaks that ended the selection after the total.
TEST(CalcCommands, CCPasteTypesTheSelectionsTotalAfterItAsANumberOfItsOwn) {
    const struct {
        const char* Before;   // the document's text before the selection
        const char* Selected; // selected by the user
        const char* After;    // the document's text after the selection
        const char* Result;   // the whole document afterwards
    } cases[] = {
        {"", "Rent 500 Food 200", "", "Rent 500 Food 200 = 700.00"},
        {"Week: ", "5 6 7", " km", "Week: 5 6 7 = 18.00 km"},
        {"", "Fuel 60", "", "Fuel 60 = 60.00"},
        {"", "Fuel 60 ", "", "Fuel 60 = 60.00"},
        {"", "Fuel 60\n", "Notes after.", "Fuel 60 = 60.00\nNotes after."},
        {"", "2+3\ntotal", "\nend", "2+3\ntotal = 5.00\nend"},
        {"List\n", "5\n6\n7\n\n", "Next", "List\n5\n6\n7 = 18.00\n\nNext"},
        // Calc sheets are rewritten over the selection; a final line break stays.
        {"", ": Rent 500 {} Food 200 {}\n", "Notes after.",
         ": Rent 500 {500.00} Food 200 {200.00}700.00\nNotes after."},
        {"Head\n", "Rent 500\nFood 390\nMonth |\n", "Notes after.",
         "Head\nRent 500\nFood 390\nMonth |890.00\nNotes after."},
        // Nothing to add up beside blanks: nothing is typed.
        {"a", "\n", "b", "a\nb"},
    };
    for (const auto& c : cases) {
        for (const bool backwards : {false, true}) {
            CalcScenario s;
            ASSERT_TRUE(s.started);
            const QString before = QString::fromUtf8(c.Before);
            const QString selected = QString::fromUtf8(c.Selected);
            s.Editor().SetText(before + selected + QString::fromUtf8(c.After));
            const int start = static_cast<int>(before.size());
            const int end = start + static_cast<int>(selected.size());
            s.Editor().Select(backwards ? end : start, backwards ? start : end);

            s.Click(MainWindowEvent::cmdCCPaste_Click);

            EXPECT_EQ(s.Editor().Text().toStdString(), c.Result)
                << c.Selected << (backwards ? " backwards" : "");
        }
    }
}

TEST(CalcCommands, SelectAllAndCalculateRewritesTheWholeDocument) {
    CalcScenario s;
    ASSERT_TRUE(s.started);
    s.Editor().SetText(QStringLiteral(": Rent 500 {} Food 200 {}"));
    s.Click(MainWindowEvent::cmdSelectCalc_Click);
    EXPECT_EQ(s.Editor().Text(), QStringLiteral(": Rent 500 {500.00} Food 200 {200.00}700.00"));
}

TEST(CalcCommands, DisplayShowsTheSheetInDisplayModeAndTheNextDisplayBringsItBack) {
    CalcScenario s;
    ASSERT_TRUE(s.started);
    s.SelectAllOf(QStringLiteral(": Apples 3*0.5 |\nTotal = "));
    s.Click(MainWindowEvent::cmdDisplay_Click);
    EXPECT_EQ(s.Editor().Text(), QStringLiteral("Apples 3       1.50\nTotal = 1.50"));
    EXPECT_TRUE(s.Shown().startsWith(QStringLiteral("Your Calc Sheet is in Display Mode.")));
    EXPECT_FALSE(s.CalculateEnabled());

    s.SelectAllOf(s.Editor().Text());
    s.Click(MainWindowEvent::cmdSelectDisp_Click);
    EXPECT_EQ(s.Editor().Text(), QStringLiteral(": Apples 3*0.5 |1.50|\nTotal = 1.50"));
    EXPECT_EQ(s.Shown(), SheetDisplayMode::BackInWorkingModeMessage);
    EXPECT_TRUE(s.CalculateEnabled());
}

TEST(CalcCommands, WhatCannotBeCalculatedTypesNothing) {
    struct Case {
        MainWindowEvent Button;
        const char* Selected;
        const char* Shown; // the beginning of the display box's text
    };
    const Case cases[] = {
        {MainWindowEvent::cmdCCPaste_Click, "Share 10 / 0", "Calculation failed"},
        {MainWindowEvent::cmdDisplay_Click, "Rent 500 Food 200",
         "No valid calc sheet was selected, so 'Display' did nothing."},
    };
    for (const Case& c : cases) {
        CalcScenario s;
        ASSERT_TRUE(s.started);
        s.SelectAllOf(QString::fromUtf8(c.Selected));
        s.Click(c.Button);
        EXPECT_EQ(s.Editor().Text(), QString::fromUtf8(c.Selected)) << NameOf(c.Button);
        EXPECT_TRUE(s.Shown().contains(QString::fromUtf8(c.Shown)))
            << NameOf(c.Button) << ": " << s.Shown().toStdString();
    }
}

} // namespace
