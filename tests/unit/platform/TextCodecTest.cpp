/*
 * These tests cover TextCodec, which converts between file bytes and QString. Bytes without the
 * leading three-byte mark are read as the Windows-1252 code page, with each of the 256 byte values
 * giving exactly one character. That includes the undefined ones, so any byte sequence survives
 * Decode then Encode. Text holding a character with no single-byte code is encoded as the mark
 * followed by UTF-8, and Decode reads marked bytes as UTF-8. FitsWindows1252 reports whether text
 * needs no mark, and Windows1252Code gives the single byte for one character.
 */
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

namespace {

// The values are taken as unsigned so that bytes above 0x7F can be listed without narrowing. The
// cast keeps the bit pattern.
QByteArray Bytes(std::initializer_list<unsigned char> values) {
    QByteArray bytes;
    for (unsigned char value : values) {
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

// Each case pairs one byte with the character expected for it.
struct HighByteCase {
    unsigned char Byte;
    char16_t Character;
};

class HighByteTest : public ::testing::TestWithParam<HighByteCase> {};

// Each pair is checked three ways: decoding gives one character, Windows1252Code maps it back, and
// Encode yields the lone byte with no mark added.
TEST_P(HighByteTest, DecodesAndEncodesBothWays) {
    const HighByteCase& c = GetParam();
    const QString text = TextCodec::Decode(Bytes({c.Byte}));
    // This stops the test before text[0] is read when decoding returns nothing.
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text[0].unicode(), c.Character);
    EXPECT_EQ(TextCodec::Windows1252Code(QChar(c.Character)), c.Byte);
    EXPECT_EQ(TextCodec::Encode(text), Bytes({c.Byte}));
}

// The whole block 0x80-0x9F, undefined bytes included, and the program's own marker bytes.
INSTANTIATE_TEST_SUITE_P(
    Windows1252, HighByteTest,
    ::testing::Values(HighByteCase{0x80, 0x20AC}, HighByteCase{0x81, 0x0081}, HighByteCase{0x82, 0x201A},
                      HighByteCase{0x83, 0x0192}, HighByteCase{0x84, 0x201E}, HighByteCase{0x85, 0x2026},
                      HighByteCase{0x86, 0x2020}, HighByteCase{0x87, 0x2021}, HighByteCase{0x88, 0x02C6},
                      HighByteCase{0x89, 0x2030}, HighByteCase{0x8A, 0x0160}, HighByteCase{0x8B, 0x2039},
                      HighByteCase{0x8C, 0x0152}, HighByteCase{0x8D, 0x008D}, HighByteCase{0x8E, 0x017D},
                      HighByteCase{0x8F, 0x008F}, HighByteCase{0x90, 0x0090}, HighByteCase{0x91, 0x2018},
                      HighByteCase{0x92, 0x2019}, HighByteCase{0x93, 0x201C}, HighByteCase{0x94, 0x201D},
                      HighByteCase{0x95, 0x2022}, HighByteCase{0x96, 0x2013}, HighByteCase{0x97, 0x2014},
                      HighByteCase{0x98, 0x02DC}, HighByteCase{0x99, 0x2122}, HighByteCase{0x9A, 0x0161},
                      HighByteCase{0x9B, 0x203A}, HighByteCase{0x9C, 0x0153}, HighByteCase{0x9D, 0x009D},
                      HighByteCase{0x9E, 0x017E}, HighByteCase{0x9F, 0x0178}, HighByteCase{0xA1, 0x00A1},
                      HighByteCase{0xB0, 0x00B0}, HighByteCase{0xB7, 0x00B7}, HighByteCase{0xFF, 0x00FF}));

// 256 characters means no byte was dropped or merged. Getting all 256 bytes back from Encode means
// no decoded character triggered the UTF-8 mark.
TEST(TextCodec, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int value = 0; value < 256; ++value) {
        all.append(static_cast<char>(value));
    }
    const QString text = TextCodec::Decode(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(TextCodec::Encode(text), all);
}

TEST(TextCodec, CharactersWithoutACodeAreWrittenAsUtf8BehindTheMark) {
    // C1 controls other than the five undefined bytes, and characters far outside the code page.
    for (const QString& text : {QString("a\u0080b"), QString("Ω \u2192 x"), QString("smile \U0001F600"),
                                QString("Straße \u041C")}) {
        EXPECT_FALSE(TextCodec::FitsWindows1252(text));
        // The first text mixes ASCII with a single C1 control, so even one unmappable character
        // switches the whole text to UTF-8.
        const QByteArray bytes = TextCodec::Encode(text);
        // The output starts with the three mark bytes, and decoding it must give the original text
        // exactly.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(TextCodec::Decode(bytes), text);
    }
}

TEST(TextCodec, FilesWithTheMarkAreReadAsUtf8) {
    // With the mark, the rest is read as UTF-8, so the two bytes C3 A9 give one character.
    EXPECT_EQ(TextCodec::Decode(QByteArray("\xEF\xBB\xBF"
                                           "caf\xC3\xA9\r\n")),
              QString("café\r\n"));
    // Without the mark, the single byte E9 gives the same character, and empty bytes give an empty
    // string.
    EXPECT_EQ(TextCodec::Decode(QByteArray("caf\xE9")), QString("café"));
    EXPECT_EQ(TextCodec::Decode(QByteArray()), QString());
}

TEST(TextCodec, ATextThatLooksLikeTheMarkComesBackUnchanged) {
    // Two bytes that only begin the mark are not the mark. They decode as two code-page characters
    // and encode back to the same two bytes.
    const QString text = TextCodec::Decode(QByteArray("\xEF\xBB"));
    EXPECT_EQ(TextCodec::Encode(text), QByteArray("\xEF\xBB"));
    // These three characters fit the code page, and their single bytes match the mark. Written
    // raw, they would read back as UTF-8, so the round trip requires Encode to produce bytes that
    // Decode turns back into this text.
    const QString lookalike = QString("\u00EF\u00BB\u00BFabc");
    EXPECT_EQ(TextCodec::Decode(TextCodec::Encode(lookalike)), lookalike);
}

} // namespace
