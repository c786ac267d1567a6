#include "input/wayland/WaylandKeyboardMap.h"

#include "input/XkbKeycaps.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The seat's version with every event used here; an older compositor's is
// taken as it is.
constexpr std::uint32_t seatVersion = 5;

void ignoreEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) { }
void ignoreLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) { }
void ignoreKey(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) { }
void ignoreRepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) { }

} // namespace

std::unique_ptr<WaylandKeyboardMap> WaylandKeyboardMap::open()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    std::unique_ptr<WaylandKeyboardMap> map(new WaylandKeyboardMap(display));
    static const wl_registry_listener registryListener{&handleGlobal, &handleGlobalRemove};
    map->registry_ = wl_display_get_registry(display);
    wl_registry_add_listener(map->registry_, &registryListener, map.get());
    // The globals, then the seat's capabilities, then the keyboard's keymap.
    for (int answer = 0; answer < 3 && !map->keymap_; ++answer) {
        if (!map->roundTrip())
            return nullptr;
    }
    if (!map->keymap_ || !map->state_)
        return nullptr;
    map->keycapsMayDiffer_ = false;
    return map;
}

WaylandKeyboardMap::WaylandKeyboardMap(wl_display* display)
    : display_(display)
    , context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS))
    , notifier_(wl_display_get_fd(display), QSocketNotifier::Read)
{
    QObject::connect(&notifier_, &QSocketNotifier::activated, this, &WaylandKeyboardMap::readEvents);
}

WaylandKeyboardMap::~WaylandKeyboardMap()
{
    notifier_.setEnabled(false);
    if (keyboard_)
        wl_keyboard_destroy(keyboard_);
    if (seat_)
        wl_seat_destroy(seat_);
    if (registry_)
        wl_registry_destroy(registry_);
    state_.reset();
    keymap_.reset();
    wl_display_disconnect(display_);
}

bool WaylandKeyboardMap::roundTrip()
{
    return wl_display_roundtrip(display_) >= 0;
}

void WaylandKeyboardMap::readEvents()
{
    keycapsMayDiffer_ = false;
    if (wl_display_prepare_read(display_) == 0) {
        wl_display_read_events(display_);
    }
    // A broken connection would keep the socket readable for ever; the
    // keycaps then stay as they are.
    if (wl_display_dispatch_pending(display_) < 0 || wl_display_get_error(display_) != 0) {
        notifier_.setEnabled(false);
        return;
    }
    wl_display_flush(display_);
    if (std::exchange(keycapsMayDiffer_, false))
        emit changed();
}

void WaylandKeyboardMap::handleGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                                      std::uint32_t version)
{
    auto& map = *static_cast<WaylandKeyboardMap*>(data);
    // The first seat is the one the user types on.
    if (map.seat_ || std::string_view(interface) != wl_seat_interface.name)
        return;
    map.seat_ = static_cast<wl_seat*>(
        wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, seatVersion)));
    static const wl_seat_listener seatListener{&handleCapabilities, &handleSeatName};
    wl_seat_add_listener(map.seat_, &seatListener, &map);
}

void WaylandKeyboardMap::handleGlobalRemove(void*, wl_registry*, std::uint32_t) { }

void WaylandKeyboardMap::handleCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities)
{
    auto& map = *static_cast<WaylandKeyboardMap*>(data);
    if (map.keyboard_ || !(capabilities & WL_SEAT_CAPABILITY_KEYBOARD))
        return;
    map.keyboard_ = wl_seat_get_keyboard(seat);
    static const wl_keyboard_listener keyboardListener{&handleKeymap, &ignoreEnter,     &ignoreLeave,
                                                       &ignoreKey,    &handleModifiers, &ignoreRepeatInfo};
    wl_keyboard_add_listener(map.keyboard_, &keyboardListener, &map);
}

void WaylandKeyboardMap::handleSeatName(void*, wl_seat*, const char*) { }

void WaylandKeyboardMap::handleKeymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd,
                                      std::uint32_t size)
{
    static_cast<WaylandKeyboardMap*>(data)->loadKeymap(format, fd, size);
    ::close(fd);
}

void WaylandKeyboardMap::handleModifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed,
                                         std::uint32_t latched, std::uint32_t locked, std::uint32_t group)
{
    auto& map = *static_cast<WaylandKeyboardMap*>(data);
    if (!map.state_)
        return;
    const xkb_layout_index_t before = xkb_state_serialize_layout(map.state_.get(), XKB_STATE_LAYOUT_EFFECTIVE);
    xkb_state_update_mask(map.state_.get(), depressed, latched, locked, 0, 0, group);
    if (xkb_state_serialize_layout(map.state_.get(), XKB_STATE_LAYOUT_EFFECTIVE) != before)
        map.keycapsMayDiffer_ = true;
}

// A keymap that cannot be read keeps the one read before.
void WaylandKeyboardMap::loadKeymap(std::uint32_t format, int fd, std::uint32_t size)
{
    if (!context_ || format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || size == 0)
        return;
    // The compositor may share one read-only mapping with every client.
    void* text = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (text == MAP_FAILED)
        return;
    std::unique_ptr<xkb_keymap, Deleters> keymap(xkb_keymap_new_from_buffer(
        context_.get(), static_cast<const char*>(text), ::strnlen(static_cast<const char*>(text), size),
        XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
    ::munmap(text, size);
    if (!keymap)
        return;
    std::unique_ptr<xkb_state, Deleters> state(xkb_state_new(keymap.get()));
    if (!state)
        return;
    keymap_ = std::move(keymap);
    state_ = std::move(state);
    keycapsMayDiffer_ = true;
}

std::optional<QString> WaylandKeyboardMap::keycap(std::int64_t keyCode) const
{
    return XkbKeycaps::keycap(keymap_.get(), state_.get(), keyCode);
}

std::optional<KeyboardLayoutKind> WaylandKeyboardMap::layoutKind() const
{
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts(keymap_.get());
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
        if (xkb_state_layout_index_is_active(state_.get(), layout, XKB_STATE_LAYOUT_EFFECTIVE) > 0) {
            const char* name = xkb_keymap_layout_get_name(keymap_.get(), layout);
            return layoutKindOf(name ? name : "");
        }
    }
    return std::nullopt;
}

std::optional<KeyboardLayoutKind> WaylandKeyboardMap::layoutKindOf(std::string_view layoutDescription)
{
    if (layoutDescription.empty())
        return std::nullopt;
    // The German, Austrian and Swiss maps (the French Swiss one too) have Z
    // beside T; "German (US)" is a US map with German letters.
    const bool isGerman = layoutDescription.starts_with("German") && !layoutDescription.starts_with("German (US");
    const bool isSwiss = layoutDescription.find("(Switzerland") != std::string_view::npos;
    return isGerman || isSwiss ? KeyboardLayoutKind::qwertz : KeyboardLayoutKind::qwerty;
}
