// Counts the cycles the JACK server misses (its xruns) from its start until
// it is asked to stop (SIGINT or SIGTERM), then prints the count: every
// program in the graph hears each of them as a drop-out.
#include <jack/jack.h>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic<int> missedCycles{0};

int countMissedCycle(void*)
{
    missedCycles.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

} // namespace

int main()
{
    // Blocked before the client's threads start, so that only sigwait sees them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    jack_client_t* client = jack_client_open("tavro-dropouts", JackNoStartServer, nullptr);
    if (!client) {
        std::fputs("jack_dropouts: no JACK server answers\n", stderr);
        return 1;
    }
    jack_set_xrun_callback(client, countMissedCycle, nullptr);
    if (jack_activate(client) != 0) {
        std::fputs("jack_dropouts: the client could not be activated\n", stderr);
        return 1;
    }
    int signal = 0;
    sigwait(&stop, &signal);
    jack_client_close(client);
    std::printf("%d\n", missedCycles.load());
    return 0;
}
