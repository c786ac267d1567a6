#pragma once

#include <optional>
#include <string>
#include <string_view>

// PipeWire runs its graph at the shortest period that any of its clients
// asks for, and at its default of 1024 frames (21 ms at 48 kHz) when none
// asks: too slow for an instrument. A JACK client cannot ask through the JACK
// API, but PipeWire's JACK layer reads PIPEWIRE_LATENCY while it opens a
// client. Made around jack_client_open, this sets the variable to TAVRO's
// period for that call and takes it away again, so that programs TAVRO
// starts do not inherit it. It leaves alone a value the user set, and does
// nothing with a real jackd, whose period is the one it was started with.
class PipeWireLatencyRequest {
public:
    static constexpr const char* variable = "PIPEWIRE_LATENCY";
    // 2.7 ms: a key's note leaves within a few milliseconds, while the graph
    // keeps a period that audio programs beside TAVRO can keep up with.
    static constexpr const char* period = "128/48000";

    PipeWireLatencyRequest();
    ~PipeWireLatencyRequest();
    PipeWireLatencyRequest(const PipeWireLatencyRequest&) = delete;
    PipeWireLatencyRequest& operator=(const PipeWireLatencyRequest&) = delete;

    // Whether the JACK library this process uses is PipeWire's layer, which
    // only ever reaches a PipeWire daemon, rather than jackd's, which only
    // ever reaches a jackd. Told by the library's own version text, known
    // before any client opens: PipeWire's names itself ("3.0.0.0 (using
    // PipeWire 0.3.65)"), jackd2's and jackd1's give a bare number.
    static bool jackLayerIsPipeWire();
    // What to set for a JACK library with this version text when the user's
    // own value is the given one; nothing when nothing is to be set.
    static std::optional<std::string> requestFor(std::string_view jackVersion,
                                                 const std::optional<std::string>& userValue);

private:
    bool set_ = false;
};
