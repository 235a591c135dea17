#pragma once

namespace engine {
class LayerCollisionMatrix;
class LayerTable;
} // namespace engine

// The game's layer names, by the numbers its code uses, and which of them collide.
class GameLayers final {
public:
    static void Apply(engine::LayerTable& table);
    // The collision matrix every load of the scene starts from (docs/physics.md).
    static void ApplyCollisions(engine::LayerCollisionMatrix& matrix);
};
