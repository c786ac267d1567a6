#include "input/x11/X11KeyboardMap.h"

#include "input/XkbKeycaps.h"
#include "input/x11/X11Keyboard.h"

#include <xkbcommon/xkbcommon-x11.h>

#include "input/x11/XcbXkb.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

using X11Keyboard::XcbPointer;

namespace {

// Every XKB event that can change a keycap: a new map, a changed map, and
// a switch of the active layout (a change of the group).
constexpr std::uint16_t selectedEvents =
    XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
constexpr std::uint16_t mapParts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS |
                                   XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS |
                                   XCB_XKB_MAP_PART_KEY_ACTIONS | XCB_XKB_MAP_PART_VIRTUAL_MODS |
                                   XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
constexpr std::uint16_t stateParts = XCB_XKB_STATE_PART_MODIFIER_BASE | XCB_XKB_STATE_PART_MODIFIER_LATCH |
                                     XCB_XKB_STATE_PART_MODIFIER_LOCK | XCB_XKB_STATE_PART_GROUP_BASE |
                                     XCB_XKB_STATE_PART_GROUP_LATCH | XCB_XKB_STATE_PART_GROUP_LOCK;

bool selectXkbEvents(xcb_connection_t* connection, std::int32_t deviceId)
{
    xcb_xkb_select_events_details_t details{};
    details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.affectState = stateParts;
    details.stateDetails = stateParts;
    const auto cookie = xcb_xkb_select_events_aux_checked(connection, static_cast<xcb_xkb_device_spec_t>(deviceId),
                                                          selectedEvents, 0, 0, mapParts, mapParts, &details);
    return !XcbPointer<xcb_generic_error_t>{xcb_request_check(connection, cookie)};
}

// The header every XKB event starts with.
struct XkbEventHeader {
    std::uint8_t responseType;
    std::uint8_t xkbType;
    std::uint16_t sequence;
    xcb_timestamp_t time;
    std::uint8_t deviceId;
};

xcb_window_t firstRootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The table for an XKB layout name such as "de" or "us"; an empty name says
// nothing.
std::optional<KeyboardLayoutKind> layoutKindOf(std::string_view xkbLayout)
{
    if (xkbLayout.empty())
        return std::nullopt;
    // Every Swiss map, the French one too, has Z beside T.
    static constexpr std::array<std::string_view, 3> qwertzLayouts{"de", "at", "ch"};
    if (std::find(qwertzLayouts.begin(), qwertzLayouts.end(), xkbLayout) != qwertzLayouts.end())
        return KeyboardLayoutKind::qwertz;
    return KeyboardLayoutKind::qwerty;
}

} // namespace

std::unique_ptr<X11KeyboardMap> X11KeyboardMap::open()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    std::uint8_t firstEvent = 0;
    if (xcb_connection_has_error(connection) ||
        !xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &firstEvent, nullptr)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    const std::int32_t deviceId = xkb_x11_get_core_keyboard_device_id(connection);
    if (deviceId < 0 || !selectXkbEvents(connection, deviceId)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    std::unique_ptr<X11KeyboardMap> map(new X11KeyboardMap(connection, deviceId, firstEvent));
    if (!map->loadMap())
        return nullptr;
    return map;
}

X11KeyboardMap::X11KeyboardMap(xcb_connection_t* connection, std::int32_t deviceId, std::uint8_t firstEvent)
    : connection_(connection)
    , deviceId_(deviceId)
    , firstEvent_(firstEvent)
    , context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS))
    , notifier_(xcb_get_file_descriptor(connection), QSocketNotifier::Read)
{
    QObject::connect(&notifier_, &QSocketNotifier::activated, this, &X11KeyboardMap::readEvents);
}

X11KeyboardMap::~X11KeyboardMap()
{
    notifier_.setEnabled(false);
    state_.reset();
    keymap_.reset();
    xcb_disconnect(connection_);
}

// A map that cannot be read keeps the one read before.
bool X11KeyboardMap::loadMap()
{
    if (!context_)
        return false;
    std::unique_ptr<xkb_keymap, Deleters> keymap(
        xkb_x11_keymap_new_from_device(context_.get(), connection_, deviceId_, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return false;
    std::unique_ptr<xkb_state, Deleters> state(xkb_x11_state_new_from_device(keymap.get(), connection_, deviceId_));
    if (!state)
        return false;
    keymap_ = std::move(keymap);
    state_ = std::move(state);
    return true;
}

void X11KeyboardMap::readEvents()
{
    bool keycapsMayDiffer = false;
    for (;;) {
        const XcbPointer<xcb_generic_event_t> event{xcb_poll_for_event(connection_)};
        if (!event)
            break;
        if ((event->response_type & 0x7f) != firstEvent_)
            continue;
        const xkb_layout_index_t before = xkb_state_serialize_layout(state_.get(), XKB_STATE_LAYOUT_EFFECTIVE);
        const xkb_keymap* const keymapBefore = keymap_.get();
        handleXkbEvent(*event);
        keycapsMayDiffer = keycapsMayDiffer || keymap_.get() != keymapBefore ||
                  xkb_state_serialize_layout(state_.get(), XKB_STATE_LAYOUT_EFFECTIVE) != before;
    }
    // A broken connection would keep the socket readable for ever; the
    // keycaps then stay as they are.
    if (xcb_connection_has_error(connection_))
        notifier_.setEnabled(false);
    // One notice for a burst: setxkbmap sends several events for one map.
    if (keycapsMayDiffer)
        emit changed();
}

void X11KeyboardMap::handleXkbEvent(const xcb_generic_event_t& event)
{
    const auto& header = reinterpret_cast<const XkbEventHeader&>(event);
    if (header.deviceId != deviceId_)
        return;
    switch (header.xkbType) {
    case XCB_XKB_NEW_KEYBOARD_NOTIFY:
        if (reinterpret_cast<const xcb_xkb_new_keyboard_notify_event_t&>(event).changed & XCB_XKB_NKN_DETAIL_KEYCODES)
            loadMap();
        break;
    case XCB_XKB_MAP_NOTIFY:
        loadMap();
        break;
    case XCB_XKB_STATE_NOTIFY: {
        const auto& state = reinterpret_cast<const xcb_xkb_state_notify_event_t&>(event);
        xkb_state_update_mask(state_.get(), state.baseMods, state.latchedMods, state.lockedMods,
                              static_cast<xkb_layout_index_t>(state.baseGroup),
                              static_cast<xkb_layout_index_t>(state.latchedGroup), state.lockedGroup);
        break;
    }
    default:
        break;
    }
}

std::optional<QString> X11KeyboardMap::keycap(std::int64_t keyCode) const
{
    return XkbKeycaps::keycap(keymap_.get(), state_.get(), keyCode);
}

std::optional<KeyboardLayoutKind> X11KeyboardMap::layoutKind() const
{
    return layoutKindOf(activeLayoutName());
}

std::string X11KeyboardMap::activeLayoutName() const
{
    static constexpr std::string_view propertyName = "_XKB_RULES_NAMES";
    const XcbPointer<xcb_intern_atom_reply_t> atom{xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 1, static_cast<std::uint16_t>(propertyName.size()), propertyName.data()),
        nullptr)};
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const XcbPointer<xcb_get_property_reply_t> property{xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, firstRootWindow(connection_), atom->atom, XCB_ATOM_STRING, 0, 1024),
        nullptr)};
    if (!property)
        return {};
    // Rules, model, layouts, variants and options, each ended by a NUL; the
    // layouts are a comma-separated list, one for each group.
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(property.get())),
                           xcb_get_property_value_length(property.get()));
    const QList<QByteArray> names = value.split('\0');
    if (names.size() < 3)
        return {};
    const QList<QByteArray> layouts = names[2].split(',');
    const auto group = static_cast<qsizetype>(xkb_state_serialize_layout(state_.get(), XKB_STATE_LAYOUT_EFFECTIVE));
    const QByteArray& active = layouts.value(group < layouts.size() ? group : 0);
    return active.trimmed().toStdString();
}
