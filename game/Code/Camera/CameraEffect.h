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
// fade when the player goes through a portal, and the ultimate's shake through the
// camera's noise stage.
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

    int shakes = 0;
    // A routine the caller runs as its own (the player's controller runs the shake).
    engine::Routine Shake();
    // Handler of the portal event: the region of that kind, 4 s later, behind a fade.
    void SwitchBorder(Borders borders);

    float shakeTimeLeft() const { return _shakeTimeLeft; }
    const std::vector<glm::vec2>& Border(Borders borders) const;
    float Lens(Borders borders) const;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    engine::Routine Switch(Borders borders);

    float _shakeTimeLeft = 0;
    engine::Handle<engine::CameraNoise> _noise;
    engine::Handle<engine::CameraConfiner> _confiner;
    engine::Handle<FadeScreen> _fadeScreen;
    bool _subscribed = false;
};
