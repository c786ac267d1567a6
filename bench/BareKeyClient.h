#pragma once

#include <jack/jack.h>
#include <jack/ringbuffer.h>
#include <xcb/xcb.h>

#include <optional>
#include <string>
#include <thread>

// The shortest path from a key to a note that a JACK program can take, to
// measure TAVRO against: a small X window of its own that takes the focus,
// a thread reading its KeyPress events with XCB, and a JACK MIDI output port
// that the process callback fills from a lock-free ring buffer. A key plays
// the note of its key code plus 22: "a" plays middle C.
class BareKeyClient {
public:
    BareKeyClient() = default;
    ~BareKeyClient();
    BareKeyClient(const BareKeyClient&) = delete;
    BareKeyClient& operator=(const BareKeyClient&) = delete;

    // Opens the JACK client and the window and gives the window the focus;
    // the message says what failed.
    std::optional<std::string> start(const std::string& clientName);
    std::string outputPort() const;

private:
    static int process(jack_nframes_t frames, void* self);
    std::optional<std::string> openWindow();
    void readKeys();

    jack_client_t* client_ = nullptr;
    jack_port_t* output_ = nullptr;
    jack_ringbuffer_t* notes_ = nullptr;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    std::thread reader_;
};
