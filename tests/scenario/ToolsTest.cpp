// The desktop tools on the simulated desktop: the Edit menu's paragraph sort, the area from an
// on-screen map, and window copy into the image editor.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "platform/VirtualKeys.h"
#include "settings/ImageEditor.h"
#include "tools/frmArea.h"
#include "ui/frmZarozuv.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Field 16 = 90: every short form expands; field 19 = 2: no display in place.
QByteArray Line() {
    // These are the only two fields changed from the fixture's default settings line.
    return FixtureSettingsLine({{16, "90"}, {19, "2"}});
}

struct ToolScenario {
    ToolScenario() {
        harness.WriteFile("DOrArure.dta", FixtureDatabase(Line()));
        // The start result is kept rather than asserted, because a constructor cannot use ASSERT.
        // Each test checks started itself.
        started = harness.Start();
        // The questions asked during start are counted, so Messages() returns only those asked by
        // the test's own actions.
        questionsBefore = harness.Desktop.Questions().Log().size();
    }
    SimApplication& Editor() { return harness.Desktop.Application(harness.Editor); }
    void Raise(MainWindowEvent event) {
        harness.App->MainWindow().Events().Raise(event);
        // Three passes are run after the event, so that the tool's work, such as keys typed into
        // the editor and the clipboard being restored, is finished before the checks.
        harness.RunPasses(3);
    }
    // The questions shown since the start.
    std::vector<QuestionShown> Messages() {
        const std::vector<QuestionShown>& all = harness.Desktop.Questions().Log();
        return {all.begin() + static_cast<std::ptrdiff_t>(questionsBefore), all.end()};
    }

    ProgramHarness harness;
    bool started = false;
    std::size_t questionsBefore = 0;
};

// --- Paragraph sort ---------------------------------------------------------------------------------

TEST(ParagraphSortItems, TypeTheSortedSelectionOverIt) {
    struct Case {
        const char* Name;
        const char* Before;   // the text before the selection
        const char* Selected; // the selection
        const char* After;    // the text after it
        MainWindowEvent Item;
        const char* Result; // the whole document afterwards (the editor's Enter gives "\n")
    };
    using enum MainWindowEvent;
    // The sort ignores case, so "Apple" comes before "banana". An empty line stays after the
    // paragraph above it: "b\n\na\nc" sorts to "a\nb\n\nc". An indented line is a paragraph of its
    // own and sorts first by its spaces. A final line break in the selection is kept. Macro codes
    // stay as literal text, and letters sort before braces. CRLF line ends come back as "\n",
    // because the editor's Enter gives "\n".
    const Case cases[] = {
        {"plain", "", "pear\nApple\nbanana", "", mnuSortIncr_Click, "Apple\nbanana\npear"},
        {"decreasing", "", "pear\nApple\nbanana", "", mnuSortDecr_Click, "pear\nbanana\nApple"},
        {"empty lines move with their paragraph", "", "b\n\na\nc", "", mnuSortIncr_Click, "a\nb\n\nc"},
        {"indented lines take part", "", "b\n  z\na", "", mnuSortIncr_Click, "  z\na\nb"},
        {"final line break kept", "top\n", "pear\nApple\n", "next line", mnuSortIncr_Click,
         "top\nApple\npear\nnext line"},
        {"macro codes are typed as text", "", "{^a}\nb\n{'x}", "", mnuSortIncr_Click, "b\n{'x}\n{^a}"},
        {"CR LF line ends", "", "pear\r\nApple\r\n", "", mnuSortIncr_Click, "Apple\npear\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ToolScenario s;
        ASSERT_TRUE(s.started);
        const QString before = QString::fromUtf8(c.Before);
        const QString selected = QString::fromUtf8(c.Selected);
        s.Editor().SetText(before + selected + QString::fromUtf8(c.After));
        // The selection runs from the end of the text before it to the end of the selected part,
        // so only the middle part is sorted.
        s.Editor().Select(static_cast<int>(before.size()), static_cast<int>(before.size() + selected.size()));
        // The menu item is raised with the program's own window in front, as after a menu click,
        // and the sorted text must still land in the editor.
        s.harness.Desktop.FocusWindow(
            s.harness.App->GetPlatform().HandleOfWindow(s.harness.App->MainWindow()));
        s.Raise(c.Item);
        EXPECT_EQ(s.Editor().Text(), QString::fromUtf8(c.Result));
        // The clipboard holds again what it held (nothing here): the copy was borrowed.
        EXPECT_TRUE(s.harness.Desktop.Clipboard().Content().IsEmpty());
    }
}

TEST(ParagraphSortItems, NothingSelectedTypesNothing) {
    ToolScenario s;
    ASSERT_TRUE(s.started);
    s.Editor().SetText(QStringLiteral("b\na"));
    s.Raise(MainWindowEvent::mnuSortIncr_Click);
    // With no selection, nothing is sorted or typed, and the text is left unchanged.
    EXPECT_EQ(s.Editor().Text(), QStringLiteral("b\na"));
}

// --- Area from a map ------------------------------------------------------------------------------

// The user measures on the map: the points are clicked one after another, on the clock, once Start
// runs its click loop.
struct AreaScenario : ToolScenario {
    AreaScenario() {
        // If the start failed, the area window is not opened, and the test's own ASSERT on started
        // reports the failure.
        if (!started) {
            return;
        }
        Raise(MainWindowEvent::mnuArea_Click);
        // The spot is found after the area window is shown, so the square avoids that window too.
        origin = FreeSpot();
    }
    frmArea& Area() { return harness.App->Area(); }
    // A place on the screen where a 300-pixel square touches none of the program's windows.
    QPoint FreeSpot() const {
        // The screen is searched on a 20-pixel grid, row by row. It returns the first 300-pixel
        // square that no visible top-level frame overlaps, and (0, 0) if none is found. The tests
        // click at most 250 pixels from the spot, so every click stays inside the square.
        for (int y = 20; y < 700; y += 20) {
            for (int x = 20; x < 960; x += 20) {
                const QRect square(x, y, 300, 300);
                bool free = true;
                for (const QWidget* window : QApplication::topLevelWidgets()) {
                    free = free && !(window->isVisible() && window->frameGeometry().intersects(square));
                }
                if (free) {
                    return {x, y};
                }
            }
        }
        return {};
    }
    // Clicks at these points (relative to the free spot), 150 ms apart, then presses Start.
    void Measure(const QString& scaleLength, const std::vector<QPoint>& points) {
        Area().txtScaleLen->setText(scaleLength);
        // The clicks fall at 100, 250, 400 ms and so on. The first two set the scale and the rest
        // are the corners A, B, C, D.
        int at = 100;
        for (const QPoint& point : points) {
            harness.Desktop.Clock().After(at, [this, point] { harness.Desktop.Click(origin + point); });
            at += 150;
        }
        // The results are read as soon as this call returns, so Start's click loop must run the
        // scheduled clicks before it returns.
        Area().cmdStart_Click();
    }
    QString Results() { return Area().txtResults->toPlainText(); }

    QPoint origin;
};

// The first two points are the scale ends, 100 pixels apart. Then come A(0,0), B(100,0),
// C(100,100) and D(0,100). With a scale of 100, each side is 100 feet and the area is 10,000
// square feet, or 0.09 hectares and 0.23 acres. Screen y grows downward, so AB heads 90°, BC 180°,
// CD 270°, DA 0°, and the diagonal AC is 141.42 at 135°.
const std::vector<QPoint> Square = {{0, 0}, {100, 0}, {0, 0}, {100, 0}, {100, 100}, {0, 100}};

TEST(AreaFromMap, TheSquareGivesItsSidesHeadingsAndArea) {
    AreaScenario s;
    ASSERT_TRUE(s.started);
    ASSERT_TRUE(s.Area().isVisible());
    EXPECT_EQ(s.Area().windowTitle(), QStringLiteral("Area from Map"));
    s.Measure(QStringLiteral("100"), Square);

    const QString results = s.Results();
    for (const char* line :
         {"Side AB: 100.00 feet     \tHeading: 90.00 °", "Side BC: 100.00 feet     \tHeading: 180.00 °",
          "Side CD: 100.00 feet     \tHeading: 270.00 °", "Side DA: 100.00 feet     \tHeading: 0.00 °",
          "Diag AC: 141.42 feet     \tHeading: 135.00 °", "10,000.00 square feet", "0.09 hectares",
          "0.23 acres"}) {
        EXPECT_TRUE(results.contains(QString::fromUtf8(line))) << line << "\n" << results.toStdString();
    }
    EXPECT_FALSE(s.Area().Measuring());
    EXPECT_TRUE(s.Messages().empty());
}

TEST(AreaFromMap, AConcaveParcelGivesThePolygonsArea) {
    AreaScenario s;
    ASSERT_TRUE(s.started);
    // D lies inside the triangle ABC: the diagonal AC runs outside the parcel.
    s.Measure(QStringLiteral("100"), {{0, 0}, {100, 0}, {0, 0}, {100, 0}, {100, 100}, {80, 20}});
    EXPECT_TRUE(s.Results().contains(QStringLiteral("\n2,000.00 square feet\n")))
        << s.Results().toStdString();
}

TEST(AreaFromMap, AScaleWithThousandsSeparatorsIsReadWhole) {
    AreaScenario s;
    ASSERT_TRUE(s.started);
    s.Area().optMeters->click();
    // The scale "1,000" is read as 1000, so each side of the square is 1,000 meters. The area is
    // 1,000,000 square meters, which is 100 hectares.
    s.Measure(QStringLiteral("1,000"), Square);
    EXPECT_TRUE(s.Results().contains(QStringLiteral("Side AB: 1,000.00 meters")));
    EXPECT_TRUE(s.Results().contains(QStringLiteral("\n1,000,000.00 square meters\n100.00 hectares\n")))
        << s.Results().toStdString();
}

// Each unit is chosen by the option whose caption names it, and a square one scale long on each side
// is one square unit, with its hectares and acres.
TEST(AreaFromMap, EachUnitChosenByItsCaptionMeasuresInThatUnit) {
    struct Case {
        const char* Caption;
        const char* Side;
        const char* Area;
    };
    // A square one unit on a side converts to 640 acres, or 259.00 hectares, for a square mile. A
    // square km is 100 hectares or 247.11 acres. Feet and meters round to 0.00 in both land units.
    const Case cases[] = {
        {"feet", "Side AB: 1.00 feet", "\n1.00 square feet\n0.00 hectares\n0.00 acres"},
        {"miles", "Side AB: 1.00 miles", "\n1.00 square miles\n259.00 hectares\n640.00 acres"},
        {"meters", "Side AB: 1.00 meters", "\n1.00 square meters\n0.00 hectares\n0.00 acres"},
        {"km", "Side AB: 1.00 km", "\n1.00 square km\n100.00 hectares\n247.11 acres"},
        {"nautical miles", "Side AB: 1.00 NM", "\n1.00 square NM\n342.99 hectares\n847.55 acres"},
    };
    AreaScenario s;
    ASSERT_TRUE(s.started);
    for (const Case& unit : cases) {
        SCOPED_TRACE(unit.Caption);
        QRadioButton* option = nullptr;
        // The option is found by its visible caption. A second match fails the test, so each
        // caption names one unit only.
        for (QRadioButton* candidate : s.Area().findChildren<QRadioButton*>()) {
            if (candidate->text() == QString::fromUtf8(unit.Caption)) {
                ASSERT_EQ(option, nullptr) << "two options read the same";
                option = candidate;
            }
        }
        ASSERT_NE(option, nullptr);
        // What the accessibility bus names the option: its own caption.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), option->text());
        option->click();
        EXPECT_TRUE(option->isChecked());
        // The same window is reused for every unit. Each Measure starts again from the scale
        // clicks.
        s.Measure(QStringLiteral("1"), Square);
        EXPECT_TRUE(s.Results().contains(QString::fromUtf8(unit.Side))) << s.Results().toStdString();
        EXPECT_TRUE(s.Results().contains(QString::fromUtf8(unit.Area))) << s.Results().toStdString();
    }
    // Every caption is whole: the window is as wide as its units need.
    for (QRadioButton* option : s.Area().findChildren<QRadioButton*>()) {
        // Each option must be at least as wide as its size hint and lie wholly inside the window,
        // so no caption is cut off.
        EXPECT_GE(option->width(), option->sizeHint().width()) << option->text().toStdString();
        EXPECT_TRUE(s.Area().rect().contains(option->geometry())) << option->text().toStdString();
    }
}

TEST(AreaFromMap, ANonNumericScaleIsRefused) {
    AreaScenario s;
    ASSERT_TRUE(s.started);
    // "1,00" does not fit thousands grouping, so the scale is refused as non-numeric, and the
    // measurement never starts.
    s.Area().txtScaleLen->setText(QStringLiteral("1,00"));
    s.Area().cmdStart_Click();
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Prompt,
              QStringLiteral("'Length of Scale on map' must be entered and must be numeric"));
    EXPECT_FALSE(s.Area().Measuring());
}

TEST(AreaFromMap, AZeroLengthScaleMeasuresNothing) {
    AreaScenario s;
    ASSERT_TRUE(s.started);
    // Both scale clicks land on the same spot, so the scale is zero. The results stay at the bare
    // heading, and no scale is kept.
    s.Measure(QStringLiteral("100"), {{0, 0}, {0, 0}});
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Prompt,
              QStringLiteral("Zero length scale from clicking twice on the first end. Please start again"));
    EXPECT_EQ(s.Results(), QStringLiteral("Results:"));
    EXPECT_FALSE(s.Area().ScaleKnown());
}

TEST(AreaFromMap, TheNextStartBeginsAtPointAAndTwoCornersOnOneSpotHaveNoHeading) {
    AreaScenario s;
    ASSERT_TRUE(s.started);
    s.Measure(QStringLiteral("100"), Square);
    // A triangle: D on A.
    s.Measure(QStringLiteral("100"), {{0, 0}, {100, 0}, {100, 100}, {0, 0}});
    EXPECT_TRUE(s.Results().contains(QStringLiteral("Side DA: 0.00 feet")));
    EXPECT_TRUE(s.Results().contains(QStringLiteral("\tHeading: - °")));
    EXPECT_TRUE(s.Results().contains(QStringLiteral("\n5,000.00 square feet\n")));
    // Another unit forgets the scale.
    s.Area().optMiles->click();
    EXPECT_FALSE(s.Area().ScaleKnown());
}

TEST(AreaFromMap, ClicksOnTheProgramsWindowsAreNoPointsAndStartAgainStartsOver) {
    AreaScenario s;
    ASSERT_TRUE(s.started);
    frmArea& area = s.Area();
    area.txtScaleLen->setText(QStringLiteral("100"));
    SimDesktop& desktop = s.harness.Desktop;
    const QPoint onArea = area.frameGeometry().center();
    const QPoint origin = s.origin;
    // A first scale click far off, then Start again: the measurement starts over.
    desktop.Clock().After(100, [&desktop, origin] { desktop.Click(origin + QPoint(250, 250)); });
    desktop.Clock().After(250, [&area] { area.cmdStart_Click(); });
    int at = 400;
    for (const QPoint& point : Square) {
        desktop.Clock().After(at, [&desktop, origin, point] { desktop.Click(origin + point); });
        // Each corner click is followed 50 ms later by a click on the area window. The total still
        // comes out at 10,000 square feet, so those clicks count as no points.
        desktop.Clock().After(at + 50, [&desktop, onArea] { desktop.Click(onArea); });
        at += 150;
    }
    area.cmdStart_Click();
    EXPECT_TRUE(s.Results().contains(QStringLiteral("\n10,000.00 square feet\n")))
        << s.Results().toStdString();
}

TEST(AreaFromMap, ClosingTheWindowEndsTheMeasurementWithoutResults) {
    AreaScenario s;
    ASSERT_TRUE(s.started);
    frmArea& area = s.Area();
    area.txtScaleLen->setText(QStringLiteral("100"));
    // Closing the window at 100 ms, before any click, ends Start's loop with no results and with
    // measuring turned off.
    s.harness.Desktop.Clock().After(100, [&area] { area.close(); });
    area.cmdStart_Click();
    EXPECT_FALSE(area.Measuring());
    EXPECT_EQ(s.Results(), QStringLiteral("Results:"));
}

// --- Window copy ------------------------------------------------------------------------------------

QByteArray PngOf(const QSize& size, QColor colour) {
    // This builds the PNG bytes of a single-colour image. The same bytes serve as the simulated
    // window picture and as what the clipboard and the saved file are compared with.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

struct CopyScenario : ToolScenario {
    CopyScenario() {
        runtime.setAutoRemove(true);
        // The runtime folder is made readable by its owner only and set as XDG_RUNTIME_DIR. The
        // test can then check that the saved picture is placed inside it.
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        // The image editor file holds one command line. The test expects the first word to be
        // started as the program and the rest passed as arguments before the picture's path.
        harness.WriteFile(ImageEditor::FileName, "/opt/stub/editor --new-window\r\n");
        harness.Desktop.SetWindowImage(harness.Editor, picture);
        harness.Desktop.FocusWindow(harness.Editor);
        harness.RunPasses(2);
    }
    // The environment variable is cleared here, before the member folder is removed, so it does
    // not outlive the scenario.
    ~CopyScenario() { qunsetenv("XDG_RUNTIME_DIR"); }

    QTemporaryDir runtime;
    QByteArray picture = PngOf({320, 200}, Qt::darkCyan);
};

TEST(WindowCopy, WCopyPutsThePictureOnTheClipboardAndOpensItInTheEditor) {
    CopyScenario s;
    ASSERT_TRUE(s.started);
    SimDesktop& desktop = s.harness.Desktop;
    s.Editor().SetText(QStringLiteral("the user's document"));
    desktop.Clipboard().SetText(QStringLiteral("an older clip"));
    const std::size_t keysBefore = desktop.KeyLog().size();
    s.Raise(MainWindowEvent::cmdCopyScreen_Click);

    // Exactly one capture is taken, of the editor's window. None of the program's own windows
    // shown during the capture may be the main window, yet the main window is visible again
    // afterwards.
    ASSERT_EQ(desktop.Captures().size(), 1u);
    EXPECT_EQ(desktop.Captures()[0].Window, s.harness.Editor);
    for (const QString& shown : desktop.Captures()[0].OwnWindowsShown) {
        EXPECT_FALSE(shown.startsWith(QStringLiteral("Zadeduza"))) << "the main window is in the picture";
    }
    EXPECT_TRUE(s.harness.App->MainWindow().isVisible());
    // The picture replaced what the clipboard held.
    EXPECT_EQ(desktop.Clipboard().Content().Formats.size(), 1u);
    EXPECT_EQ(desktop.Clipboard().Data(QStringLiteral("image/png")), s.picture);

    ASSERT_EQ(desktop.Programs().Log().size(), 1u);
    const StartedProgram& editor = desktop.Programs().Log()[0];
    EXPECT_EQ(editor.Program, QStringLiteral("/opt/stub/editor"));
    ASSERT_EQ(editor.Arguments.size(), 2);
    EXPECT_EQ(editor.Arguments[0], QStringLiteral("--new-window"));
    const QString path = editor.Arguments[1];
    EXPECT_TRUE(path.startsWith(s.runtime.path() + u'/')) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral(".png")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), s.picture);
    // The saved file must give no read or write access to the group or others.
    EXPECT_EQ(file.permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              0);
    // Nothing typed into the application.
    EXPECT_EQ(desktop.KeyLog().size(), keysBefore);
    EXPECT_EQ(s.Editor().Text(), QStringLiteral("the user's document"));

    // A second copy makes a second file.
    s.Raise(MainWindowEvent::cmdCopyScreen_Click);
    ASSERT_EQ(desktop.Programs().Log().size(), 2u);
    // Each copy writes to a new path, so an earlier picture is not overwritten.
    EXPECT_NE(desktop.Programs().Log()[1].Arguments.back(), path);
}

TEST(WindowCopy, F6WhileMinimisedCopiesTheApplicationAndLeavesTheWindowMinimised) {
    for (const bool expanderEnabled : {true, false}) {
        SCOPED_TRACE(expanderEnabled ? "expander on" : "expander off");
        CopyScenario s;
        ASSERT_TRUE(s.started);
        s.harness.App->ExpanderRunning = expanderEnabled;
        s.harness.App->Setting.ExpanderEnabled = expanderEnabled;
        s.harness.App->MainWindow().showMinimized();
        SimDesktop& desktop = s.harness.Desktop;
        // With the expander running, F6 is handled by the normal passes. With it off, a separate
        // loop runs until the window closes, so the tap and the close are scheduled on the clock
        // beforehand.
        if (expanderEnabled) {
            s.harness.RunPasses(3);
            s.harness.Tap(Vk::F6);
            s.harness.RunPasses(3);
        } else {
            // The suspended mode keeps its own loop: the user taps F6 on the clock, then closes the window.
            frmZarozuv& window = s.harness.App->MainWindow();
            desktop.Clock().After(100, [&desktop] { desktop.Tap(Vk::F6); });
            desktop.Clock().After(1500, [&window] {
                EXPECT_TRUE(window.isMinimized());
                window.close();
            });
            s.harness.RunPasses(1);
        }
        ASSERT_EQ(s.harness.Desktop.Captures().size(), 1u);
        EXPECT_EQ(s.harness.Desktop.Captures()[0].Window, s.harness.Editor);
        // Only the expander-on case can check minimisation at this point, because the other case
        // has closed the window.
        EXPECT_TRUE(!expanderEnabled || s.harness.App->MainWindow().isMinimized());
        EXPECT_EQ(s.harness.Desktop.Programs().Log().size(), 1u);
        // F6 copies the application but types nothing into it.
        EXPECT_EQ(s.harness.EditorText(), QString());
    }
}

TEST(WindowCopy, F6WithTheMainWindowShownCopiesNothing) {
    CopyScenario s;
    ASSERT_TRUE(s.started);
    // With the main window shown rather than minimised, F6 takes no picture.
    s.harness.Tap(Vk::F6);
    s.harness.RunPasses(3);
    EXPECT_TRUE(s.harness.Desktop.Captures().empty());
}

TEST(WindowCopy, FailuresAreToldAndTheEditorIsNotStartedWithoutAPicture) {
    CopyScenario s;
    ASSERT_TRUE(s.started);
    // With no picture, the only message is the capture failure. The missing editor is never tried.
    s.harness.Desktop.SetWindowImage(s.harness.Editor, {});
    s.harness.Desktop.Programs().SetMissing(QStringLiteral("/opt/stub/editor"));
    s.Raise(MainWindowEvent::cmdCopyScreen_Click);
    EXPECT_TRUE(s.harness.Desktop.Programs().Log().empty());
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Prompt,
              QStringLiteral("Window Copy could not take the picture of the window."));

    // Once the picture can be taken, the missing editor gives the second message, and the picture
    // still reaches the clipboard first.
    s.harness.Desktop.SetWindowImage(s.harness.Editor, s.picture);
    s.Raise(MainWindowEvent::cmdCopyScreen_Click);
    ASSERT_EQ(s.Messages().size(), 2u);
    EXPECT_TRUE(s.Messages()[1].Prompt.startsWith(
        QStringLiteral("The image editor \"/opt/stub/editor\" could not be started.")));
    // The picture is on the clipboard all the same.
    EXPECT_EQ(s.harness.Desktop.Clipboard().Data(QStringLiteral("image/png")), s.picture);
}

} // namespace
