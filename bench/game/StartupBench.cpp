// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/GameScene.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Core.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// From nothing to the main menu's first frame drawn through SDL's software renderer at
// 1280 x 720: the engine and its systems made, the game's scene registered and built (every
// pool filled, every picture and clip loaded), one frame stepped and drawn. The process's own
// start and the window's are not in it: `scripts/measure-startup.sh` times those in a real
// window. Target: at most 300 ms.
void BM_StartupToFirstMenuFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / "laserline-startup-bench.json";
    for (auto _ : state) {
        engine::Engine engine;
        engine.SetService(std::make_shared<engine::PreferenceStore>(prefs.string()));
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        engine.random().Seed(1);
        engine.AddSystem<engine::AnimationSystem>();
        engine.AddSystem<engine::RenderSystem>(engine::RenderSystem::SoftwareBackend(1280, 720));
        engine.AddSystem<engine::ui::UiSystem>(engine);
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        engine.Step(1.0 / 60.0);
        benchmark::DoNotOptimize(engine.scene());
    }
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_StartupToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
