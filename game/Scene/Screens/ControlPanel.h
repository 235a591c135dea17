// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class CanvasStaticJoystick;
class Game;
class MenuControler;

namespace engine {
class Camera;
}

// The on-screen controls: the stick on the lower left, the buttons on the lower right (jump,
// sword, squat, the drone and the ultimate with their charges), the arrows and the pause.
// Keys and gamepads drive the same virtual keys and stick.
class ControlPanel final {
public:
    // Design pixels from the top: the stick and the buttons lie below this line, the floor the
    // runner runs on above it (the pause button sits in the upper right corner).
    static constexpr float kBandTop = 760;
    // The menus show the panel for a run and hide it otherwise; the stick is the player's.
    static CanvasStaticJoystick& Build(engine::Scene& scene, Game& game, MenuControler& menus,
                                       engine::Camera& camera);
};
