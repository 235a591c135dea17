// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Multicast.h"

namespace engine {

// The game's say over the window it plays in: fullscreen or not, and the size of the window when it
// is not fullscreen, as a multiple of the window's first size (1280 x 720). The application sets one
// as a service before the first scene loads: the real window's, or a null one headless and in
// tests. What is asked before the window opens is what it opens with, so a saved setting shows
// from the first frame instead of as a jump after it.
class WindowControl {
public:
    // A scale of 0: the largest window of the design's proportions that the display's usable area holds.
    static constexpr float kFit = 0;

    WindowControl() = default;
    virtual ~WindowControl() = default;
    WindowControl(const WindowControl&) = delete;
    WindowControl& operator=(const WindowControl&) = delete;

    virtual void SetFullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    // Any window is kept within the display's usable area, at the design's proportions.
    virtual void SetScale(float scale) = 0;
    virtual float scale() const = 0;

    // Raised when the player switches fullscreen by the platform's own key (F11), outside the
    // game's screens, with the new state; not for the game's own SetFullscreen.
    Multicast<bool> fullscreenSwitched;
};

} // namespace engine
