#include "input/x11/XwaylandServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ServerCase {
    const char* name;
    std::vector<std::string> outputNames;
    std::vector<std::string> extensionNames;
    bool isXwayland;
};

class XwaylandServerDecision : public testing::TestWithParam<ServerCase> { };

TEST_P(XwaylandServerDecision, FollowsTheOutputNamesAndTheExtensions)
{
    EXPECT_EQ(XwaylandServer::isXwayland(GetParam().outputNames, GetParam().extensionNames), GetParam().isXwayland);
}

const std::vector<std::string> commonExtensions{"BIG-REQUESTS", "RANDR", "XKEYBOARD", "XTEST", "XInputExtension"};

INSTANTIATE_TEST_SUITE_P(
    Table, XwaylandServerDecision,
    testing::Values(
        ServerCase{"xorg_laptop", {"eDP-1", "HDMI-1", "DP-1"}, commonExtensions, false},
        ServerCase{"xvfb", {"screen"}, commonExtensions, false},
        ServerCase{"xwayland_one_output", {"XWAYLAND0"}, commonExtensions, true},
        ServerCase{"xwayland_second_output_only_named", {"HDMI-1", "XWAYLAND1"}, commonExtensions, true},
        ServerCase{"xwayland_extension_without_outputs", {}, {"RANDR", "XWAYLAND"}, true},
        ServerCase{"xwayland_extension_and_outputs", {"XWAYLAND0"}, {"XWAYLAND", "RANDR"}, true},
        // Only the exact names count: a name that merely mentions it is not
        // Xwayland's.
        ServerCase{"lookalike_names", {"xwayland0", "HDMI-XWAYLAND"}, {"XWAYLAND-LIKE", "xwayland"}, false},
        ServerCase{"server_without_randr", {}, {"XKEYBOARD"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
