/*
 * Tests SortParagraphs, which reorders lines without losing any character. Comparison ignores
 * case, equal lines keep their order, and empty lines travel with the line before them. It also
 * tests LineBreakOf, which reports whether a text uses "\r\n" or "\n" so that sorting can split on
 * the text's own line break.
 */
#include "tools/ParagraphSort.h"

#include <gtest/gtest.h>

namespace {

// Name labels the case in the failure trace. Sorted is the whole expected text, line breaks
// included.
struct Case {
    const char* Name;
    const char* Text;
    bool Ascending;
    const char* Sorted;
};

TEST(ParagraphSort, SortsLinesKeepingEveryCharacter) {
    // In "braces are plain text", '{' sorts after letters, and "{B1}" comes before "{^a}" in
    // decreasing order. This matches a lower-case comparison where 'b' is above '^'. "A" and "a"
    // compare equal, so they keep their input order.
    const Case cases[] = {
        {"case does not matter", "pear\nApple\nbanana", true, "Apple\nbanana\npear"},
        {"decreasing", "pear\nApple\nbanana", false, "pear\nbanana\nApple"},
        {"final line break kept", "pear\nApple\n", true, "Apple\npear\n"},
        {"one empty line moves with its paragraph", "b\n\na\nc", true, "a\nb\n\nc"},
        {"two empty lines move with their paragraph", "b\n\n\na\nc", true, "a\nb\n\n\nc"},
        {"leading empty line stays first", "\nb\na", true, "\na\nb"},
        {"indented lines take part", "b\n  z\na", true, "  z\na\nb"},
        {"equal lines keep their order", "b1\nA\na\nb0", true, "A\na\nb0\nb1"},
        {"braces are plain text", "{^a}\nb\n{B1}", false, "{B1}\n{^a}\nb"},
        {"one line", "solo", true, "solo"},
        {"nothing", "", true, ""},
        {"only line breaks", "\n\n", true, "\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The line break is passed in explicitly, so these cases always split on "\n".
        EXPECT_EQ(SortParagraphs(QString::fromUtf8(c.Text), QStringLiteral("\n"), c.Ascending),
                  QString::fromUtf8(c.Sorted));
    }
}

TEST(ParagraphSort, SortsByTheTextsOwnLineBreak) {
    const QString crlf = QStringLiteral("pear\r\nApple\r\n\r\nbanana\r\n");
    EXPECT_EQ(LineBreakOf(crlf), QStringLiteral("\r\n"));
    // With CRLF, the empty line after "Apple" moves together with "Apple", and the final line
    // break is kept.
    EXPECT_EQ(SortParagraphs(crlf, LineBreakOf(crlf), true),
              QStringLiteral("Apple\r\n\r\nbanana\r\npear\r\n"));
    EXPECT_EQ(LineBreakOf(QStringLiteral("a\nb")), QStringLiteral("\n"));
}

} // namespace
