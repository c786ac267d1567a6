#include "desktop/x11/X11StartupId.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct UserTimeCase {
    const char* startupId;
    std::optional<std::uint32_t> userTime;
};

void PrintTo(const UserTimeCase& timeCase, std::ostream* out)
{
    *out << '"' << timeCase.startupId << '"';
}

class StartupIdUserTime : public testing::TestWithParam<UserTimeCase> {};

TEST_P(StartupIdUserTime, IsTheNumberAfterTheLastTimeMarkerOnly)
{
    EXPECT_EQ(X11StartupId::userTime(QString::fromUtf8(GetParam().startupId)), GetParam().userTime);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartupIdUserTime,
    testing::Values(UserTimeCase{"tavro-test_TIME12345", 12345},
                    // As desktop launchers make them, host, process and
                    // sequence before the time.
                    UserTimeCase{"laptop;1734567890;123456;4242_TIME87654321", 87654321},
                    UserTimeCase{"gnome-shell/TAVRO/2810-3-laptop_TIME4294967295", 4294967295u},
                    UserTimeCase{"a_TIMEtable_TIME77", 77},
                    UserTimeCase{"no-time-at-all", std::nullopt}, UserTimeCase{"", std::nullopt},
                    UserTimeCase{"ends-with-marker_TIME", std::nullopt},
                    UserTimeCase{"time-then-more_TIME123-host", std::nullopt},
                    UserTimeCase{"signed_TIME+123", std::nullopt}, UserTimeCase{"spaced_TIME 123", std::nullopt},
                    // Past X's 32-bit server time.
                    UserTimeCase{"too-late_TIME4294967296", std::nullopt},
                    // X's "now", which would pass any focus-stealing check.
                    UserTimeCase{"now_TIME0", std::nullopt}));

struct RemoveCase {
    const char* startupId;
    const char* message;
};

void PrintTo(const RemoveCase& removeCase, std::ostream* out)
{
    *out << '"' << removeCase.startupId << '"';
}

class StartupIdRemoveMessage : public testing::TestWithParam<RemoveCase> {};

TEST_P(StartupIdRemoveMessage, QuotesTheIdWhereAListenerWouldSplitIt)
{
    EXPECT_EQ(X11StartupId::removeMessage(QString::fromUtf8(GetParam().startupId)), QByteArray(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartupIdRemoveMessage,
    testing::Values(RemoveCase{"tavro-test_TIME12345", "remove: ID=tavro-test_TIME12345"},
                    RemoveCase{"laptop;1734567890;1;2_TIME3", "remove: ID=laptop;1734567890;1;2_TIME3"},
                    RemoveCase{"two words_TIME5", "remove: ID=\"two words_TIME5\""},
                    RemoveCase{"say \"hi\"", "remove: ID=\"say \\\"hi\\\"\""},
                    RemoveCase{"back\\slash", "remove: ID=\"back\\\\slash\""},
                    RemoveCase{"caf\u00e9", "remove: ID=caf\xc3\xa9"}));

} // namespace
