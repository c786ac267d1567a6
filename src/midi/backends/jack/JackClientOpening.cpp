#include "midi/backends/jack/JackClientOpening.h"

#include "midi/backends/jack/PipeWireLatencyRequest.h"
#include "midi/MidiLog.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace JackClientOpening {

namespace {

std::atomic<bool> waitingForAServer{false};

// Shared by the caller and the thread that opens, which may outlive it.
struct Attempt {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<Result> result;
    bool abandoned = false;
};

void openOnItsOwnThread(const std::shared_ptr<Attempt>& attempt, const std::string& name)
{
    Result result;
    {
        const PipeWireLatencyRequest latency;
        result.client = jack_client_open(name.c_str(), JackNoStartServer, &result.status);
    }
    std::unique_lock lock(attempt->mutex);
    if (!attempt->abandoned) {
        attempt->result = result;
        attempt->answered.notify_one();
        return;
    }
    lock.unlock();
    if (result.client != nullptr)
        jack_client_close(result.client);
    waitingForAServer = false;
}

} // namespace

Result open(const std::string& name, std::chrono::milliseconds bound)
{
    if (waitingForAServer)
        return {.serverHangs = true};
    auto attempt = std::make_shared<Attempt>();
    std::thread([attempt, name] { openOnItsOwnThread(attempt, name); }).detach();
    std::unique_lock lock(attempt->mutex);
    if (attempt->answered.wait_for(lock, bound, [&] { return attempt->result.has_value(); }))
        return *attempt->result;
    // Under the lock, so that the thread, should it end right now, clears
    // the flag after it was set.
    attempt->abandoned = true;
    waitingForAServer = true;
    qCWarning(lcMidi) << "The JACK server took TAVRO's connection but did not answer within" << bound.count()
                      << "ms; TAVRO goes on without it";
    return {.serverHangs = true};
}

bool isWaitingForAServer()
{
    return waitingForAServer;
}

} // namespace JackClientOpening
