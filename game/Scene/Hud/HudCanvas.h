#pragma once
#include "engine/core/Core.h"

class Game;

// The heads-up display: the coin balance, the drone's charges, the ultimate's charge bar,
// and the drone and ultimate emblems, dimmed while they cannot be used.
class HudCanvas final {
public:
    static void Build(engine::Scene& scene, Game& game);
};
