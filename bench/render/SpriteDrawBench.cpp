// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// One frame of 2,000 of the game's own sprites drawn through SDL's software
// renderer at 1280 x 720, the slowest back-end the game can end up on.
// First argument, the size: 0 the game's pieces at play size (a man, a fence,
// a floor tile, a shot: filling the screen many times over), 1 the same at a
// tenth of the size (what a sprite costs beyond its pixels).
// Second argument, the pose: 0 upright; 1 half of them facing left
// (mirrored); 2 all turned about z (textured triangles in software).
void Populate(engine::Engine& e, bool small, int mode) {
    e.AddScene([small, mode](engine::Scene& s) {
        auto& cam = s.CreateObject("Camera");
        cam.SetLocalPosition({0, 0, -10});
        cam.AddComponent<engine::Camera>().orthographicSize = 4.85f;
        const char* sprites[] = {"Sprites/Player/Man/Run1", "Images/Skins/DefaultSkin/Fence",
                                 "Images/Skins/DefaultSkin/Flor",
                                 "Sprites/Enemies/Projectiles/Projectiles Type 4"};
        engine::Random random(7);
        for (int i = 0; i < 2000; ++i) {
            auto& o = s.CreateObject("Sprite");
            o.SetLocalPosition(
                {random.Range(-8.0f, 8.0f), random.Range(-4.5f, 4.5f), random.Range(0.0f, 5.0f)});
            const float facing = (mode >= 1 && i % 2) ? 180.0f : 0.0f;
            const float turn = mode == 2 ? random.Range(0.0f, 360.0f) : 0.0f;
            o.SetLocalEulerAngles({0, facing, turn});
            if (small) o.SetLocalScale({0.1f, 0.1f, 1});
            auto& r = o.AddComponent<engine::SpriteRenderer>();
            r.LoadSprite(sprites[i % 4]);
            r.sortingOrder = i % 7;
        }
    });
    e.LoadSceneNow(0);
}

void BM_SoftwareDraw2000Sprites(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine e;
    e.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
    engine::RenderSystem& render =
        e.AddSystem<engine::RenderSystem>(engine::RenderSystem::SoftwareBackend(1280, 720));
    Populate(e, state.range(0) == 1, static_cast<int>(state.range(1)));
    render.DrawFrame(); // pictures rasterised once, outside the timing
    for (auto _ : state)
        render.DrawFrame();
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_SoftwareDraw2000Sprites)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"small", "pose"})
    ->Unit(benchmark::kMillisecond);

// The engine's own share of the same frame: sorting, transforms and texture
// look-ups, through the null back-end (moving sprites, so no cached corners).
void BM_NullDraw2000MovingSprites(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine e;
    e.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
    engine::RenderSystem& render = e.AddSystem<engine::RenderSystem>();
    Populate(e, false, 1);
    std::vector<engine::GameObject*> objects;
    for (engine::GameObject* o : e.scene().roots())
        objects.push_back(o);
    render.DrawFrame();
    float x = 0;
    for (auto _ : state) {
        x += 0.01f;
        for (engine::GameObject* o : objects)
            o->Translate({x > 1 ? -0.01f : 0.01f, 0, 0});
        render.DrawFrame();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_NullDraw2000MovingSprites)->Unit(benchmark::kMicrosecond);

} // namespace
