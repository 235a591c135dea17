// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace engine {

// How a stop request ends an instance.
enum class StopMode : uint8_t {
    // The event's own fade-out runs (its "fadeOut" time in the bank); no fade means a cut.
    AllowFadeOut,
    // Silent from the next mixed buffer on.
    Immediate,
};

// Where an instance is in its life, as the main thread sees it.
enum class PlaybackState : uint8_t {
    // Created and not started, or finished.
    Stopped,
    Playing,
    // Fading out after a stop that allowed it.
    Stopping,
};

} // namespace engine
