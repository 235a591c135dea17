// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class CameraEffect;
class FlashScript;

namespace engine {
class FollowCamera;
}

// The screen's top layer: the ultimate's white flash and the fade to black, each a full-screen
// image; and the camera's effects wired to the virtual camera with the areas' regions.
class EffectsCanvas final {
public:
    struct Built {
        FlashScript* flash = nullptr;
    };
    static Built Build(engine::Scene& scene, CameraEffect& effects, engine::FollowCamera& camera);
};
