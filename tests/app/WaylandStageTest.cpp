#include "JackTestPeer.h"
#include "MidiMessages.h"
#include "PrivateWeston.h"
#include "storage/AppPreferences.h"
#include "storage/PreferenceKeys.h"
#include "storage/PreferenceStore.h"
#include "TemporaryUserFolders.h"
#include "XTestKeyboard.h"
#include "XTestPointer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

// TAVRO's executable as a native Wayland client of a weston of the test's
// own, playing into a JACK peer. Keys are typed on the X display that weston
// runs on, so they reach TAVRO through the compositor as a user's do.

namespace {

using namespace std::chrono_literals;
using MidiMessages::Bytes;
using MidiMessages::isNoteOff;
using MidiMessages::isNoteOn;

constexpr int patienceMilliseconds = 10000;

class OnWeston : public testing::Test {
protected:
    void SetUp() override
    {
        // The tour would open over the window and take its keys.
        if (!isFirstStart_)
            PreferenceStore().setBool(PreferenceKeys::tutorialCompleted.name, true);
        ASSERT_TRUE(peer_.isOpen());
        ASSERT_TRUE(peer_.addInput("in"));
        ASSERT_TRUE(weston_.start(output()));
    }

    virtual QSize output() const { return {1920, 1200}; }

    void TearDown() override
    {
        keyboard_.release(XTestKeyboard::a);
        for (QProcess* process : {&tavro_, &otherClient_}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    void startTavro()
    {
        start(tavro_, TAVRO_EXECUTABLE);
        ASSERT_TRUE(peer_.connectFrom("TAVRO:TAVRO Out", "in", std::chrono::milliseconds(patienceMilliseconds)));
        ASSERT_TRUE(peer_.waitForConnection("in", 2s));
    }

    void start(QProcess& process, const QString& program)
    {
        process.setProcessEnvironment(weston_.clientEnvironment(QProcessEnvironment::systemEnvironment()));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, QStringList());
        ASSERT_TRUE(process.waitForStarted());
    }

    // Tapped until the window, which has the keyboard once weston shows it,
    // plays the tap; then held. A press that is held from the first try on
    // may reach the window only after a release that came too soon.
    std::set<std::uint8_t> holdKey()
    {
        [[maybe_unused]] const bool tapped = QTest::qWaitFor(
            [&] {
                keyboard_.type(XTestKeyboard::a);
                return QTest::qWaitFor([&] { return std::ranges::any_of(received(), isNoteOff); }, 300);
            },
            patienceMilliseconds);
        peer_.waitForQuiet(2s);
        peer_.clear();
        keyboard_.press(XTestKeyboard::a);
        peer_.waitForMessages(1, 2s);
        peer_.waitForQuiet(2s);
        std::set<std::uint8_t> sounding;
        for (const Bytes& message : received()) {
            if (isNoteOn(message))
                sounding.insert(message[1]);
        }
        peer_.clear();
        return sounding;
    }

    std::vector<Bytes> received()
    {
        std::vector<Bytes> bytes;
        for (const auto& message : peer_.messages())
            bytes.push_back(message.bytes);
        return bytes;
    }

    // Whether every note of `sounding` has been released by now.
    bool released(const std::set<std::uint8_t>& sounding)
    {
        return QTest::qWaitFor(
            [&] {
                std::set<std::uint8_t> left = sounding;
                for (const Bytes& message : received()) {
                    if (isNoteOff(message))
                        left.erase(message[1]);
                }
                return left.empty();
            },
            patienceMilliseconds);
    }

    // Weston's own bindings, with its modifier, Super.
    void pressBinding(std::uint8_t key) { keyboard_.type(key, {XTestKeyboard::super, XTestKeyboard::shift}); }

    // No preferences at all, as on the very first start.
    bool isFirstStart_ = false;
    TemporaryUserFolders folders_;
    JackTestPeer peer_{"tavro-wayland-peer"};
    PrivateWeston weston_;
    XTestKeyboard keyboard_;
    QProcess tavro_;
    QProcess otherClient_;
};

TEST_F(OnWeston, AKeyPlaysAndItsReleaseEndsTheNote)
{
    startTavro();
    const auto sounding = holdKey();
    ASSERT_FALSE(sounding.empty());
    keyboard_.release(XTestKeyboard::a);
    EXPECT_TRUE(released(sounding));
}

TEST_F(OnWeston, EscapeReleasesTheHeldKeyAndSilencesEveryChannel)
{
    startTavro();
    const auto sounding = holdKey();
    ASSERT_FALSE(sounding.empty());
    keyboard_.type(XTestKeyboard::escape);
    ASSERT_TRUE(peer_.waitForMessages(MidiMessages::allNotesOffSweep().size(), 5s));
    peer_.waitForQuiet(2s);
    EXPECT_TRUE(MidiMessages::endsSilencedBySweep(received(), sounding));
}

// The other client's window takes the keyboard; the key still held would
// otherwise sound until TAVRO has it back.
TEST_F(OnWeston, FocusMovingToAnotherClientReleasesTheHeldKey)
{
    startTavro();
    const auto sounding = holdKey();
    ASSERT_FALSE(sounding.empty());
    start(otherClient_, QStringLiteral("weston-simple-shm"));
    EXPECT_TRUE(released(sounding));
}

struct ExitCase {
    const char* name;
    std::function<void(QProcess& tavro, PrivateWeston& weston, XTestKeyboard& keyboard)> end;
    int exitCode;
};

class ExitOnWeston : public OnWeston, public testing::WithParamInterface<ExitCase> {};

// Also when the compositor goes away, and Qt ends TAVRO at once.
TEST_P(ExitOnWeston, ReleasesTheHeldKeyAndSilencesEveryChannelOnce)
{
    startTavro();
    const auto sounding = holdKey();
    ASSERT_FALSE(sounding.empty());
    GetParam().end(tavro_, weston_, keyboard_);
    ASSERT_TRUE(tavro_.waitForFinished(patienceMilliseconds));
    EXPECT_EQ(tavro_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavro_.exitCode(), GetParam().exitCode);
    EXPECT_TRUE(MidiMessages::endsSilencedBySweep(received(), sounding));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExitOnWeston,
    testing::Values(ExitCase{"control_q",
                             [](QProcess&, PrivateWeston&, XTestKeyboard& keyboard) {
                                 keyboard.type(XTestKeyboard::q, {XTestKeyboard::control});
                             },
                             0},
                    ExitCase{"sigterm", [](QProcess& tavro, PrivateWeston&, XTestKeyboard&) { tavro.terminate(); }, 0},
                    ExitCase{"compositor_killed",
                             [](QProcess&, PrivateWeston& weston, XTestKeyboard&) { weston.kill(); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Weston gives a maximised or fullscreen window the size of its output,
// larger than TAVRO's window at its largest scale.
TEST_F(OnWeston, MaximisedAndFullscreenTavroRunsOnAndPlays)
{
    startTavro();
    ASSERT_FALSE(holdKey().empty());
    keyboard_.release(XTestKeyboard::a);
    for (const std::uint8_t binding : {XTestKeyboard::m, XTestKeyboard::f}) {
        pressBinding(binding);
        EXPECT_FALSE(tavro_.waitForFinished(1000)) << "exit code " << tavro_.exitCode();
        ASSERT_EQ(tavro_.state(), QProcess::Running);
        keyboard_.release(XTestKeyboard::a);
        peer_.waitForQuiet(2s);
        peer_.clear();
        EXPECT_FALSE(holdKey().empty());
        keyboard_.release(XTestKeyboard::a);
    }
}

// Weston's X11 backend moves its pointer by the X pointer's motion, not to
// its place: from a far corner to the opposite one, both pointers stop at the
// screen's edge, and from there they move alike.
void clickOnWeston(QPoint onScreen)
{
    XTestPointer pointer;
    pointer.moveTo({4000, 4000});
    pointer.moveTo({0, 0});
    pointer.click(onScreen);
}

// Fullscreen on weston's 1920 x 1200 output the content is at scale 1.25 in
// the middle, and the Load button, at (712, 71) in the design, lies here.
constexpr QPoint fullscreenLoadButton{160 + 712 * 5 / 4, 97 + 71 * 5 / 4};

// The dialog is drawn in the window, which weston knows as one surface: the
// keys go to the dialog while it is open, and Escape closes it.
TEST_F(OnWeston, LoadDialogTakesTheLettersAndEscapeClosesIt)
{
    startTavro();
    ASSERT_FALSE(holdKey().empty());
    keyboard_.release(XTestKeyboard::a);
    pressBinding(XTestKeyboard::f);
    peer_.waitForQuiet(2s);
    QTest::qWait(1000);
    peer_.clear();

    clickOnWeston(fullscreenLoadButton);
    QTest::qWait(1000);
    keyboard_.type(XTestKeyboard::a);
    EXPECT_FALSE(peer_.waitForMessages(1, 500ms)) << "a letter played through the open dialog";
    keyboard_.type(XTestKeyboard::escape);
    QTest::qWait(500);
    EXPECT_FALSE(holdKey().empty()) << "the dialog kept the keys after Escape";
}

// What weston shows on the X display, once it has not changed for a second
// and differs from `earlier`: a frame that has settled after a change.
QImage settledScreen(const QImage& earlier)
{
    QImage last;
    for (int tries = 0; tries < patienceMilliseconds / 1000; ++tries) {
        const QImage shown =
            QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        if (shown == last && shown != earlier)
            return shown;
        last = shown;
        QTest::qWait(1000);
    }
    return {};
}

// Whether the pixel is `clear` under the sheet's shade, black at half.
bool isShaded(QRgb shaded, QRgb clear)
{
    const auto halved = [](int dark, int light) { return std::abs(dark - light / 2) <= 2; };
    return qRed(clear) + qGreen(clear) + qBlue(clear) >= 12 && halved(qRed(shaded), qRed(clear))
           && halved(qGreen(shaded), qGreen(clear)) && halved(qBlue(shaded), qBlue(clear));
}

// The rows and columns of `within` that hold at least `least` pixels that
// match, from the first to the last: the area of something drawn there,
// whatever else changed in a few pixels (weston's clock).
QRect spanOf(QRect within, int least, const std::function<bool(QPoint)>& matches)
{
    std::vector<int> inRow(within.height());
    std::vector<int> inColumn(within.width());
    for (int y = 0; y < within.height(); ++y) {
        for (int x = 0; x < within.width(); ++x) {
            if (matches(within.topLeft() + QPoint(x, y))) {
                ++inRow[y];
                ++inColumn[x];
            }
        }
    }
    const auto enough = [least](int count) { return count >= least; };
    const auto top = std::ranges::find_if(inRow, enough);
    const auto left = std::ranges::find_if(inColumn, enough);
    if (top == inRow.end() || left == inColumn.end())
        return {};
    const auto bottom = std::ranges::find_if(inRow.rbegin(), inRow.rend(), enough);
    const auto right = std::ranges::find_if(inColumn.rbegin(), inColumn.rend(), enough);
    return QRect(within.topLeft() + QPoint(int(left - inColumn.begin()), int(top - inRow.begin())),
                 within.topLeft() + QPoint(int(inColumn.rend() - right) - 1, int(inRow.rend() - bottom) - 1));
}

// The tour of a first start lies over the window that weston placed, in its
// middle: the window's content is what its shade darkened, the sheet what
// changed otherwise. It keeps the letters, and Escape skips it.
TEST_F(OnWeston, TourSheetLiesInTheMiddleOfTheWindowAndKeepsTheKeys)
{
    PreferenceStore().setBool(PreferenceKeys::tutorialCompleted.name, false);
    const QImage desktop = settledScreen({});
    startTavro();
    const QImage withTour = settledScreen(desktop);
    ASSERT_FALSE(withTour.isNull());
    // What the start sent, such as the controllers of the preset.
    peer_.waitForQuiet(2s);
    peer_.clear();
    keyboard_.type(XTestKeyboard::a);
    EXPECT_FALSE(peer_.waitForMessages(1, 500ms)) << "a letter played through the open tour";
    keyboard_.type(XTestKeyboard::escape);
    EXPECT_FALSE(peer_.waitForMessages(1, 500ms)) << "Escape stopped every note instead of closing the tour";
    const QImage withoutTour = settledScreen(withTour);
    ASSERT_FALSE(withoutTour.isNull());
    EXPECT_TRUE(PreferenceStore().boolean(PreferenceKeys::tutorialCompleted.name).value_or(false));

    const QRect window = spanOf(withTour.rect(), 100, [&](QPoint at) {
        return isShaded(withTour.pixel(at), withoutTour.pixel(at));
    });
    ASSERT_GT(window.width(), 600) << "no window content was shaded behind a sheet";
    const QRect sheet = spanOf(window, 50, [&](QPoint at) {
        const QRgb shown = withTour.pixel(at);
        return shown != withoutTour.pixel(at) && !isShaded(shown, withoutTour.pixel(at));
    });
    ASSERT_GT(sheet.width(), 300) << "no sheet over the shaded window";
    EXPECT_LT(sheet.width(), window.width());
    EXPECT_NEAR(sheet.center().x(), window.center().x(), 2) << "sheet " << sheet.x() << ", window " << window.x();
    EXPECT_NEAR(sheet.center().y(), window.center().y(), 2) << "sheet " << sheet.y() << ", window " << window.y();
    EXPECT_FALSE(holdKey().empty()) << "the letters did not play after Escape";
}

struct FirstStartCase {
    const char* keymapLayout;
    const char* language;
    KeyboardLayoutKind layout;
};

// Weston hands its clients the X display's keyboard map, which the test sets
// before it starts, in a session of another language.
class FirstStartOnWeston : public OnWeston, public testing::WithParamInterface<FirstStartCase> {
protected:
    FirstStartOnWeston() { isFirstStart_ = true; }

    void SetUp() override
    {
        ASSERT_EQ(QProcess::execute("setxkbmap", {"-layout", GetParam().keymapLayout}), 0);
        earlierLanguage_ = qgetenv("LANGUAGE");
        qputenv("LANGUAGE", GetParam().language);
        OnWeston::SetUp();
    }

    void TearDown() override
    {
        OnWeston::TearDown();
        qputenv("LANGUAGE", earlierLanguage_);
        QProcess::execute("setxkbmap", {"-layout", "us"});
    }

    QByteArray earlierLanguage_;
};

// With no X display the keyboard map is the compositor's, and it decides the
// layout the first start stores, not the session's language.
TEST_P(FirstStartOnWeston, StoresTheLayoutOfTheCompositorsKeymap)
{
    // No peer connects: the connection it made would be remembered, and a
    // start with preferences is not the first.
    start(tavro_, TAVRO_EXECUTABLE);
    std::optional<KeyboardLayoutKind> stored;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            stored = AppPreferences::loadStartKeyboardLayout(PreferenceStore());
            return stored.has_value();
        },
        patienceMilliseconds))
        << "the first start stored no layout";
    EXPECT_EQ(*stored, GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(Table, FirstStartOnWeston,
                         testing::Values(FirstStartCase{"de", "en", KeyboardLayoutKind::qwertz},
                                         FirstStartCase{"us", "de", KeyboardLayoutKind::qwerty}),
                         [](const auto& info) { return std::string(info.param.keymapLayout); });

// Where the window's content lies in a frame that weston placed: below the
// title bar that Qt draws on weston, a light one, where there is one.
QRect contentIn(const QImage& shown, QRect frame)
{
    const auto isLight = [&](int y) {
        const QRgb pixel = shown.pixel(frame.left() + 12, y);
        return qRed(pixel) + qGreen(pixel) + qBlue(pixel) >= 300;
    };
    int top = frame.top();
    while (top < frame.bottom() && isLight(top))
        ++top;
    return QRect(QPoint(frame.left(), top), frame.bottomRight());
}

// A point of the content at its design coordinates, as the window scales it
// for the design height of its open panels, and places it in the middle of a
// maximised or fullscreen window.
QPoint onScreen(QRect content, QPointF design, qreal designHeight = 805)
{
    const qreal scale = std::min(std::clamp(content.width() / 1280.0, 0.85, 1.25),
                                 std::clamp(content.height() / designHeight, 0.85, 1.25));
    const QPointF origin(content.left() + (content.width() - 1280 * scale) / 2,
                         content.top() + std::max(0.0, (content.height() - designHeight * scale) / 2));
    return (origin + design * scale).toPoint();
}

// The corners of the content, a few pixels in and below the menu bar: the
// background's gradient there follows the window's height, and a band beside
// a smaller window shows the compositor's black.
std::vector<QRgb> cornersOf(const QImage& shown, QRect content)
{
    const QRect inset = content.adjusted(4, 40, -4, -4);
    return {shown.pixel(inset.topLeft()), shown.pixel(inset.topRight()), shown.pixel(inset.bottomLeft()),
            shown.pixel(inset.bottomRight())};
}

struct PanelCase {
    const char* name;
    std::uint8_t binding;
    // The middle of the panel's header, in design coordinates with both
    // panels closed.
    QPointF header;

    friend void PrintTo(const PanelCase& panelCase, std::ostream* out) { *out << panelCase.name; }
};

class PanelOnWeston : public OnWeston, public testing::WithParamInterface<PanelCase> {};

// A maximised or fullscreen window has the size weston configured: opening a
// panel lays the content out inside it, where a resize of the window would
// end TAVRO with a protocol error or leave bands beside it.
TEST_P(PanelOnWeston, OpensInsideTheSizeTheCompositorGave)
{
    const QImage desktop = settledScreen({});
    ASSERT_FALSE(desktop.isNull());
    startTavro();
    ASSERT_FALSE(holdKey().empty());
    keyboard_.release(XTestKeyboard::a);
    const QImage windowed = settledScreen(desktop);
    pressBinding(GetParam().binding);
    const QImage before = settledScreen(windowed);
    ASSERT_FALSE(before.isNull());
    const QRect frame = spanOf(before.rect(), 100, [&](QPoint at) { return before.pixel(at) != desktop.pixel(at); });
    const QRect content = contentIn(before, frame);
    ASSERT_GT(content.height(), 900) << "no maximised or fullscreen window";

    clickOnWeston(onScreen(content, GetParam().header));
    const QImage after = settledScreen(before);
    ASSERT_EQ(tavro_.state(), QProcess::Running) << "exit code " << tavro_.exitCode();
    ASSERT_FALSE(after.isNull()) << "the panel did not open";
    EXPECT_EQ(cornersOf(after, content), cornersOf(before, content)) << "the window changed its size";
    peer_.waitForQuiet(2s);
    peer_.clear();
    EXPECT_FALSE(holdKey().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, PanelOnWeston,
                         testing::Values(PanelCase{"advanced_maximised", XTestKeyboard::m, {640, 238}},
                                         PanelCase{"settings_maximised", XTestKeyboard::m, {640, 703}},
                                         PanelCase{"advanced_fullscreen", XTestKeyboard::f, {640, 238}},
                                         PanelCase{"settings_fullscreen", XTestKeyboard::f, {640, 703}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A laptop's screen, which weston shares with its panel and tells TAVRO
// nothing of it.
class OnLaptopWeston : public OnWeston {
protected:
    QSize output() const override { return {1366, 768}; }
};

// The window fits below weston's panel with its title bar, and stays so
// with both panels open, its content scrolled rather than grown past the
// bottom of the screen.
TEST_F(OnLaptopWeston, WindowWithBothPanelsOpenFitsTheScreen)
{
    const QRect screen(QPoint(), output());
    const QImage desktop = settledScreen({});
    ASSERT_FALSE(desktop.isNull());
    startTavro();
    ASSERT_FALSE(holdKey().empty());
    keyboard_.release(XTestKeyboard::a);
    const auto frameIn = [&](const QImage& shown) {
        return spanOf(screen, 100, [&](QPoint at) { return shown.pixel(at) != desktop.pixel(at); });
    };
    const QImage windowed = settledScreen(desktop);
    const QRect frame = frameIn(windowed);
    EXPECT_LT(frame.bottom(), screen.bottom()) << "the window runs off the bottom of the screen";
    const QRect content = contentIn(windowed, frame);

    clickOnWeston(onScreen(content, {640, 238}));
    const QImage withAdvanced = settledScreen(windowed);
    ASSERT_FALSE(withAdvanced.isNull()) << "the Advanced panel did not open";
    clickOnWeston(onScreen(content, {640, 807}, 909));
    const QImage withBoth = settledScreen(withAdvanced);
    ASSERT_FALSE(withBoth.isNull()) << "the Settings panel did not open";
    ASSERT_EQ(tavro_.state(), QProcess::Running);
    EXPECT_EQ(frameIn(withBoth), frame);
}

} // namespace
