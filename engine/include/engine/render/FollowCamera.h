// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine {

class Camera;
class CameraConfiner;
class CameraNoise;
class RenderSystem;

// A virtual camera: each frame (step 5, after the animators) it places the
// camera it drives on its follow target, keeps the view inside the
// CameraConfiner on its own object, adds the shake of the CameraNoise on its
// own object and sets the camera's orthographic size to its lens size. Its own
// object sits on the confined point (without the shake).
class FollowCamera final : public Component {
public:
    ~FollowCamera() override;

    Handle<GameObject> follow;
    // The orthographic lens: half the view height in world units; may change at any time.
    float lensOrthoSize = 5.0f;
    // Added to the target's position.
    glm::vec2 followOffset{0, 0};
    // Seconds for the view to close most of the distance to the target (0: at once).
    float damping = 0.0f;
    // The camera driven; when empty, the render system's main camera.
    Handle<Camera> camera;

    CameraConfiner* confiner() const;
    CameraNoise* noise() const;

    // Run by the render system in frame step 5.
    void UpdateCamera(float dt);
    // The next update jumps straight to the target, without damping.
    void SnapToTarget() { _snap = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    RenderSystem* _system = nullptr;
    bool _snap = true;
    glm::vec2 _centre{0, 0};
    // The shake added to the camera last frame.
    glm::vec2 _shake{0, 0};
};

} // namespace engine
