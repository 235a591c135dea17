// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

namespace engine {
class Camera;
}

// What surrounds the street: the screen-wide sky, the skyline that rides with the camera,
// the drifting clouds, the laser and the portal at the end of the street.
class WorldDecor final {
public:
    static engine::GameObject& BuildBackground(engine::Scene& scene);
    static void BuildSkyline(engine::Scene& scene, engine::GameObject& camera);
    static void BuildClouds(engine::Scene& scene);
    static engine::GameObject& BuildLaser(engine::Scene& scene);
    static engine::GameObject& BuildBossPortal(engine::Scene& scene);
};
