#pragma once
#include "engine/core/Core.h"

class Game;

// The heads-up display: the coin balance and the run's score. (The drone's charges and the ultimate's bar sit on
// their buttons, in the control panel.)
class HudCanvas final {
public:
    static void Build(engine::Scene& scene, Game& game);
};
