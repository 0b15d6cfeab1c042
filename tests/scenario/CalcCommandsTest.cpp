// The Calc Sheet buttons on the simulated desktop: the selection of the editor is copied, calculated,
// and the result typed over it (a calc sheet) or after it (a plain selection's total).
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "calcsheet/CalcEvaluator.h"
#include "calcsheet/SheetDisplayMode.h"
#include "core/frmZarozuv.h"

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

TEST(CalcCommands, CCPasteTypesAPlainSelectionsTotalRightAfterIt) {
    CalcScenario s;
    ASSERT_TRUE(s.started);
    s.SelectAllOf(QStringLiteral("Rent 500 Food 200"));
    s.Click(MainWindowEvent::cmdCCPaste_Click);
    EXPECT_EQ(s.Editor().Text(), QStringLiteral("Rent 500 Food 200700.00"));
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
