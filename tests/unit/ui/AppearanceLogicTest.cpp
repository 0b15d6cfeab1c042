// The appearance's plain logic: colour numbers, window places, the tips file and the introduction.
#include "ui/Colours.h"
#include "ui/Introduction.h"
#include "ui/TipsFile.h"
#include "ui/WindowPlacement.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A colour number holds blue in its high byte and red in its low one. BytesOf gives the bytes high
// first, NumberOf rebuilds the number, and HexText writes them reversed as #RRGGBB, so bytes FF 90
// 90 give #9090FF.
TEST(Colours, BytesHexAndDecimalOfAColourNumber) {
    struct Case {
        int Number;
        Colours::Bytes Bytes;
        const char* Hex;
    };
    const Case cases[] = {
        {Colours::DefaultMain, {0xFF, 0x90, 0x90}, "#9090FF"},
        {Colours::DefaultPick, {0xA8, 0xF8, 0xFF}, "#FFF8A8"},
        {Colours::DefaultPanel, {0x3C, 0xD5, 0xFB}, "#FBD53C"},
        {0x00FF07, {0x00, 0xFF, 0x07}, "#07FF00"}, // blue 0: green and red keep their true bytes
        {0, {0, 0, 0}, "#000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Hex);
        EXPECT_EQ(Colours::BytesOf(c.Number), c.Bytes);
        EXPECT_EQ(Colours::NumberOf(c.Bytes), c.Number);
        EXPECT_EQ(Colours::HexText(c.Bytes), QString::fromLatin1(c.Hex));
    }
    // 16748688 is 0xFF9090, so the decimal text lists red 144, green 144 and blue 255.
    EXPECT_EQ(Colours::DecText(16748688), QStringLiteral("RGB: 144, 144, 255"));
    EXPECT_EQ(Colours::ColourOf(Colours::DefaultMain), QColor(0x90, 0x90, 0xFF));
}

// Sizes here are in twips, 15 to a pixel.
constexpr int ScreenWidth = 1280 * 15;
const QRect WholeScreen(0, 0, ScreenWidth, 1024 * 15);

TEST(WindowPlacement, DefaultPlaceIsInTheWorkAreaBelowItsTopRightCorner) {
    // The work area starts 27 pixels down, so the default top sits TitleBarClearance below that
    // rather than below the screen's top.
    const QRect workArea(0, 27 * 15, ScreenWidth, 950 * 15); // a panel along the top
    const WindowRect rect = WindowPlacement::DefaultRectangle(workArea);
    EXPECT_EQ(rect.Left + rect.Width, ScreenWidth);
    EXPECT_EQ(rect.Top, workArea.top() + WindowPlacement::TitleBarClearance);
    EXPECT_EQ(rect.Width, WindowPlacement::DefaultWidth);
    EXPECT_EQ(rect.Height, WindowPlacement::DefaultHeight);
    // A wider window keeps its right edge at the work area's: its left edge follows its own width.
    const WindowRect wide = WindowPlacement::DefaultRectangle(workArea, 6000);
    EXPECT_EQ(wide.Left, ScreenWidth - 6000);
}

TEST(WindowPlacement, RectanglesAreBroughtWhollyIntoTheWorkArea) {
    struct Case {
        const char* Name;
        WindowRect Rect;
        WindowRect Kept;
    };
    // In these cases WindowRect's fields read top, left, height, width. A left past the right edge
    // moves so the right edge meets the screen's (ScreenWidth - 4065), and a lost top or left goes
    // to 0. A height beyond the screen's 15360 twips is cut to it, with the top at 0.
    const Case cases[] = {
        {"on screen", {440, 1000, 6930, 4065}, {440, 1000, 6930, 4065}},
        {"past the right edge", {440, ScreenWidth - 4000, 6930, 4065}, {440, ScreenWidth - 4065, 6930, 4065}},
        {"on a screen that is gone", {-3000, 40000, 6930, 4065}, {0, ScreenWidth - 4065, 6930, 4065}},
        {"left of the screen", {100, -9000, 6930, 4065}, {100, 0, 6930, 4065}},
        {"taller than the screen", {100, 0, 20000, 4065}, {0, 0, 1024 * 15, 4065}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(WindowPlacement::KeepWithin(c.Rect, WholeScreen), c.Kept);
    }
}

TEST(WindowPlacement, PanelStandsBesideTheMainWindow) {
    // The panel's right edge meets the main window's left, at 10000 - 1995, with the same top;
    // with the main window at left 0 the panel is held at x 0.
    const QPoint place = WindowPlacement::PanelBeside({1000, 10000, 6930, 4065}, {1995, 360}, WholeScreen);
    EXPECT_EQ(place, QPoint(10000 - 1995, 1000));
    // No room on the left: it stays on the screen.
    EXPECT_EQ(WindowPlacement::PanelBeside({1000, 0, 6930, 4065}, {1995, 360}, WholeScreen).x(), 0);
}

// Each field counts as moved only past a small tolerance. At one twip per pixel, 5 twips is
// ignored and 6 is taken, and only the moved field is taken from Current. At 8 twips per pixel a
// change of one or two twips is ignored, and at 15 a 15-twip move counts. A command-line placement
// is never remembered.
TEST(WindowPlacement, ClosingRemembersOnlyARealMove) {
    const WindowRect remembered{440, 10000, 6930, 4065};
    struct Case {
        const char* Name;
        WindowRect Current;
        bool CommandLine;
        int TwipsPerPixel;
        std::optional<WindowRect> Remembered;
    };
    const Case cases[] = {
        {"unmoved", remembered, false, 1, std::nullopt},
        {"moved by 5 twips", {445, 9995, 6930, 4065}, false, 1, std::nullopt},
        {"moved by 6 twips", {446, 10000, 6930, 4065}, false, 1, WindowRect{446, 10000, 6930, 4065}},
        {"left moved by 6, top by 5", {445, 10006, 6930, 4065}, false, 1, WindowRect{440, 10006, 6930, 4065}},
        // A size read back through whole pixels differs by less than a pixel: no move.
        {"rounded through pixels", {440, 10000, 6928, 4064}, false, 8, std::nullopt},
        {"moved by a pixel", {455, 10000, 6930, 4065}, false, 15, WindowRect{455, 10000, 6930, 4065}},
        {"sized", {440, 10000, 9000, 4065}, false, 15, WindowRect{440, 10000, 9000, 4065}},
        {"placed by the command line", {3000, 3000, 3000, 3000}, true, 15, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(WindowPlacement::RectangleToRemember(c.Current, remembered, remembered, c.CommandLine,
                                                       c.TwipsPerPixel),
                  c.Remembered);
    }
}

// Builds a tips file with CRLF line ends: the current tip number, a blank line, then for each tip
// its number line, its text and a blank line.
QByteArray TipsBytes(const QByteArray& number) {
    QByteArray bytes = number + "\r\n\r\n";
    for (int tip = 1; tip <= TipsFile::TipCount; ++tip) {
        // Tip 1 ends in a number, tip 9 runs over two lines: neither is taken for a tip's heading.
        const QByteArray text = tip == 1 ? QByteArray("Read on to tip 3")
                                         : "The text of tip " + QByteArray::number(tip) +
                                               (tip == 9 ? "\r\nand its second line." : ".");
        bytes += QByteArray::number(tip) + "\r\n" + text + "\r\n\r\n";
    }
    return bytes;
}

// Paging wraps between tip 19 and tip 1, and a number beyond the tips or not a number shows tip 1.
// Paging counts from the number the file names, so two steps from 5 reach 7.
TEST(TipsFile, FindsTheTipNamedAndPagesAround) {
    struct Case {
        const char* Number;
        int Steps; // + next, - previous
        const char* ShownNumber;
        const char* Text;
    };
    const Case cases[] = {
        {"3", 0, "3", "The text of tip 3."}, {"9", 0, "9", "The text of tip 9\r\nand its second line."},
        {"19", 1, "1", "Read on to tip 3"},  {"1", -1, "19", "The text of tip 19."},
        {"5", 2, "7", "The text of tip 7."}, {"42", 0, "1", "Read on to tip 3"},
        {"x", 0, "1", "Read on to tip 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Number);
        TipsFile tips = TipsFile::FromBytes(TipsBytes(c.Number));
        tips.CurrentTip();
        for (int step = 0; step < std::abs(c.Steps); ++step) {
            c.Steps > 0 ? tips.Next() : tips.Previous();
        }
        const QString text = tips.CurrentTip();
        EXPECT_EQ(tips.TipNumber(), QString::fromLatin1(c.ShownNumber));
        EXPECT_EQ(text, QString::fromLatin1(c.Text));
    }
}

// BytesToWrite puts the next tip number in place of the first and leaves every other byte as read.
TEST(TipsFile, WritesTheNextNumberAndTheRestByteForByte) {
    const QByteArray before = TipsBytes("4");
    TipsFile tips = TipsFile::FromBytes(before);
    tips.CurrentTip();
    const std::optional<QByteArray> after = tips.BytesToWrite();
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, "5" + before.mid(1));
    // A byte-order mark and characters beyond ASCII stay as they were.
    const QByteArray marked = "\xEF\xBB\xBF"
                              "2\r\n\r\n1\r\nCaf\xC3\xA9 " +
                              QByteArray(120, 'x') + "\r\n\r\n";
    // mid(4) skips the three mark bytes and the digit 2; this file is written without a CurrentTip
    // call first.
    EXPECT_EQ(TipsFile::FromBytes(marked).BytesToWrite(), "\xEF\xBB\xBF"
                                                          "3" +
                                                              marked.mid(4));
}

// An empty file gives an empty tip, while a file with only one tip still shows it; neither is
// written back.
TEST(TipsFile, AMissingOrShortFileGivesAnEmptyTipAndIsNotWritten) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("3\r\n\r\n1\r\nShort.\r\n\r\n")}) {
        TipsFile tips = TipsFile::FromBytes(bytes);
        EXPECT_EQ(tips.CurrentTip().isEmpty(), bytes.isEmpty());
        EXPECT_FALSE(tips.BytesToWrite());
    }
}

// The introduction has nine » items. AfterIntroButton gives the introduction for the short-forms
// text and nothing for the introduction itself or the suite text. Appended adds the introduction
// after other text but not after itself.
TEST(Introduction, TheButtonTogglesAndTheTextNeverStandsTwice) {
    const QString intro = Introduction::Text();
    EXPECT_TRUE(
        intro.startsWith(QStringLiteral("\r\nZadeduza works with your 'clips':\r\n\r\n\u00BB Paste any")));
    EXPECT_TRUE(intro.contains(
        QStringLiteral("\r\n\r\nAnd from deeper in the Hold . . .\r\n\r\n\u00BB Sum numbers")));
    EXPECT_TRUE(
        intro.endsWith(QStringLiteral("\u00BB Read up about all these things in the Help menu.\r\n\r\n")));
    EXPECT_EQ(intro.count(QChar(0x00BB)), 9);

    EXPECT_EQ(Introduction::AfterIntroButton(QStringLiteral("a list of short forms")), intro);
    EXPECT_EQ(Introduction::AfterIntroButton(intro), QString());
    EXPECT_EQ(Introduction::AfterIntroButton(QStringLiteral("This suite of tools")), QString());
    EXPECT_EQ(Introduction::Appended(QStringLiteral("Hello")), QStringLiteral("Hello") + intro);
    EXPECT_EQ(Introduction::Appended(intro), intro);
}

} // namespace
