#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

// Another application on the same X display: a window of its own X client
// that can take the keyboard focus and records the key events it receives.
class XKeyRecorder {
public:
    struct KeyEvent {
        bool isPress = true;
        std::uint8_t keyCode = 0;

        bool operator==(const KeyEvent&) const = default;
    };

    XKeyRecorder();
    ~XKeyRecorder();

    XKeyRecorder(const XKeyRecorder&) = delete;
    XKeyRecorder& operator=(const XKeyRecorder&) = delete;

    void takeFocus();
    // Takes a key combination away from every other client, as a desktop's
    // own shortcut does.
    void grabKey(std::uint8_t keyCode, std::uint16_t modifiers);
    // Whether the key's press (or release) has arrived by now.
    bool hasReceived(const KeyEvent& event);
    void clear();

private:
    void readEvents();
    void sync();

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_window_t window_ = 0;
    std::vector<KeyEvent> events_;
};
