// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../tests/support/CountingAllocator.h"

#include "Autoplay/QuickStart.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"
#include "Scene/GameLayers.h"
#include "Scene/GameScene.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The real game scene with the arena's final phase begun from its test hook, warmed up until two
// summoning cycles (six skeletons) stand in the arena. `drawn`: drawn through SDL's software
// renderer at 1280 x 720 with the real summons running their waypoints (the player made
// unbreakable, so that their blows do not end the fight); otherwise the summons are made from a
// small stand-in template of a standing skeleton, so that the Necromant's own work is timed.
struct FinalPhase {
    engine::LogCapture quiet;
    engine::Engine engine;
    NecromantControler* necromant = nullptr;

    explicit FinalPhase(bool drawn = false) {
        engine.SetService(std::make_shared<engine::PreferenceStore>());
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        engine.random().Seed(7);
        engine.AddSystem<engine::AnimationSystem>();
        if (drawn) {
            engine.AddSystem<engine::RenderSystem>(engine::RenderSystem::SoftwareBackend(1280, 720));
            engine.AddSystem<engine::ui::UiSystem>(engine);
        }
        QuickStart::Settings& quick = QuickStart::settings();
        quick = {};
        quick.start = true;
        quick.startDialog = false;
        quick.actions.push_back({2, "necromant-final"});
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        engine.StepFrames(3, 1.0 / 60.0);
        necromant = engine.scene().FindFirstOfType<NecromantControler>();
        if (!necromant) return;
        if (PlayerControler* player = engine.scene().FindFirstOfType<PlayerControler>())
            player->hp = player->maxHp = 1e6f;
        if (!drawn)
            necromant->SpawnUnit =
                &engine.scene().CreateTemplate("StandingSkeleton", [](engine::GameObject& root) {
                    root.SetLayer(GameLayers::Number(GameLayer::Enemy));
                    root.AddComponent<engine::BoxCollider>(glm::vec2{0.6f, 1.6f}, glm::vec2{0, 0.8f});
                });
        for (int i = 0; i < 60 * 60 && necromant->summoned() < 6; ++i)
            engine.Step(1.0 / 60.0);
    }
};

void BM_NecromantFinalPhaseFrame(benchmark::State& state) {
    FinalPhase phase;
    if (!phase.necromant) {
        state.SkipWithError("no Necromant in the scene");
        return;
    }
    long frames = 0;
    const int summonedBefore = phase.necromant->summoned();
    testing_support::g_allocations = 0;
    testing_support::g_counting = true;
    for (auto _ : state) {
        phase.engine.Step(1.0 / 60.0);
        ++frames;
    }
    testing_support::g_counting = false;
    state.counters["allocations/frame"] =
        static_cast<double>(testing_support::g_allocations) / static_cast<double>(frames);
    state.counters["summons"] = phase.necromant->summoned() - summonedBefore;
}
BENCHMARK(BM_NecromantFinalPhaseFrame)->Unit(benchmark::kMillisecond)->Iterations(3600);

// The same phase drawn: the arena, the Necromant, its real summons on the floor and the
// platforms, the interface, one whole frame each. Target: at most 4 ms.
void BM_NecromantFinalPhaseDrawnFrame(benchmark::State& state) {
    FinalPhase phase(true);
    if (!phase.necromant) {
        state.SkipWithError("no Necromant in the scene");
        return;
    }
    for (auto _ : state)
        phase.engine.Step(1.0 / 60.0);
    state.counters["summons"] = phase.necromant->summoned();
}
BENCHMARK(BM_NecromantFinalPhaseDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(1800);

} // namespace
