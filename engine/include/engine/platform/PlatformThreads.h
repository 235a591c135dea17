// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace engine {

// Whether the platform lets the engine start threads of its own. A desktop has the machine's
// cores; a browser's page runs the engine on its one thread (a page served from any host is not
// cross-origin isolated, so it may share no memory with workers), where pictures and sounds are
// made between frames instead, behind the same interfaces.
class PlatformThreads {
public:
    // The cores threads may run on; 0 where no thread may be started.
    static unsigned Cores();
};

} // namespace engine
