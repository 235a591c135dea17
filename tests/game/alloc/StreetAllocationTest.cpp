// SPDX-License-Identifier: GPL-3.0-or-later
// Its own program: it replaces the global allocator to count allocations,
// which must not leak into the other tests.
#include "Autoplay/AutoPlaySession.h"
#include "Autoplay/QuickStart.h"
#include "Code/Abstractions/Strike.h"
#include "Code/Ui/CanvasStaticJoystick.h"
#include "Code/Ui/FrameRateCounter.h"
#include "Code/Ui/GeneralSettings.h"
#include "Code/Ui/InputManager.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "Code/World/Game.h"
#include "Scene/GameScene.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "support/CountingAllocator.h"

using testing_support::g_allocations;
using testing_support::g_counting;

namespace {

// The real game scene, with sound as a headless run has it (the laser's hum, the music, the
// ambience, skull breaths), after its first frame.
void LoadGame(engine::Engine& e, uint64_t seed) {
    e.SetService(std::make_shared<engine::PreferenceStore>());
    e.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
    e.random().Seed(seed);
    engine::AudioSystemOptions sound;
    sound.output = engine::AudioOutputKind::Null;
    sound.rendering = engine::SampleRendering::Never;
    e.AddSystem<engine::AudioSystem>(sound).LoadBanks(std::string(LL_TEST_ASSET_DIR) + "/Sounds");
    GameScene::Register(e);
    e.LoadSceneNow(0);
    e.StepFrames(1, 1.0 / 60.0);
}

// The running street at top speed, with its sound: once the pools are filled and the start area has
// joined them, a frame of scrolling, recycling and generating allocates nothing.
TEST(StreetSteadyPlay, AllocatesNothing) {
    engine::LogCapture quiet;
    engine::Engine e;
    LoadGame(e, 11);
    Game& game = *SceneService<Game>::Get(false);
    // The street alone: a player passing its arches would bring the boss level early.
    if (engine::GameObject* player = e.scene().Find("Player")) player->SetActive(false);
    game.isPause = false;
    for (int i = 0; i < 13; ++i)
        game.NextLvL();
    // Long enough for the authored start street to scroll off and every pool to reach its size.
    e.StepFrames(60 * 90, 1.0 / 60.0);
    const float stepsBefore = game.gameTimer;
    const int archesBefore = game.arcTimer;

    g_allocations = 0;
    g_counting = true;
    e.StepFrames(600, 1.0 / 60.0);
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);
    EXPECT_TRUE(game.gameTimer != stepsBefore || game.arcTimer != archesBefore)
        << "the street was laid meanwhile";
}

// The player running right and hopping over what comes, as a person would, with its drone:
// once warmed up, running, jumping, landing and collecting allocate nothing either.
//
// Such a simple player meets a pit or a fire sooner or later on most streets, and a dead player
// stops the world it is meant to exercise; so the test plays the first of several seeded streets
// it gets through, whatever the street's pieces and draws become.
bool PlayedASteadyStreet(uint64_t seed, int& allocations) {
    engine::LogCapture quiet;
    engine::Engine e;
    LoadGame(e, seed);
    Game& game = *SceneService<Game>::Get(false);
    PlayerControler& player = *e.scene().FindFirstOfType<PlayerControler>();
    // The hops are timed to the street from the start, without the opening dialog's stop.
    game.startGameDialog.reset();
    game.StartGame();
    player.SpeedUp();
    // The street's enemies strike a player who only hops; it must outlast them to keep running.
    player.hp = player.maxHp = 1e6f;
    int frame = 0;
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            if (CanvasStaticJoystick* stick = player.joystick.Get()) stick->direction = {1, 0};
            if (frame % 45 == 0) InputManager::Press(InputManager::jump);
            if (frame % 45 == 1) InputManager::Release(InputManager::jump);
            e.StepFrames(1, 1.0 / 60.0);
            InputManager::ClearFrameFlags();
        }
    };
    play(60 * 25);
    if (player.inDeathState) return false;
    const int jumpsBefore = frame;
    g_allocations = 0;
    g_counting = true;
    play(600);
    g_counting = false;
    if (player.inDeathState || frame <= jumpsBefore) return false;
    allocations = static_cast<int>(g_allocations);
    return true;
}

TEST(StreetSteadyPlay, APlayerRunningAndJumpingAllocatesNothing) {
    int allocations = -1;
    uint64_t seed = 1;
    while (seed <= 24 && !PlayedASteadyStreet(seed, allocations))
        ++seed;
    ASSERT_LE(seed, 24u) << "no street of the first 24 seeds lets a hopping player through";
    EXPECT_EQ(allocations, 0) << "seed " << seed;
}

// The built-in player on the street, from the main menu's Start on, as `--autoplay` plays it:
// once the run is warmed up, its looking (queries into the world's buffers) and its keys and
// stick (events in the input system's kept queue) allocate nothing over 2,000 frames. The
// enemies' blows would bring the resurrection offer and its advertisement, and a fall reloads
// the scene; neither is steady play: the player outlasts the blows, and the test plays the first
// seeded street on which the built-in player runs through the counted frames without a fall.
bool AutoPlayedASteadyStreet(uint64_t seed, int& allocations) {
    // Not captured: a captured line is a copy the test makes, and blows on enemies are logged.
    engine::Log::SetStdoutEnabled(false);
    AutoPlaySession::PlayFromCommandLine(false);
    engine::Engine e;
    e.AddSystem<engine::InputSystem>();
    e.AddSystem<engine::ui::UiSystem>(e);
    LoadGame(e, seed);
    // Handles read empty once a reload has taken the scene's player and run away.
    const engine::Handle<PlayerControler> player = e.scene().FindFirstOfType<PlayerControler>();
    const engine::Handle<Game> game = SceneService<Game>::Get(false);
    player->hp = player->maxHp = 1e6f;
    // Running, past the run's first arch (which brings the laser in), in the same scene.
    const auto alive = [&] { return player && game && !player->inDeathState && game->objectSpeed > 0; };
    for (int i = 0; i < 60 * 60 && !alive(); ++i)
        e.StepFrames(1, 1.0 / 60.0);
    // Warmed up: the start street gone and joined to the pools, the pools at their sizes.
    e.StepFrames(60 * 60, 1.0 / 60.0);
    bool steady = alive();
    if (steady) {
        g_allocations = 0;
        g_counting = true;
        for (int i = 0; i < 2000 && steady; ++i) {
            e.StepFrames(1, 1.0 / 60.0);
            steady = alive();
        }
        g_counting = false;
        allocations = static_cast<int>(g_allocations);
    }
    AutoPlaySession::ResetForTests();
    engine::Log::SetStdoutEnabled(true);
    return steady;
}

TEST(StreetSteadyPlay, TheBuiltInPlayerAllocatesNothing) {
    int allocations = -1;
    uint64_t seed = 1;
    while (seed <= 24 && !AutoPlayedASteadyStreet(seed, allocations))
        ++seed;
    ASSERT_LE(seed, 24u) << "the built-in player lives through 2,000 frames on none of the first 24 streets";
    EXPECT_EQ(allocations, 0) << "seed " << seed;
}

// Blows on the player in a run, as the heads-up display shows them: each tints the sprite,
// jolts the camera, sounds and takes a heart off, and the revival after a resurrection puts one
// back. None of it allocates: the hearts' pictures are all there from the start, and the jolt
// runs in its component's frames, not in a routine.
TEST(StreetSteadyPlay, BlowsOnThePlayerAndItsHeartsAllocateNothing) {
    engine::LogCapture quiet;
    engine::Engine e;
    e.AddSystem<engine::ui::UiSystem>(e);
    LoadGame(e, 3);
    Game& game = *SceneService<Game>::Get(false);
    PlayerControler& player = *e.scene().FindFirstOfType<PlayerControler>();
    game.startGameDialog.reset();
    game.StartGame();
    e.StepFrames(120, 1.0 / 60.0);
    ASSERT_EQ(player.hp, 3);
    const auto blow = [&] {
        if (auto* body = player.GetComponent<engine::Collider>())
            Strike::Deliver(*body, 1, DeathType::fireBollet, true);
        e.StepFrames(70, 1.0 / 60.0); // past the hurt window the blow opens
    };
    quiet.Clear();
    g_allocations = 0;
    g_counting = true;
    blow();
    blow();
    g_counting = false;
    EXPECT_EQ(player.hp, 1);
    EXPECT_FALSE(player.inDeathState);
    EXPECT_EQ(g_allocations, 0);
}

// The options' frame-rate counter, drawn on the main menu while the frame rate keeps changing:
// once each digit has been shown in its place, a new number only switches which labels are on,
// and drawing it makes no text again and allocates nothing.
TEST(StreetSteadyPlay, TheFrameRateCounterAllocatesNothingAsItsNumberChanges) {
    engine::LogCapture quiet;
    engine::Engine e;
    // No input system: the main menu left alone this long would start the attract demo.
    e.AddSystem<engine::RenderSystem>();
    e.AddSystem<engine::ui::UiSystem>(e);
    LoadGame(e, 9);
    GeneralSettings& general = *SceneService<GeneralSettings>::Get(false);
    general.SetFrameRateShown(1);
    const FrameRateCounter& counter = *general.frameRate->GetComponentInChildren<FrameRateCounter>();
    // Each rate for more than two measures, so the last measure is of that rate alone.
    const auto play = [&](int rate) { e.StepFrames(rate * 12 / 10 + 1, 1.0 / rate); };
    for (int rate = 20; rate <= 130; ++rate)
        play(rate);
    quiet.Clear();
    g_allocations = 0;
    g_counting = true;
    for (int rate = 120; rate >= 25; rate -= 7)
        play(rate);
    g_counting = false;
    EXPECT_EQ(counter.shown(), 29);
    EXPECT_EQ(g_allocations, 0);
}

// A succub's whole round, with its cues: drawn, idle, a sweep, a turn, an attack that lights
// the floor, a death and its return to the pool. Once every succub of the pool has played a
// round (each copy sets up its animator and its cues the first time), the next allocates nothing.
TEST(StreetSteadyPlay, ASuccubsRoundAllocatesNothing) {
    engine::LogCapture quiet;
    engine::Engine e;
    LoadGame(e, 5);
    Game& game = *SceneService<Game>::Get(false);
    game.StartGame();
    const auto round = [&] {
        engine::GameObject* drawn = game.InjectPool(game.succubs);
        if (!drawn) return false;
        e.StepFrames(600, 1.0 / 60.0);
        drawn->GetComponent<SuccubControler>()->Hit(1, DeathType::dron);
        e.StepFrames(90, 1.0 / 60.0);
        return !drawn->activeSelf();
    };
    for (size_t i = 0; i < game.succubs->pool.size() + 1; ++i)
        ASSERT_TRUE(round());
    // The captured log keeps its room; its lines are the test's, not the game's.
    quiet.Clear();
    g_allocations = 0;
    g_counting = true;
    const bool back = round();
    g_counting = false;
    EXPECT_TRUE(back) << "the succub went back to its pool";
    EXPECT_EQ(g_allocations, 0);
}

// The boss fight's final phase, played by the boss fighter through the keys and the stick: the
// Necromant runs to its consoles, summons, jumps back and stands dazed, the skeletons run their
// waypoints and the floor burns. Both sides are made unbreakable, so the cycle goes on. Once a
// first cycle has warmed the pools and the summons' pictures up, a frame allocates nothing but
// for the summons themselves: each is made fresh from its template, which allocates on the frame
// it is made and its first frames of life.
TEST(ArenaSteadyFight, AFinalPhaseFrameAllocatesNothingButTheSummons) {
    engine::Log::SetStdoutEnabled(false);
    QuickStart::Settings& quick = QuickStart::settings();
    quick = {};
    quick.start = true;
    quick.startDialog = false;
    quick.actions.push_back({2, "necromant-final"});
    quick.actions.push_back({3, "autofight"});
    engine::Engine e;
    e.AddSystem<engine::InputSystem>();
    // The fight waits on its clips: the animators run.
    e.AddSystem<engine::AnimationSystem>();
    e.AddSystem<engine::ui::UiSystem>(e);
    LoadGame(e, 3);
    e.StepFrames(5, 1.0 / 60.0);
    const engine::Handle<NecromantControler> necromant = e.scene().FindFirstOfType<NecromantControler>();
    const engine::Handle<PlayerControler> player = e.scene().FindFirstOfType<PlayerControler>();
    ASSERT_TRUE(necromant && player);
    necromant->hp = necromant->maxHp = 1e6f;
    player->hp = player->maxHp = 1e6f;
    for (int i = 0; i < 60 * 120 && necromant->summoned() < 6; ++i)
        e.StepFrames(1, 1.0 / 60.0);
    ASSERT_GE(necromant->summoned(), 6) << "two summoning cycles within two minutes";

    // The frame a summon is made or destroyed, and the next two.
    constexpr int kSummonsFrames = 3;
    std::vector<NecroSkeletonController*> summons;
    summons.reserve(256);
    const auto alive = [&] {
        summons.clear();
        e.scene().FindAllOfType(summons, true);
        return summons.size();
    };
    // The last warm-up frame made a summon.
    int counted = 0, summonFrames = 0, sinceSummon = 1;
    long allocations = 0;
    for (int i = 0; i < 2000 && necromant && player; ++i) {
        const size_t before = alive();
        g_allocations = 0;
        g_counting = true;
        e.StepFrames(1, 1.0 / 60.0);
        g_counting = false;
        if (alive() != before) sinceSummon = 0;
        if (sinceSummon < kSummonsFrames) {
            ++sinceSummon;
            ++summonFrames;
            continue;
        }
        ++counted;
        allocations += static_cast<long>(g_allocations);
    }
    quick = {};
    engine::Log::SetStdoutEnabled(true);
    ASSERT_TRUE(necromant && player) << "the fight went on in the same scene";
    EXPECT_GT(summonFrames, 0) << "the counted frames saw summons";
    EXPECT_GT(counted, 1800);
    EXPECT_EQ(allocations, 0) << "over " << counted << " frames without a summon";
}

} // namespace
