/*
 * Turns the first SIGINT or SIGTERM into a flag that the game can poll, and falls back to the
 * signal's default action when another comes or the alarm runs out.
 */
#include "engine/platform/QuitSignals.h"

#include <unistd.h>

#include <csignal>

namespace engine::QuitSignals {
namespace {

// A signal handler can reach nothing else.
volatile std::sig_atomic_t received = 0;
unsigned grace = 5;

// Goes by the recorded signal, not by its argument, which may be SIGALRM.
void EndAsAsked(int) {
    std::signal(received, SIG_DFL);
    std::raise(received);
}

void AskToQuit(int signal) {
    if (received) return EndAsAsked(signal);  // asked again
    received = signal;
    std::signal(SIGALRM, EndAsAsked);
    alarm(grace);
}

}  // namespace

void Install(unsigned graceSeconds) {
    grace = graceSeconds;
    struct sigaction action = {};
    action.sa_handler = AskToQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool Received() {
    return received != 0;
}

}  // namespace engine::QuitSignals
