/*
 * Checks how ClipStore takes in texts: which ones it refuses, how it reports a duplicate, how it
 * drops the oldest clip once full, and how deleting closes the gap.
 */
#include "clips/ClipStore.h"

#include <gtest/gtest.h>

using Result = ClipStore::AddResult;

TEST(ClipStore, RefusesEmptyAndOverlongTextsAndKeepsADuplicateInItsPlace) {
    ClipStore store;
    EXPECT_EQ(store.Add({}).Result, Result::Refused);
    // The length limit is 4000 characters. One more is refused, and exactly 4000 is stored.
    EXPECT_EQ(store.Add(QString(4001, u'x')).Result, Result::Refused);
    EXPECT_EQ(store.Add(QString(4000, u'x')).Result, Result::Stored);
    EXPECT_EQ(store.Add(QStringLiteral("b")).Result, Result::Stored);
    // A duplicate is not added again. Its outcome gives the index of the copy already held, here
    // 0.
    const ClipStore::AddOutcome again = store.Add(QString(4000, u'x'));
    EXPECT_EQ(again.Result, Result::Duplicate);
    EXPECT_EQ(again.Index, 0);
    EXPECT_EQ(store.Add(QStringLiteral("B")).Result, Result::Stored); // case counts
    // Three distinct clips are held (4000 x's, "b", "B"), and the next slot reads 4.
    EXPECT_EQ(store.NextClipSlot(), 4);
}

TEST(ClipStore, TheThirteenthClipPushesOutTheOldest) {
    ClipStore store;
    // Twelve clips fill the store, so the thirteenth pushes out "1", the oldest.
    for (int i = 1; i <= 13; ++i) {
        store.Add(QString::number(i));
    }
    ASSERT_EQ(store.Count(), 12);
    EXPECT_EQ(store.Clips().front(), QStringLiteral("2"));
    EXPECT_EQ(store.Clips().back(), QStringLiteral("13"));
}

TEST(ClipStore, DeleteMovesTheLaterClipsUp) {
    ClipStore store;
    store.SetClips({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Indices start at 0: with three clips, 3 is out of range and the call returns false, while 1
    // removes "b".
    EXPECT_FALSE(store.Delete(3));
    EXPECT_TRUE(store.Delete(1));
    EXPECT_EQ(store.Clips(), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("c")}));
}
