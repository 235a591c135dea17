#pragma once

namespace engine {
class LayerTable;
}

// The game's layer names, by the numbers its code uses.
class GameLayers final {
public:
    static void Apply(engine::LayerTable& table);
};
