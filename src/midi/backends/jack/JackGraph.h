#pragma once

#include <jack/jack.h>

#include <QString>

#include <optional>
#include <string>
#include <vector>

// What the JACK graph tells of its ports, read into plain values: JACK's own
// arrays and strings are freed before these return.
class JackGraph {
public:
    // The full names of the ports of `type` that have all of `flags`.
    static std::vector<std::string> ports(jack_client_t* client, const char* type, unsigned long flags);
    // The full names of the ports connected to `port`.
    static std::vector<std::string> connections(const jack_port_t* port);
    // Named as the user knows the port: the pretty name a client gave it,
    // else its alias (hardware ports carry the device's name there), else its
    // full JACK name.
    static QString displayName(jack_client_t* client, const char* portName);
    // JACK gives a port of a program started again the id of the old one, but
    // the program itself a new one.
    static std::optional<std::string> identity(jack_client_t* client, const std::string& portName);
};
