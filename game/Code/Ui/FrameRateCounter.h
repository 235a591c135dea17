// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>

// The frame rate, in whole frames a second, in a corner of the screen while the options ask for
// it. Measured on unscaled time over half a second at a time. Its three digit places each hold
// one label per digit, all made with the screen, and a new rate only switches which labels are
// on: it draws with no text made again and no allocation, however often the number changes.
class FrameRateCounter final : public engine::Component {
public:
    static constexpr int kPlaces = 3;
    static constexpr double kInterval = 0.5;
    static constexpr int kMost = 999;

    // Place 0 is the ones; each place's labels show 0 to 9.
    std::array<std::array<engine::Handle<engine::ui::Text>, 10>, kPlaces> digits;

    // The rate shown; -1 until the first half second is measured (every digit is off until then).
    int shown() const { return _shown; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Show(int rate);

    double _elapsed = 0;
    int _frames = 0;
    int _shown = -1;
};
