// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/WindowControl.h"

namespace engine {

// The window control of a run without a window (--headless, tests): it keeps what it is asked, so
// the game reads back what it set, and counts the asks.
class NullWindowControl final : public WindowControl {
public:
    void SetFullscreen(bool on) override;
    bool fullscreen() const override { return _fullscreen; }
    void SetScale(float scale) override;
    float scale() const override { return _scale; }

    // The platform's fullscreen key, as the real window has it: the state flips and is raised.
    void SwitchByKey();
    // Every SetFullscreen and SetScale so far.
    int asks() const { return _asks; }

private:
    bool _fullscreen = false;
    float _scale = 1;
    int _asks = 0;
};

} // namespace engine
