// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace engine {

// The shared libraries mapped into the process. Under LeakSanitizer, which
// looks for leaks only at exit, a library unloaded before then takes its
// globals and its name with it: what it still held is reported as leaked, from
// an unknown module that no suppression by library name can match. SDL's
// teardown unloads such libraries (closing the X display makes Mesa unload its
// GL driver), so a leak-checked run keeps them all loaded until exit.
class LoadedLibraries {
public:
    // Whether this build looks for leaks at exit (AddressSanitizer's leak check).
    static bool LeakChecked();
    // Every library mapped now stays mapped until the process exits, whoever
    // closes it later. Returns how many were kept.
    static int KeepUntilExit();
};

} // namespace engine
