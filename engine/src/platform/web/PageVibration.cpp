// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/PageVibration.h"

#include <emscripten.h>

namespace engine {

namespace {

// Some browsers refuse a vibration until the page has been touched; that is a refusal, not a fault.
// The body is JavaScript, which clang-format would take for C++.
// clang-format off
EM_JS(int, VibratePage, (int milliseconds), {
    if (typeof navigator === "undefined" || typeof navigator.vibrate !== "function") return 0;
    try {
        return navigator.vibrate(milliseconds) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on

} // namespace

int PageVibration::Rumble(const RumblePulse& pulse) {
    if (pulse.milliseconds == 0 || (pulse.low <= 0 && pulse.high <= 0)) return 0;
    return VibratePage(static_cast<int>(pulse.milliseconds));
}

} // namespace engine
