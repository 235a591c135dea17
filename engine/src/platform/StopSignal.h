// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <csignal>

namespace engine {

// Turns SIGINT, SIGTERM and SIGHUP into a request to stop after the running frame, so a run
// stopped from a terminal, by its supervisor or by closing the terminal it was started from tears
// down and saves like a closed window. The handler only sets a flag. SIGINT and SIGTERM are served
// once: a second one ends the process the usual way. SIGHUP is served every time, for a closed
// terminal sends it more than once (to its shell's jobs from the shell and again from the
// terminal). A signal the parent set to be ignored (a background job's SIGINT) stays ignored.
//
// SIGPIPE is ignored meanwhile: when whoever read the game's output has gone (a pipe closed with
// its terminal), writing fails instead of ending the game unsaved.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // The signal that asked to stop, or 0.
    static int Received();
    // "SIGINT", "SIGTERM", "SIGHUP", or empty.
    static const char* Name(int signal);

private:
    struct sigaction _previousInt {};
    struct sigaction _previousTerm {};
    struct sigaction _previousHup {};
    struct sigaction _previousPipe {};
    bool _installedInt = false;
    bool _installedTerm = false;
    bool _installedHup = false;
    bool _installedPipe = false;
};

} // namespace engine
