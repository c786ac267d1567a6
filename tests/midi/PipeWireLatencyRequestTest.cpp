#include "midi/backends/jack/PipeWireLatencyRequest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Case {
    const char* jackVersion;
    std::optional<std::string> userValue;
    std::optional<std::string> requested;
};

class LatencyRequest : public testing::TestWithParam<Case> {};

// A real jackd keeps the period it was started with, and a user's own value
// stands.
TEST_P(LatencyRequest, OnlyPipeWiresLayerIsAskedAndOnlyWhenTheUserDidNot)
{
    const auto& [jackVersion, userValue, requested] = GetParam();
    EXPECT_EQ(PipeWireLatencyRequest::requestFor(jackVersion, userValue), requested);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LatencyRequest,
    testing::Values(Case{"3.0.0.0 (using PipeWire 0.3.65)", std::nullopt, "128/48000"},
                    Case{"3.0.0.0 (using PipeWire 1.2.7)", std::nullopt, "128/48000"},
                    Case{"3.0.0.0 (using PipeWire 0.3.65)", "256/48000", std::nullopt},
                    Case{"3.0.0.0 (using PipeWire 0.3.65)", "", std::nullopt},
                    Case{"1.9.21", std::nullopt, std::nullopt}, Case{"0.125.0", std::nullopt, std::nullopt}));

} // namespace
