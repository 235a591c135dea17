// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class CameraConfiner;
class CameraNoise;
class FollowCamera;
} // namespace engine

class FadeScreen;

// Camera effects of the run: the region the virtual camera is held in, switched behind a
// fade when the player goes through a portal, the ultimate's shake through the camera's noise
// stage, and the smaller jolt of a blow on the player. With motion reduced (the options'
// setting, Data::reducedMotion) neither the shake nor the jolt moves the view.
class CameraEffect final : public engine::Component {
public:
    enum class Borders : int32_t { Base = 0, Boss = 1, End = 2 };

    // Seconds from the portal to the fade out, and from the fade out to the new region and
    // the fade back: the region changes behind a black screen.
    static constexpr float kFadeOutDelay = 2.0f;
    static constexpr float kSwitchDelay = 2.0f;

    ~CameraEffect() override;

    float shakeDuration = 0.3f;
    float shakeAmplitude = 1.2f;
    float shakeFrequency = 2.0f;
    // The view's bounds in each region, in world units.
    std::vector<glm::vec2> baseBorder;
    std::vector<glm::vec2> bossBorder;
    std::vector<glm::vec2> endBorder;
    // The lens (half the view's height) in each region; 0 keeps the lens the camera has.
    float baseLens = 0;
    float bossLens = 0;
    float endLens = 0;
    // The camera that follows the player; its confiner and noise stage sit on its object.
    engine::Handle<engine::FollowCamera> virtualCamera;

    // The jolt of a blow on the player: shorter and smaller than the ultimate's shake, which
    // keeps the noise stage while both run.
    float joltDuration = 0.18f;
    float joltAmplitude = 0.7f;
    float joltFrequency = 2.5f;

    // Shakes and jolts that moved the view (not those held back by reduced motion).
    int shakes = 0;
    int jolts = 0;
    // A routine the caller runs as its own (the player's controller runs the shake).
    engine::Routine Shake();
    // Starts the jolt, or starts it again; it runs in this component's own frames (no routine,
    // so a blow allocates nothing).
    void Jolt();
    // Handler of the portal event: the region of that kind, 4 s later, behind a fade.
    void SwitchBorder(Borders borders);

    float shakeTimeLeft() const { return _shakeTimeLeft; }
    float joltTimeLeft() const { return _joltTimeLeft; }
    const std::vector<glm::vec2>& Border(Borders borders) const;
    float Lens(Borders borders) const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Routine Switch(Borders borders);

    float _shakeTimeLeft = 0;
    float _joltTimeLeft = 0;
    engine::Handle<engine::CameraNoise> _noise;
    engine::Handle<engine::CameraConfiner> _confiner;
    engine::Handle<FadeScreen> _fadeScreen;
    bool _subscribed = false;
};
