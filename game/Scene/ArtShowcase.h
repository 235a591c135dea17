#pragma once

namespace engine {
class Scene;
} // namespace engine

// A first look at the street's art in the game scene: the camera rig, both
// skins' skies and skylines (the street turns apocalyptic past the pit), a row
// of floor tiles with a pit, fences and the running man. The street and player
// issues replace it piece by piece with the real prefabs.
class ArtShowcase final {
public:
    static void Build(engine::Scene& scene);

private:
    class Runner;
};
