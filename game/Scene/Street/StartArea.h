// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Scene/Camera/CameraRig.h"
#include "engine/core/Core.h"

#include <vector>

#include <glm/glm.hpp>

// The street as a run starts on it: a whole screen of authored floor, the first arch close
// ahead of the player, and the start area's decor. The authored pieces carry the pools'
// tags, so they join their pools the first time they scroll off.
class StartArea final {
public:
    // Returns the start decor, which the shop view hides.
    static std::vector<engine::Handle<engine::GameObject>> Build(engine::Scene& scene);

    // Where the shop stands on the start street, and what the camera follows in its view: the
    // camera keeps its follow offset, so the view is centred on (14, 2.5), the shop on the left
    // of it and the shop's screen on the right.
    static constexpr float kShopX = 11.0f;
    static constexpr glm::vec3 kShopView{14.0f - CameraRig::kFollowOffset.x,
                                         2.5f - CameraRig::kFollowOffset.y, 0};

    struct Shop {
        // The shop's scenery, hidden until the shop's view shows.
        engine::GameObject* shop = nullptr;
        // What the camera follows in the shop's view.
        engine::GameObject* view = nullptr;
    };
    static Shop BuildShop(engine::Scene& scene);
};
