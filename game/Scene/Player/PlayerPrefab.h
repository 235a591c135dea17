// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class CanvasStaticJoystick;

// The player, its shield, its drone and its two kinds of shot.
class PlayerPrefab final {
public:
    struct Built {
        engine::GameObject* player = nullptr;
        engine::GameObject* dron = nullptr;
    };
    static Built Build(engine::Scene& scene);
    // The player's shot templates, parked under "Templates".
    static engine::GameObject& WaveTemplate(engine::Scene& scene, engine::GameObject* parent);
    static engine::GameObject& DronLaserTemplate(engine::Scene& scene, engine::GameObject* parent);
};
