/*
 * Keeps the latest stop signal in one atomic number, which the handler writes and waiting code
 * polls through Raised.
 */
#include "engine/device/StopSignal.h"

#include <signal.h>

#include <atomic>

namespace engine::StopSignal {

namespace {

constexpr int kSignals[3] = {SIGTERM, SIGINT, SIGHUP};

// Read from other threads and written by the handler: a lock-free atomic is safe in both.
std::atomic<int> g_raised{0};
static_assert(std::atomic<int>::is_always_lock_free);

bool g_installed = false;
struct sigaction g_previous[3]{};

extern "C" void OnStopSignal(int signal) { g_raised.store(signal); }

}  // namespace

bool Install() {
    // A second pass would save OnStopSignal itself as the previous handler, and Uninstall could no
    // longer restore the original.
    if (g_installed) return false;
    struct sigaction stop {};
    stop.sa_handler = OnStopSignal;
    sigemptyset(&stop.sa_mask);
    sigset_t unblock;
    sigemptyset(&unblock);
    for (int i = 0; i < 3; ++i) {
        sigaction(kSignals[i], &stop, &g_previous[i]);
        sigaddset(&unblock, kSignals[i]);
    }
    // Unblocking comes last: a signal held pending until now then reaches OnStopSignal instead of
    // the earlier action.
    pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
    g_installed = true;
    return true;
}

void Uninstall() {
    if (!g_installed) return;
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
    g_installed = false;
    Clear();
}

int Raised() { return g_raised.load(); }

void Raise(int signal) { g_raised.store(signal); }

void Clear() { g_raised.store(0); }

}  // namespace engine::StopSignal
