// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StopSignal.h"

namespace engine {
namespace {

// The one thing a signal handler may safely touch.
volatile std::sig_atomic_t gReceived = 0;

extern "C" void OnStopSignal(int signal) {
    // The first signal names the stop; a hangup after an interrupt does not rename it.
    if (gReceived == 0) gReceived = signal;
}

bool Install(int signal, bool once, struct sigaction& previous) {
    if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) return false;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Restarted calls keep reads and writes whole; the reset lets a second signal end a run that hangs.
    action.sa_flags = SA_RESTART | (once ? SA_RESETHAND : 0);
    return sigaction(signal, &action, nullptr) == 0;
}

bool Ignore(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    return sigaction(signal, &action, &previous) == 0;
}

} // namespace

StopSignal::StopSignal() {
    gReceived = 0;
    _installedInt = Install(SIGINT, true, _previousInt);
    _installedTerm = Install(SIGTERM, true, _previousTerm);
    _installedHup = Install(SIGHUP, false, _previousHup);
    _installedPipe = Ignore(SIGPIPE, _previousPipe);
}

StopSignal::~StopSignal() {
    if (_installedInt) sigaction(SIGINT, &_previousInt, nullptr);
    if (_installedTerm) sigaction(SIGTERM, &_previousTerm, nullptr);
    if (_installedHup) sigaction(SIGHUP, &_previousHup, nullptr);
    if (_installedPipe) sigaction(SIGPIPE, &_previousPipe, nullptr);
}

int StopSignal::Received() {
    return gReceived;
}

const char* StopSignal::Name(int signal) {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "";
    }
}

} // namespace engine
