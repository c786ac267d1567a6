#include "input/wayland/WaylandKeyboardMap.h"
#include "PrivateWeston.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <cctype>
#include <optional>

namespace {

constexpr int patienceMilliseconds = 10000;

// Project key codes of the keys whose caps tell a US map from a German one.
constexpr std::int64_t yPosition = 16;
constexpr std::int64_t semicolonPosition = 41;
constexpr std::int64_t minusPosition = 27;

struct KeymapCase {
    const char* layout;
    const char* yCap;
    const char* semicolonCap;
    const char* minusCap;
    KeyboardLayoutKind layoutKind;
};

// The test process as a client of the compositor while the value lives.
class WaylandClientVariables {
public:
    explicit WaylandClientVariables(const PrivateWeston& weston)
    {
        const auto environment = weston.clientEnvironment(QProcessEnvironment());
        for (const char* name : {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
            earlier_.insert(name, qEnvironmentVariable(name));
            qputenv(name, environment.value(name).toUtf8());
        }
    }
    ~WaylandClientVariables()
    {
        for (const QString& name : earlier_.keys())
            qputenv(name.toUtf8().constData(), earlier_.value(name).toUtf8());
        qunsetenv("WAYLAND_DISPLAY");
    }
    WaylandClientVariables(const WaylandClientVariables&) = delete;
    WaylandClientVariables& operator=(const WaylandClientVariables&) = delete;

private:
    QProcessEnvironment earlier_;
};

class CompositorKeymap : public testing::TestWithParam<KeymapCase> {
protected:
    // Weston's X11 backend hands its clients the X display's map, as a
    // desktop hands them the layout its settings name.
    void SetUp() override
    {
        ASSERT_EQ(QProcess::execute("setxkbmap", {"-layout", GetParam().layout}), 0);
        ASSERT_TRUE(weston_.start());
    }
    void TearDown() override { QProcess::execute("setxkbmap", {"-layout", "us"}); }

    PrivateWeston weston_;
};

// A native Wayland session with no X display: the keycaps are the
// compositor's, not the layout table's.
TEST_P(CompositorKeymap, LabelsTheKeysAsTheCompositorsMapTypesThem)
{
    const WaylandClientVariables client(weston_);
    const auto map = WaylandKeyboardMap::open();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->keycap(yPosition).value_or("none").toStdString(), GetParam().yCap);
    EXPECT_EQ(map->keycap(semicolonPosition).value_or("none").toStdString(), GetParam().semicolonCap);
    EXPECT_EQ(map->keycap(minusPosition).value_or("none").toStdString(), GetParam().minusCap);
    EXPECT_EQ(map->layoutKind(), GetParam().layoutKind);
}

INSTANTIATE_TEST_SUITE_P(Table, CompositorKeymap,
                         testing::Values(KeymapCase{"us", "y", ";", "-", KeyboardLayoutKind::qwerty},
                                         KeymapCase{"de", "z", "ö", "ß", KeyboardLayoutKind::qwertz}),
                         [](const auto& info) { return std::string(info.param.layout); });

// The desktop's settings give the seat another map while TAVRO runs: the
// compositor hands it to every client, and the keycaps follow.
TEST(CompositorKeymapChange, KeycapsFollowTheNewKeymap)
{
    ASSERT_EQ(QProcess::execute("setxkbmap", {"-layout", "us"}), 0);
    PrivateWeston weston;
    ASSERT_TRUE(weston.start());
    const WaylandClientVariables client(weston);
    const auto map = WaylandKeyboardMap::open();
    ASSERT_TRUE(map);
    QSignalSpy changed(map.get(), &SystemKeyboardMap::changed);
    ASSERT_EQ(QProcess::execute("setxkbmap", {"-layout", "de"}), 0);
    const bool notified = changed.wait(patienceMilliseconds);
    QProcess::execute("setxkbmap", {"-layout", "us"});
    ASSERT_TRUE(notified);
    EXPECT_EQ(map->keycap(yPosition).value_or("none").toStdString(), "z");
    EXPECT_EQ(map->layoutKind(), KeyboardLayoutKind::qwertz);
}

TEST(CompositorKeymapWithoutCompositor, IsNothing)
{
    qputenv("WAYLAND_DISPLAY", "tavro-no-such-compositor");
    EXPECT_FALSE(WaylandKeyboardMap::open());
    qunsetenv("WAYLAND_DISPLAY");
}

struct DescriptionCase {
    const char* description;
    std::optional<KeyboardLayoutKind> layoutKind;
};

class LayoutDescription : public testing::TestWithParam<DescriptionCase> { };

TEST_P(LayoutDescription, NamesTheLayoutTable)
{
    EXPECT_EQ(WaylandKeyboardMap::layoutKindOf(GetParam().description), GetParam().layoutKind);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LayoutDescription,
    testing::Values(DescriptionCase{"German", KeyboardLayoutKind::qwertz},
                    DescriptionCase{"German (Austria)", KeyboardLayoutKind::qwertz},
                    DescriptionCase{"German (Switzerland)", KeyboardLayoutKind::qwertz},
                    DescriptionCase{"French (Switzerland)", KeyboardLayoutKind::qwertz},
                    DescriptionCase{"German (Neo 2)", KeyboardLayoutKind::qwertz},
                    DescriptionCase{"German (US)", KeyboardLayoutKind::qwerty},
                    DescriptionCase{"English (US)", KeyboardLayoutKind::qwerty},
                    DescriptionCase{"French", KeyboardLayoutKind::qwerty},
                    DescriptionCase{"", std::nullopt}),
    [](const auto& info) {
        std::string name = info.param.description;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name.empty() ? std::string("empty") : name;
    });

} // namespace
