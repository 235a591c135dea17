#pragma once
#include "engine/core/Core.h"

namespace engine {
class FollowCamera;
}

// The scene camera and the virtual camera that follows the player inside the street's bounds.
class CameraRig final {
public:
    static constexpr float kRunLens = 4.85f;

    struct Built {
        engine::GameObject* camera = nullptr;
        engine::FollowCamera* follow = nullptr;
    };
    static Built Build(engine::Scene& scene, engine::GameObject& player);
};
