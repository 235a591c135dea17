// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameTimes.h"

#include "Autoplay/AutoPlaySession.h"
#include "Autoplay/QuickStart.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"
#include "Scene/GameScene.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Core.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Ten minutes of play.
constexpr int kFrames = 60 * 60 * 10;

// The real game played by the built-in player through its keys and stick, as `--autoplay`
// plays it; `drawn`: through SDL's software renderer at 1280 x 720.
struct AutoPlayedGame {
    engine::LogCapture quiet;
    engine::Engine engine;

    explicit AutoPlayedGame(bool drawn, const QuickStart::Settings& quick) {
        engine::Log::SetStdoutEnabled(false);
        AutoPlaySession::PlayFromCommandLine(false);
        QuickStart::settings() = quick;
        engine.SetService(std::make_shared<engine::PreferenceStore>());
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        engine.random().Seed(7);
        engine.AddSystem<engine::InputSystem>();
        engine.AddSystem<engine::AnimationSystem>();
        if (drawn) engine.AddSystem<engine::RenderSystem>(engine::RenderSystem::SoftwareBackend(1280, 720));
        engine.AddSystem<engine::ui::UiSystem>(engine);
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
    }
    ~AutoPlayedGame() {
        QuickStart::settings() = {};
        AutoPlaySession::ResetForTests();
        engine::Log::SetStdoutEnabled(true);
    }
};

// The crowded street: the run starts as if thirteen arches had been passed (top difficulty),
// and the built-in player plays it for ten minutes, outlasting the enemies' blows; a fall ends
// the run and reloads the scene (covered by the fade), and the run that follows is put back at
// top difficulty.
void StreetOnAutoplay(benchmark::State& state, bool drawn) {
    QuickStart::Settings quick;
    quick.arches = 13;
    quick.startDialog = false;
    for (auto _ : state) {
        AutoPlayedGame played(drawn, quick);
        FrameTimes times(kFrames);
        // A handle reads empty once the scene it was taken from is gone: a reload.
        engine::Handle<Game> game = SceneService<Game>::Find();
        int reloads = 0, deaths = 0;
        bool raised = true, dead = false;
        for (int i = 0; i < kFrames; ++i) {
            // The launch's first frame is the start-up's, which has a benchmark of its own.
            times.Time([&] { played.engine.Step(kFrame); }, i == 0);
            if (!game) {
                times.CoverLast();
                ++reloads;
                raised = false;
                game = SceneService<Game>::Find();
            }
            // After a reload the run starts again from the menu at difficulty 0.
            if (!raised && game && game->isGameStarted) {
                for (int a = 0; a < 13; ++a)
                    game->NextLvL();
                raised = true;
            }
            PlayerControler* player = played.engine.scene().FindFirstOfType<PlayerControler>();
            // It outlasts the enemies' blows, so the street stays crowded; a fall still ends a run.
            if (player && player->maxHp < 1e6f) player->hp = player->maxHp = 1e6f;
            const bool nowDead = player && player->inDeathState;
            deaths += nowDead && !dead ? 1 : 0;
            dead = nowDead;
        }
        state.counters["deaths"] = deaths;
        times.Report(state);
        state.counters["reloads"] = reloads;
    }
}

// Target: at most 0.2 ms per frame (median), no frame over 16.7 ms.
void BM_AutoplayStreetSimulation(benchmark::State& state) {
    StreetOnAutoplay(state, false);
}
BENCHMARK(BM_AutoplayStreetSimulation)->Unit(benchmark::kSecond)->Iterations(1);

// Target: at most 4 ms per whole frame (median), no frame over 16.7 ms.
void BM_AutoplayStreetSoftwareDraw(benchmark::State& state) {
    StreetOnAutoplay(state, true);
}
BENCHMARK(BM_AutoplayStreetSoftwareDraw)->Unit(benchmark::kSecond)->Iterations(1);

// The arena's final phase for ten minutes, fought by the boss fighter through the keys and the
// stick, drawn at 1280 x 720: both sides unbreakable so the cycle of consoles, summons, jumps
// and dazes goes on. A frame that makes or destroys a summon is marked (a fresh copy from its
// template); the worst frame is also given without those.
void BM_AutoplayArenaFinalPhaseDrawn(benchmark::State& state) {
    QuickStart::Settings quick;
    quick.start = true;
    quick.startDialog = false;
    quick.actions.push_back({2, "necromant-final"});
    quick.actions.push_back({3, "autofight"});
    for (auto _ : state) {
        AutoPlayedGame played(true, quick);
        played.engine.StepFrames(5, kFrame);
        engine::Handle<NecromantControler> necromant =
            played.engine.scene().FindFirstOfType<NecromantControler>();
        engine::Handle<PlayerControler> player = played.engine.scene().FindFirstOfType<PlayerControler>();
        if (!necromant || !player) {
            state.SkipWithError("no Necromant or player in the arena");
            return;
        }
        necromant->hp = necromant->maxHp = 1e6f;
        player->hp = player->maxHp = 1e6f;
        std::vector<NecroSkeletonController*> summons;
        summons.reserve(512);
        const auto alive = [&] {
            summons.clear();
            played.engine.scene().FindAllOfType(summons, true);
            return summons.size();
        };
        FrameTimes times(kFrames);
        for (int i = 0; i < kFrames && necromant && player; ++i) {
            const size_t before = alive();
            times.Time([&] { played.engine.Step(kFrame); }, false);
            if (alive() != before) times.CoverLast();
        }
        times.Report(state);
        state.counters["summons"] = necromant ? necromant->summoned() : -1;
    }
}
BENCHMARK(BM_AutoplayArenaFinalPhaseDrawn)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
