// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <vector>

#include <glm/glm.hpp>

namespace engine {
class FollowCamera;
}

// The scene camera and the virtual camera that follows the player inside the street's bounds
// (docs/tuning.md, "The camera", gives the reasons for the numbers).
class CameraRig final {
public:
    // Half the view's height on the street: 12.4 units high, 22 wide.
    static constexpr float kRunLens = 6.2f;
    // The view's centre from the followed point: a runner held against the street's forward wall
    // stands at 0.4 of the view's width with the floor at two thirds of its height, above the
    // control panel's band.
    static constexpr glm::vec2 kFollowOffset{2.1f, 2.2f};
    // The street's region: right of the recycle line's pieces, left of the placing point, down to
    // the ground picture's foot (4 units), and up far enough that a jump from an upper roof is seen.
    static constexpr float kStreetLeft = 1.0f;
    static constexpr float kStreetRight = 42.5f;
    static constexpr float kStreetBottom = -4.0f;
    static constexpr float kStreetTop = 9.2f;
    static std::vector<glm::vec2> StreetRegion();

    struct Built {
        engine::GameObject* camera = nullptr;
        engine::FollowCamera* follow = nullptr;
        // What the camera follows in the run: the player's x, and the height it last stood at.
        engine::GameObject* followPoint = nullptr;
    };
    static Built Build(engine::Scene& scene, engine::GameObject& player);
};
