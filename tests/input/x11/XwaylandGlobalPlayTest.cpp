#include "input/GlobalKeyboardController.h"
#include "input/x11/X11KeyboardHook.h"
#include "PrivateWeston.h"
#include "PrivateXwayland.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The hook's X connection goes to this display while the value lives.
class DisplayVariable {
public:
    explicit DisplayVariable(const QString& display)
        : earlier_(qgetenv("DISPLAY"))
    {
        qputenv("DISPLAY", display.toLatin1());
    }
    ~DisplayVariable() { qputenv("DISPLAY", earlier_); }
    DisplayVariable(const DisplayVariable&) = delete;
    DisplayVariable& operator=(const DisplayVariable&) = delete;

private:
    QByteArray earlier_;
};

// A program started from a shell or a service that dropped WAYLAND_DISPLAY
// and XDG_SESSION_TYPE: grabs on Xwayland would hear only the keys typed
// into other X11 programs.
TEST(OnXwayland, GlobalPlayIsUnavailableWithoutTheSessionVariables)
{
    PrivateWeston weston;
    ASSERT_TRUE(weston.start());
    PrivateXwayland xwayland(weston);
    ASSERT_TRUE(xwayland.start());
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("XDG_SESSION_TYPE"));
    const DisplayVariable display(xwayland.display());

    GlobalKeyboardController globalPlay(std::make_unique<X11KeyboardHook>());
    globalPlay.start();
    globalPlay.setEnabled(true);

    EXPECT_FALSE(globalPlay.isAvailable());
    EXPECT_FALSE(globalPlay.isEnabled());
    EXPECT_EQ(globalPlay.statusText().toStdString(), std::string(GlobalKeyboardController::unavailableText));
    EXPECT_TRUE(globalPlay.unavailableReason().contains(QStringLiteral("Wayland")))
        << globalPlay.unavailableReason().toStdString();
}

} // namespace
