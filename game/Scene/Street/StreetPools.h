// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Game;
class PoolManager;

namespace engine {
class Scene;
}

// Declares every pool of the run, builds the street's templates and sizes the street's
// pools. The pools of items, enemies and shots are declared empty: their templates come
// with the pieces that use them.
class StreetPools final {
public:
    static void Build(engine::Scene& scene, Game& game, PoolManager& pools);
};
