#pragma once

#include <jack/jack.h>

#include <chrono>
#include <string>

// jack_client_open with a bound. A server that is stopped (SIGSTOP, a
// debugger) or wedged accepts the connection and never answers, and JACK
// would wait for it for ever. The open runs on a thread of its own; when the
// answer does not come in time it is abandoned, and closes the client itself
// should the server answer later. JACK opens one client at a time in a
// process, so while an abandoned open still waits, every further one would
// wait behind it: those give up at once.
namespace JackClientOpening {

// Past what a busy server takes to answer: jackd answers no new client for
// five seconds while it clears away one that was killed (TAVRO started again
// after a crash), and PipeWire's JACK layer may be starting its graph.
inline constexpr std::chrono::milliseconds patience{8000};

struct Result {
    // Open, or null.
    jack_client_t* client = nullptr;
    // JACK's reason when it refused.
    jack_status_t status{};
    // The server took the connection but did not answer within the bound,
    // now or at an earlier open that still waits.
    bool serverHangs = false;
};

// Never starts a server.
Result open(const std::string& name, std::chrono::milliseconds bound = patience);

// Whether an abandoned open still waits for its server.
bool isWaitingForAServer();

} // namespace JackClientOpening
