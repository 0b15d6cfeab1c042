#include "clips/ChangeCase.h"

#include <gtest/gtest.h>

TEST(ChangeCase, FewCapitalsGiveUpperCaseManyGiveSentenceCase) {
    const struct {
        const char16_t* Text;
        const char16_t* Expected;
    } cases[] = {
        {u"hello world", u"HELLO WORLD"},
        {u"HELLO WORLD", u"Hello world"},
        {u"Hello world", u"HELLO WORLD"}, // one capital among the first five
        {u"ABCde fGH", u"Abcde fgh"},     // three capitals: sentence case
        {u"{{{ab", u"{{{ab"},             // braces count as capitals
        {u"HI. HOW ARE YOU? FINE! OK", u"Hi. How are you? Fine! Ok"},
        {u"THEN I SAID (I KNOW) IT I/O", u"Then I said (I know) it I/o"}, // a lone "i" only
        {u"AB", u"AB"},                                                   // two capitals in a short text
        {u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChangeCase(QString::fromUtf16(c.Text)), QString::fromUtf16(c.Expected))
            << QString::fromUtf16(c.Text).toStdString();
    }
}

TEST(ChangeCase, ALoneIAtTheVeryEndStaysSmall) {
    // The lone "i" needs two characters after the character before it.
    EXPECT_EQ(ChangeCase(QStringLiteral("YES AND I")), QStringLiteral("Yes and i"));
    EXPECT_EQ(ChangeCase(QStringLiteral("YES AND I.")), QStringLiteral("Yes and I."));
}
