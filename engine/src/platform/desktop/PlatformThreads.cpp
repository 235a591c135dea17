// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/PlatformThreads.h"

#include <thread>

namespace engine {

unsigned PlatformThreads::Cores() {
    // The standard library may not know (0): one core is still one to run on.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? cores : 1;
}

} // namespace engine
