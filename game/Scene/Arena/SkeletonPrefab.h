// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class SkeletonController;

// The arena's skeleton, standing inactive at its capsule until the arena wakes it.
class SkeletonPrefab final {
public:
    SkeletonPrefab() = delete;
    static SkeletonController& Build(engine::Scene& scene);
};
