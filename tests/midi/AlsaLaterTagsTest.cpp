#include "midi/backends/alsa/AlsaLaterTags.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace std::chrono_literals;

// Every event still waiting keeps a tag of its own, up to the capacity;
// beyond it an event is refused rather than given a tag in use.
TEST(AlsaLaterTags, WaitingEventsNeverShareATag)
{
    AlsaLaterTags tags;
    std::set<AlsaLaterTags::Tag> given;
    for (AlsaLaterTags::Id id = 1; id <= AlsaLaterTags::capacity; ++id) {
        const auto tag = tags.add(id, 10s, 0s);
        ASSERT_TRUE(tag.has_value());
        given.insert(*tag);
    }
    EXPECT_EQ(given.size(), AlsaLaterTags::capacity);
    EXPECT_FALSE(tags.add(1000, 10s, 0s).has_value());
    // Once one's time has come, its tag is free again.
    EXPECT_TRUE(tags.add(1000, 20s, 10s).has_value());
}

// A tag taken back, or due already, is given again only after the others,
// so that a recent event is never taken for a new one.
TEST(AlsaLaterTags, AFreedTagComesBackLast)
{
    AlsaLaterTags tags;
    const auto first = tags.add(1, 5ms, 0s);
    const auto second = tags.add(2, 10s, 0s);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(tags.take(2).has_value());
    for (AlsaLaterTags::Id id = 3; id < 3 + AlsaLaterTags::capacity - 2; ++id) {
        const auto tag = tags.add(id, 10s, 1s);
        ASSERT_TRUE(tag.has_value());
        EXPECT_NE(*tag, *first);
        EXPECT_NE(*tag, *second);
    }
    const auto freed = tags.add(1000, 10s, 1s);
    ASSERT_TRUE(freed.has_value());
    EXPECT_EQ(*freed, *first);
}

TEST(AlsaLaterTags, TakeTellsTheTagAndTimeOnceOnly)
{
    AlsaLaterTags tags;
    tags.add(1, 3s, 0s);
    const auto tag = tags.add(2, 4s, 0s);
    const auto taken = tags.take(2);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->tag, *tag);
    EXPECT_EQ(taken->due, 4s);
    EXPECT_FALSE(tags.take(2).has_value());
    tags.clear();
    EXPECT_FALSE(tags.take(1).has_value());
}

} // namespace
