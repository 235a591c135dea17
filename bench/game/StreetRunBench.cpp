// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/CanvasStaticJoystick.h"
#include "Code/Ui/InputManager.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"
#include "Scene/GameScene.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Core.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The real game scene, entered as the main menu's Start enters it, with the world at top speed
// and difficulty (thirteen arches passed) and its enemies among the street's pieces, warmed up
// until the authored start street has scrolled off and every pool is at its size.
// With `playing`, the player runs right and hops over what comes, with its drone; without, the
// street runs alone.
struct RunningStreet {
    engine::LogCapture quiet;
    engine::Engine engine;
    engine::RenderSystem* render = nullptr;
    PlayerControler* player = nullptr;
    int frame = 0;

    // One frame; the playing player's hands on the stick and the jump button.
    void Step() {
        if (player) {
            if (CanvasStaticJoystick* stick = player->joystick.Get()) stick->direction = {1, 0};
            if (frame % 45 == 0) InputManager::Press(InputManager::jump);
            if (frame % 45 == 1) InputManager::Release(InputManager::jump);
        }
        engine.Step(1.0 / 60.0);
        InputManager::ClearFrameFlags();
        ++frame;
    }

    explicit RunningStreet(bool software, bool playing = false) {
        engine.SetService(std::make_shared<engine::PreferenceStore>());
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        engine.random().Seed(7);
        // The animators move the pictures and call for the enemies' shots, drawn or not.
        engine.AddSystem<engine::AnimationSystem>();
        if (software) {
            // The systems that draw, in the order the game adds them: the render system draws the
            // world and the interface's canvases (the sky on the background canvas, the heads-up
            // display) that the interface system submits.
            render =
                &engine.AddSystem<engine::RenderSystem>(engine::RenderSystem::SoftwareBackend(1280, 720));
            engine.AddSystem<engine::ui::UiSystem>(engine);
        }
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        engine.StepFrames(1, 1.0 / 60.0);
        Game& game = *SceneService<Game>::Get(false);
        player = engine.scene().FindFirstOfType<PlayerControler>();
        if (!playing && player) {
            player->gameObject().SetActive(false);
            player = nullptr;
        }
        // The hopping player outlasts the enemies' blows, so the run goes on while it is timed.
        if (player) player->hp = player->maxHp = 1e6f;
        // Into the run as the main menu's Start goes there (the menu hidden, the control panel
        // shown), without the opening dialog's stop.
        game.startGameDialog.reset();
        if (MenuControler* menus = SceneService<MenuControler>::Find()) menus->StartRun();
        game.isPause = false;
        for (int i = 0; i < 13; ++i)
            game.NextLvL();
        for (int i = 0; i < 60 * 20; ++i)
            Step();
    }
};

// A frame of the street's simulation: scrolling, recycling, generating, physics, animators;
// nothing drawn; the street alone (player:0) and with the player playing (player:1). Target:
// at most 0.2 ms.
// A player who died meanwhile stops the world, and the figure with it: "alive" says whether the
// timed frames were the played run's.
void Report(benchmark::State& state, const RunningStreet& street) {
    state.SetItemsProcessed(state.iterations());
    if (street.player) state.counters["alive"] = street.player->inDeathState ? 0 : 1;
}

void BM_StreetFrameSimulation(benchmark::State& state) {
    RunningStreet street(false, state.range(0) == 1);
    for (auto _ : state)
        street.Step();
    Report(state, street);
}
BENCHMARK(BM_StreetFrameSimulation)->Arg(0)->Arg(1)->ArgName("player")->Unit(benchmark::kMicrosecond);

// The same street drawn through SDL's software renderer at 1280 x 720, with its animators and
// interface, one frame each (simulation included; the step draws the frame). Target: at most 4 ms.
void BM_StreetFrameSoftwareDraw(benchmark::State& state) {
    RunningStreet street(true, state.range(0) == 1);
    for (auto _ : state)
        street.Step();
    Report(state, street);
}
BENCHMARK(BM_StreetFrameSoftwareDraw)->Arg(0)->Arg(1)->ArgName("player")->Unit(benchmark::kMillisecond);

} // namespace
