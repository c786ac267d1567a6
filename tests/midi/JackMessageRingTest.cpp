#include "midi/backends/jack/JackMessageRing.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(JackMessageRing, FullRingRefusesUntilDrained)
{
    JackMessageRing ring;
    const std::array<std::uint8_t, 3> message{0x90, 60, 100};
    std::size_t queued = 0;
    while (ring.push(JackMessageRing::Port::output, message))
        ++queued;
    EXPECT_GT(queued, 1000u);
    EXPECT_FALSE(ring.push(JackMessageRing::Port::virtualSource, message));
    ring.drainInto({nullptr, nullptr}, 0, 64);
    EXPECT_TRUE(ring.isEmpty());
    EXPECT_TRUE(ring.push(JackMessageRing::Port::output, message));
    EXPECT_FALSE(ring.push(JackMessageRing::Port::output, {}));
}

} // namespace
