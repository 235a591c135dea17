// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/PlatformThreads.h"

namespace engine {

unsigned PlatformThreads::Cores() {
    // Built without threads: the page's main thread is the only one.
    return 0;
}

} // namespace engine
