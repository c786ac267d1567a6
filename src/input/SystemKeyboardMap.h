#pragma once

#include "engine/KeyboardLayoutKind.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

// The keyboard map the window system types with: which character each
// physical key types, in the layout that is active now. The keys on screen
// are labelled from it, so that they read as the keys the musician has in
// front of them, whatever layout table maps characters to positions.
class SystemKeyboardMap : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The character the key (a project key code) types without modifiers,
    // as typed, not upper-cased; nothing for a key that types no character.
    virtual std::optional<QString> keycap(std::int64_t keyCode) const = 0;
    // The layout table that fits the active map: QWERTZ for the German,
    // Austrian and Swiss maps, QWERTY for every other; nothing when the map
    // does not say which it is.
    virtual std::optional<KeyboardLayoutKind> layoutKind() const = 0;

signals:
    // The map or its active layout changed; keycaps may differ now.
    void changed();
};
