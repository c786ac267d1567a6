#include "BareKeyClient.h"

#include <jack/midiport.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace {

using Note = std::array<unsigned char, 3>;

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

} // namespace

BareKeyClient::~BareKeyClient()
{
    if (reader_.joinable()) {
        // The reader blocks in xcb_wait_for_event; a message to its own
        // window wakes it to stop.
        xcb_client_message_event_t stop{};
        stop.response_type = XCB_CLIENT_MESSAGE;
        stop.format = 32;
        stop.window = window_;
        xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&stop));
        xcb_flush(connection_);
        reader_.join();
    }
    if (client_ != nullptr)
        jack_client_close(client_);
    if (notes_ != nullptr)
        jack_ringbuffer_free(notes_);
    if (connection_ != nullptr)
        xcb_disconnect(connection_);
}

std::optional<std::string> BareKeyClient::start(const std::string& clientName)
{
    notes_ = jack_ringbuffer_create(1024);
    jack_status_t status{};
    client_ = jack_client_open(clientName.c_str(),
                               static_cast<jack_options_t>(JackNoStartServer | JackUseExactName), &status);
    if (client_ == nullptr)
        return "the bare client could not open on the JACK server";
    output_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (output_ == nullptr)
        return "the bare client could not register its MIDI output port";
    jack_set_process_callback(client_, &process, this);
    if (jack_activate(client_) != 0)
        return "the bare client could not activate on the JACK server";
    if (auto error = openWindow())
        return error;
    reader_ = std::thread(&BareKeyClient::readKeys, this);
    return std::nullopt;
}

std::string BareKeyClient::outputPort() const
{
    return jack_port_name(output_);
}

// Without a window manager nobody hands out the focus, so the window takes
// it once the server has mapped it.
std::optional<std::string> BareKeyClient::openWindow()
{
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_))
        return "the bare client found no X display";
    const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    const std::uint32_t events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
    for (;;) {
        const XcbReply<xcb_generic_event_t> event(xcb_wait_for_event(connection_), &std::free);
        if (event == nullptr)
            return "the bare client lost its X connection";
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            break;
    }
    const XcbReply<xcb_generic_error_t> error(
        xcb_request_check(connection_, xcb_set_input_focus_checked(connection_, XCB_INPUT_FOCUS_POINTER_ROOT,
                                                                   window_, XCB_CURRENT_TIME)),
        &std::free);
    if (error != nullptr)
        return "the bare client's window could not take the focus";
    return std::nullopt;
}

void BareKeyClient::readKeys()
{
    for (;;) {
        const XcbReply<xcb_generic_event_t> event(xcb_wait_for_event(connection_), &std::free);
        if (event == nullptr)
            return;
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS: {
            // Each key its own note, "a" (key code 38) middle C, so that
            // the measured key stands out among others played beside it.
            const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event.get());
            const Note note{0x90, static_cast<std::uint8_t>(std::clamp(press->detail + 22, 0, 127)), 100};
            if (jack_ringbuffer_write_space(notes_) >= note.size())
                jack_ringbuffer_write(notes_, reinterpret_cast<const char*>(note.data()), note.size());
            break;
        }
        case XCB_CLIENT_MESSAGE:
            return;
        default:
            break;
        }
    }
}

int BareKeyClient::process(jack_nframes_t frames, void* self)
{
    auto& client = *static_cast<BareKeyClient*>(self);
    void* const buffer = jack_port_get_buffer(client.output_, frames);
    jack_midi_clear_buffer(buffer);
    Note note{};
    while (jack_ringbuffer_read_space(client.notes_) >= note.size()) {
        jack_ringbuffer_read(client.notes_, reinterpret_cast<char*>(note.data()), note.size());
        jack_midi_event_write(buffer, 0, note.data(), note.size());
    }
    return 0;
}
