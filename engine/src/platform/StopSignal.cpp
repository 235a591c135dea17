#include "platform/StopSignal.h"

namespace engine {
namespace {

// The one thing a signal handler may safely touch.
volatile std::sig_atomic_t gReceived = 0;

extern "C" void OnStopSignal(int signal) {
    gReceived = signal;
}

bool Install(int signal, struct sigaction& previous) {
    if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) return false;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Restarted calls keep reads and writes whole; the reset lets a second signal end a run that hangs.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    return sigaction(signal, &action, nullptr) == 0;
}

} // namespace

StopSignal::StopSignal() {
    gReceived = 0;
    _installedInt = Install(SIGINT, _previousInt);
    _installedTerm = Install(SIGTERM, _previousTerm);
}

StopSignal::~StopSignal() {
    if (_installedInt) sigaction(SIGINT, &_previousInt, nullptr);
    if (_installedTerm) sigaction(SIGTERM, &_previousTerm, nullptr);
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
    default:
        return "";
    }
}

} // namespace engine
