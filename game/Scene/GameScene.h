// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace engine {
class Engine;
class Scene;
} // namespace engine

// The one game scene (index 0): composes the prefabs and sets every scene value.
class GameScene final {
public:
    static void Build(engine::Scene& scene);
    // Names the layers and registers the scene with the engine; returns its index.
    static int Register(engine::Engine& engine);
};
