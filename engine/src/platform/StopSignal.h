#pragma once
#include <csignal>

namespace engine {

// Turns SIGINT and SIGTERM into a request to stop after the running frame, so
// a run stopped from a terminal or by its supervisor tears down and saves like
// a closed window. The handler only sets a flag. It serves one signal: a
// second one ends the process the usual way. A signal the parent set to be
// ignored (a background job's SIGINT) stays ignored.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // The signal that asked to stop, or 0.
    static int Received();
    // "SIGINT", "SIGTERM", or empty.
    static const char* Name(int signal);

private:
    struct sigaction _previousInt {};
    struct sigaction _previousTerm {};
    bool _installedInt = false;
    bool _installedTerm = false;
};

} // namespace engine
