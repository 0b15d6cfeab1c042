// The replacement of a word just typed, as the editor queues it for the next word end.
#include "shortforms/TypedWordReplacement.h"

#include <gtest/gtest.h>

TEST(TypedWordReplacement, KeepsTheFirstLetterOnlyWhenTheExpansionBeginsWithItInSmallLetters) {
    const QString b(QChar(8));
    const struct {
        const char* typed;
        const char* expansion;
        bool lowerCase;
        QString replacement;
    } cases[] = {
        {"good", "good morning", false, b.repeated(4) + "ood morning"},
        {"good", "Good morning", false, b.repeated(5) + "Good morning"},
        {"gm", "good morning\u00b0", false, b.repeated(2) + "ood morning"},  // the marker is not typed
        {"gm", "good`morning\u00b7", false, b.repeated(2) + "ood\rmorning"}, // a line break is an Enter
        {"gm", "Good Morning", true, b.repeated(3) + "good morning"},        // lower case, as Caps Lock asks
        {"x", "1 x", false, b.repeated(2) + "1 x"},
        {"", "good", false, {}},
        {"gm", "", false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            TypedWordReplacement(QString::fromUtf8(c.typed), QString::fromUtf8(c.expansion), c.lowerCase),
            c.replacement)
            << c.typed << " " << c.expansion;
    }
}

TEST(TypedWordReplacement, ThePanelShowsMarksAsStored) {
    EXPECT_EQ(PanelTextOfExpansion(QStringLiteral("a`b`~code~\u00b0"), false), QStringLiteral("a`b#\u00b0"));
}
