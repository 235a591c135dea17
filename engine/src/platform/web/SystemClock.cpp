// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FramePacer.h"

#include <emscripten.h>

namespace engine {

FramePacer::Clock FramePacer::SystemClock() {
    // The page's clock; a page never sleeps (the browser calls for each frame), so neither does this.
    return {[] { return emscripten_get_now() / 1000.0; }, [](double) {}};
}

} // namespace engine
