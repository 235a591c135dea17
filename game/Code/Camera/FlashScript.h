// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <glm/glm.hpp>

namespace engine::ui {
class Image;
}

// The ultimate's flash: the full-screen image on its own object rises to a pale warm
// colour, then falls back to clear. It counts real frame time, so it flashes while the
// game's clock stands still. With motion reduced (the options' setting) it does not flash.
class FlashScript final : public engine::Component {
public:
    // Hue 0.133, saturation 0.25, value 0.95, opaque.
    static constexpr glm::vec4 kFlashColor{0.95f, 0.902f, 0.7125f, 1.0f};
    // The rise ends from this opacity on, the fall from the other one down.
    static constexpr float kPeakAlpha = 0.8f;
    static constexpr float kClearAlpha = 0.1f;

    // Each frame the colour closes fadeSpeed × 2 × frame time of its distance to the target.
    float fadeSpeed = 5.0f;

    // Flashes shown (not those held back by reduced motion).
    int flashes = 0;
    void GetFlash();

    bool resting() const { return _flashCount <= 0; }
    bool rising() const { return _isWhiteUp; }
    bool falling() const { return _isWhiteDown; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ToWhite(float t);
    void ToClear(float t);

    engine::Handle<engine::ui::Image> _image;
    bool _isWhiteUp = false;
    bool _isWhiteDown = false;
    // Halves of the flash still to run: the rise, then the fall.
    int _flashCount = 0;
};
