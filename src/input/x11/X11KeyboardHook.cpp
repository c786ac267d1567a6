#include "input/x11/X11KeyboardHook.h"

#include "input/LinuxKeyCodes.h"
#include "input/x11/X11Keyboard.h"
#include "input/x11/XwaylandServer.h"

#include <QSocketNotifier>

#include <array>
#include <vector>

namespace {

using X11Keyboard::numLockMask;
using X11Keyboard::XcbPointer;

// Every Caps Lock and Num Lock state, so the lock keys never change what is
// taken.
constexpr std::array<std::uint16_t, 4> lockStates{0, XCB_MOD_MASK_LOCK, numLockMask, XCB_MOD_MASK_LOCK | numLockMask};

xcb_window_t rootWindow(xcb_connection_t* connection, int screenNumber)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    return screens.data->root;
}

bool isDown(const xcb_query_keymap_reply_t& keymap, xcb_keycode_t keyCode)
{
    return (keymap.keys[keyCode / 8] >> (keyCode % 8)) & 1;
}

bool isWaylandSession()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

X11KeyboardHook::X11KeyboardHook() = default;

X11KeyboardHook::~X11KeyboardHook()
{
    stop();
}

std::optional<GlobalKeyboardHook::Error> X11KeyboardHook::start(EventHandler handler)
{
    if (connection_)
        return std::nullopt;
    if (isWaylandSession())
        return Error::waylandSession;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return Error::noConnection;
    }
    const xcb_window_t root = rootWindow(connection, screenNumber);
    // The environment may have lost the session's type; the server still
    // tells.
    if (XwaylandServer::isXwayland(connection, root)) {
        xcb_disconnect(connection);
        return Error::waylandSession;
    }
    connection_ = connection;
    root_ = root;
    handler_ = std::move(handler);
    X11Keyboard::enableDetectableAutoRepeat(connection_);
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, &receiver_, [this] { readEvents(); });
    xcb_flush(connection_);
    return std::nullopt;
}

void X11KeyboardHook::stop()
{
    if (!connection_)
        return;
    // Stopping may happen inside the notifier's own signal.
    notifier_->setEnabled(false);
    notifier_->disconnect();
    notifier_.release()->deleteLater();
    xcb_disconnect(connection_);
    connection_ = nullptr;
    downKeys_.clear();
    holdsKeyboard_ = false;
}

bool X11KeyboardHook::isRunning() const
{
    return connection_ != nullptr;
}

std::optional<GlobalKeyboardHook::Error> X11KeyboardHook::capture(const std::set<KeyCombination>& combinations)
{
    if (!connection_)
        return Error::noConnection;
    // Every request is checked: once this returns, the server has applied
    // them, and the next key typed anywhere meets the new grabs.
    std::vector<xcb_void_cookie_t> requests{ungrabKeys()};
    for (const auto& combination : combinations) {
        const auto keyCode = LinuxKeyCodes::toXkbKeyCode(combination.keyCode);
        // The core protocol names keys up to 255 only.
        if (!keyCode || *keyCode > 255)
            continue;
        for (const std::uint16_t lockState : lockStates) {
            requests.push_back(xcb_grab_key_checked(connection_, 0, root_, X11Keyboard::maskOf(combination.modifiers) | lockState,
                                                 static_cast<xcb_keycode_t>(*keyCode), XCB_GRAB_MODE_ASYNC,
                                                 XCB_GRAB_MODE_ASYNC));
        }
    }
    bool refused = false;
    for (const auto& request : requests) {
        if (XcbPointer<xcb_generic_error_t> error{xcb_request_check(connection_, request)})
            refused = true;
    }
    if (refused)
        XcbPointer<xcb_generic_error_t>{xcb_request_check(connection_, ungrabKeys())};
    // Waiting for the answers may have queued events the notifier will not see.
    readEventsSoon();
    if (refused)
        return Error::grabRefused;
    return std::nullopt;
}

xcb_void_cookie_t X11KeyboardHook::ungrabKeys()
{
    return xcb_ungrab_key_checked(connection_, XCB_GRAB_ANY, root_, XCB_MOD_MASK_ANY);
}

void X11KeyboardHook::readEvents()
{
    while (connection_) {
        const XcbPointer<xcb_generic_event_t> event{xcb_poll_for_event(connection_)};
        if (!event)
            break;
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS:
            handleKeyPress(*reinterpret_cast<const xcb_key_press_event_t*>(event.get()));
            break;
        case XCB_KEY_RELEASE:
            handleKeyRelease(*reinterpret_cast<const xcb_key_release_event_t*>(event.get()));
            break;
        default:
            break;
        }
    }
    // A broken connection would keep the socket readable for ever.
    if (connection_ && xcb_connection_has_error(connection_))
        notifier_->setEnabled(false);
}

void X11KeyboardHook::readEventsSoon()
{
    QMetaObject::invokeMethod(&receiver_, [this] { readEvents(); }, Qt::QueuedConnection);
}

void X11KeyboardHook::handleKeyPress(const xcb_key_press_event_t& event)
{
    const bool isAutoRepeat = !downKeys_.insert(event.detail).second;
    const HotkeyModifiers modifiers = X11Keyboard::modifiersOf(event.state);
    report(KeyEventType::keyDown, event.detail, modifiers, isAutoRepeat);
    if (connection_ && !isAutoRepeat)
        holdKeyboard(event.time, modifiers);
}

void X11KeyboardHook::handleKeyRelease(const xcb_key_release_event_t& event)
{
    // Keys pressed before this hook had the keyboard were never reported.
    if (downKeys_.erase(event.detail) == 0)
        return;
    report(KeyEventType::keyUp, event.detail, X11Keyboard::modifiersOf(event.state), false);
    releaseKeyboardWhenIdle();
}

// A passive grab ends with the release of the key that started it; a key
// pressed after it and released later would then report its key-up to the
// application in front. Holding the keyboard keeps every key-up here.
void X11KeyboardHook::holdKeyboard(xcb_timestamp_t time, HotkeyModifiers modifiers)
{
    if (holdsKeyboard_)
        return;
    const XcbPointer<xcb_grab_keyboard_reply_t> grab{xcb_grab_keyboard_reply(
        connection_, xcb_grab_keyboard(connection_, 0, root_, time, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr)};
    holdsKeyboard_ = grab && grab->status == XCB_GRAB_STATUS_SUCCESS;
    releaseKeysNoLongerDown(modifiers);
    readEventsSoon();
}

// Keys released in the moment between the end of the passive grab and the
// hold have sent their key-up elsewhere.
void X11KeyboardHook::releaseKeysNoLongerDown(HotkeyModifiers modifiers)
{
    const XcbPointer<xcb_query_keymap_reply_t> keymap{
        xcb_query_keymap_reply(connection_, xcb_query_keymap(connection_), nullptr)};
    if (!keymap)
        return;
    const std::set<xcb_keycode_t> reported = downKeys_;
    for (const xcb_keycode_t keyCode : reported) {
        if (isDown(*keymap, keyCode) || !connection_)
            continue;
        downKeys_.erase(keyCode);
        report(KeyEventType::keyUp, keyCode, modifiers, false);
    }
    releaseKeyboardWhenIdle();
}

void X11KeyboardHook::releaseKeyboardWhenIdle()
{
    if (!connection_ || !holdsKeyboard_ || !downKeys_.empty())
        return;
    // Waiting for the answer means the next key typed after this release
    // goes to the application in front again.
    const XcbPointer<xcb_generic_error_t> error{
        xcb_request_check(connection_, xcb_ungrab_keyboard_checked(connection_, XCB_CURRENT_TIME))};
    holdsKeyboard_ = false;
    readEventsSoon();
}

void X11KeyboardHook::report(KeyEventType type, xcb_keycode_t keyCode, HotkeyModifiers modifiers, bool isAutoRepeat)
{
    if (handler_)
        handler_(KeyEvent{type, LinuxKeyCodes::toProjectKeyCode(keyCode), modifiers, isAutoRepeat});
}
