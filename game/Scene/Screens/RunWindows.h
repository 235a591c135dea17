#pragma once
#include "engine/core/Core.h"

class Game;

// The windows a death opens: the offer of a resurrection and the game-over window. For now
// they only show and hide; their controls and looks come with the menus.
class RunWindows final {
public:
    static void Build(engine::Scene& scene, Game& game);
};
