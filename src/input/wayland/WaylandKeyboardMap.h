#pragma once

#include "input/SystemKeyboardMap.h"

#include <QSocketNotifier>

#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <string_view>

struct wl_display;
struct wl_keyboard;
struct wl_registry;
struct wl_seat;

// The keyboard map of a Wayland compositor's seat, read over a Wayland
// connection of its own on the main thread: the compositor hands every
// client its keymap (`wl_keyboard.keymap`) and a new one when the user's
// layouts change, and the keycaps follow at once. A switch between the
// layouts of one keymap comes with the modifier state, which compositors
// send only to the client that has the keyboard focus, and this connection
// has no surface: such a switch is followed where a compositor sends it.
class WaylandKeyboardMap final : public SystemKeyboardMap {
    Q_OBJECT

public:
    // Nothing without a compositor (WAYLAND_DISPLAY), a seat with a
    // keyboard, or a keymap it hands out.
    static std::unique_ptr<WaylandKeyboardMap> open();
    ~WaylandKeyboardMap() override;

    WaylandKeyboardMap(const WaylandKeyboardMap&) = delete;
    WaylandKeyboardMap& operator=(const WaylandKeyboardMap&) = delete;

    std::optional<QString> keycap(std::int64_t keyCode) const override;
    std::optional<KeyboardLayoutKind> layoutKind() const override;

    // The table for an XKB layout's description ("German (Austria)",
    // "English (US)"), the only name a keymap carries; an empty one says
    // nothing.
    static std::optional<KeyboardLayoutKind> layoutKindOf(std::string_view layoutDescription);

private:
    struct Deleters {
        void operator()(xkb_context* context) const { xkb_context_unref(context); }
        void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
        void operator()(xkb_state* state) const { xkb_state_unref(state); }
    };

    explicit WaylandKeyboardMap(wl_display* display);
    // Sends what is queued and hands what has come to the listeners.
    void readEvents();
    bool roundTrip();

    static void handleGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                             std::uint32_t version);
    static void handleGlobalRemove(void* data, wl_registry* registry, std::uint32_t name);
    static void handleCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities);
    static void handleSeatName(void* data, wl_seat* seat, const char* name);
    static void handleKeymap(void* data, wl_keyboard* keyboard, std::uint32_t format, std::int32_t fd,
                             std::uint32_t size);
    static void handleModifiers(void* data, wl_keyboard* keyboard, std::uint32_t serial, std::uint32_t depressed,
                                std::uint32_t latched, std::uint32_t locked, std::uint32_t group);

    void loadKeymap(std::uint32_t format, int fd, std::uint32_t size);

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    std::unique_ptr<xkb_context, Deleters> context_;
    std::unique_ptr<xkb_keymap, Deleters> keymap_;
    std::unique_ptr<xkb_state, Deleters> state_;
    QSocketNotifier notifier_;
    // Set while events are handed out: one notice for all that came at once.
    bool keycapsMayDiffer_ = false;
};
