// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// The summoned skeleton's template: an inactive object in the scene, which the Necromant copies
// at its summoning point (turned 180 degrees with `Clockwise` set when it faces left).
class NecroSkeletonPrefab final {
public:
    NecroSkeletonPrefab() = delete;
    static engine::GameObject& Template(engine::Scene& scene, engine::GameObject* parent = nullptr);
};
