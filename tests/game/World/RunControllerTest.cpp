// SPDX-License-Identifier: GPL-3.0-or-later
// The run controller: pause key, heads-up display, speed and difficulty, portals, the laser.
#include "StreetFixture.h"

#include "Code/ScripteblObject/Dialog.h"
#include "Code/Ui/InputManager.h"
#include "Code/Utilits/EventBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace streettest;

namespace {

class RunController : public StreetFixture {
protected:
    // The key state is static and outlives a test. It is cleared before and after, so a key left
    // down can neither reach this test nor leak into the next.
    void SetUp() override { InputManager::ResetAll(); }
    void TearDown() override { InputManager::ResetAll(); }
};

TEST_F(RunController, ThePauseKeyTogglesTheMenuAndLeavesThePauseOn) {
    engine::GameObject* menuPanel = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game& g) {
        menuPanel = &s.CreateObject("GameMenu");
        menuPanel->SetActive(false);
        g.menu = menuPanel;
    });
    // The street starts paused, so the pause is lifted by hand; otherwise the checks below could
    // not tell whether the key had set it.
    game->isPause = false;
    // The control panel clears the keys' one-frame flags at each frame's end; here the test does.
    const auto frame = [this] {
        Frames(1);
        InputManager::ClearFrameFlags();
    };
    // Before a run has started (the main menu, the tutorial) the key has no menu to open: its
    // Continue used to set going a run that was never started.
    InputManager::Press(InputManager::pause);
    frame();
    InputManager::Release(InputManager::pause);
    frame();
    EXPECT_FALSE(menuPanel->activeSelf());
    EXPECT_FALSE(game->isPause);
    game->isGameStarted = true;
    // Three presses open, close and open the menu. The pause stays on even after the closing
    // press, so the key alone does not set the run going again.
    for (bool shown : {true, false, true}) {
        InputManager::Press(InputManager::pause);
        frame();
        // The release gets a frame of its own, so that the next Press counts as a new one.
        InputManager::Release(InputManager::pause);
        frame();
        EXPECT_EQ(menuPanel->activeSelf(), shown);
        EXPECT_TRUE(game->isPause);
    }
}

TEST_F(RunController, TheHudShowsTheCountersAndDimsWhatCannotBeUsed) {
    engine::ui::Text* coins = nullptr;
    engine::ui::Text* charges = nullptr;
    engine::ui::Image* dron = nullptr;
    engine::ui::Image* ulty = nullptr;
    engine::ui::Slider* bar = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game& g) {
        engine::GameObject& canvas = s.CreateObject("Hud");
        canvas.AddComponent<engine::ui::Canvas>();
        // Each element hangs under the canvas and gets its rectangle before its widget is added.
        const auto element = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& o = s.CreateObject(name, &canvas);
            o.AddComponent<engine::ui::RectTransform>();
            return o;
        };
        coins = &element("Coins").AddComponent<engine::ui::Text>();
        charges = &element("Charges").AddComponent<engine::ui::Text>();
        dron = &element("Dron").AddComponent<engine::ui::Image>();
        ulty = &element("Ulty").AddComponent<engine::ui::Image>();
        bar = &element("Bar").AddComponent<engine::ui::Slider>();
        // Covers the charge counts the cases put on the bar, the highest of which fills it.
        bar->SetRange(0, 5);
        g.coinCountText = coins;
        g.dronChargeCountText = charges;
        g.dronImage = dron;
        g.ultyImage = ulty;
        g.ultySlider = bar;
    });
    struct Case {
        int coins, dronCharges, ultyCharges;
        const char* coinText;
        const char* chargeText;
        float dronAlpha, ultyAlpha;
    };
    // The rows sit on both sides of each limit. The drone image is dim at 0 charges and full from
    // 1; the other image is dim at 2 charges and full from 3.
    const Case cases[] = {{100, 0, 2, "x100", "x0", 0.6f, 0.6f},
                          {7, 1, 3, "x7", "x1", 1.0f, 1.0f},
                          {0, 12, 5, "x0", "x12", 1.0f, 1.0f}};
    for (const Case& c : cases) {
        Data::coins = c.coins;
        game->dronChargeCount = c.dronCharges;
        game->ultyChargeCount = c.ultyCharges;
        // The display is refreshed by the game's own frame, so values set from outside show only
        // after one has run.
        Frames(1);
        EXPECT_EQ(coins->text(), c.coinText);
        EXPECT_EQ(charges->text(), c.chargeText);
        EXPECT_FLOAT_EQ(dron->color.w, c.dronAlpha);
        EXPECT_FLOAT_EQ(ulty->color.w, c.ultyAlpha);
        EXPECT_FLOAT_EQ(bar->value(), static_cast<float>(c.ultyCharges));
    }
}

// The first call takes the speed from 0 to 5 and each later one adds 0.2. After 22 calls in all,
// that is 5 + 21 * 0.2 = 9.2. The speed keeps growing, while the difficulty starts at 2 and stops
// at 13.
TEST_F(RunController, EachArchSpeedsTheRunUpAndRaisesTheDifficultyToThirteen) {
    BuildStreet(0);
    ASSERT_EQ(game->objectSpeed, 0);
    game->NextLvL();
    EXPECT_FLOAT_EQ(game->objectSpeed, 5);
    EXPECT_EQ(game->monsterMultiplaer, 2);
    game->NextLvL();
    EXPECT_FLOAT_EQ(game->objectSpeed, 5.2f);
    for (int i = 0; i < 20; ++i)
        game->NextLvL();
    EXPECT_EQ(game->monsterMultiplaer, 13);
    // The speed is built from many small float additions whose rounding adds up, so it is compared
    // within a margin.
    EXPECT_NEAR(game->objectSpeed, 5 + 21 * 0.2f, 1e-3f);
}

TEST_F(RunController, TheBossLevelComesWithTheSixthArchLaid) {
    for (int arches : {5, 6}) {
        BuildStreet(0);
        // The count is set by hand in place of laying arches. NextLvL reads it as it stands, so it
        // must already include the newest arch: 5 leaves the boss level off and 6 turns it on.
        game->arcTimer = arches;
        game->NextLvL();
        EXPECT_EQ(game->bossLvL, arches >= 6) << arches;
    }
}

TEST_F(RunController, APortalStopsTheWorldForGood) {
    BuildStreet(0);
    game->NextLvL();
    game->objectSpeedBooster = 1;
    // Sent over the static bus and not called on the game, so this also shows that the game is
    // listening.
    EventBus::GetPortal(CameraEffect::Borders::Boss);
    EXPECT_EQ(game->objectSpeed, 0);
    EXPECT_EQ(game->objectSpeedBooster, 0);
    game->NextLvL();
    // Only the first call of a run gives the starting speed of 5. After the portal, a further arch
    // adds its plain 0.2 to zero, so the run does not start afresh.
    EXPECT_FLOAT_EQ(game->objectSpeed, 0.2f);
}

TEST_F(RunController, TheLaserComesInFromTheLeftUntilFourAndStays) {
    struct Case {
        float from;
        int frames;
        float expected;
    };
    // One unit a second of frame time, until it stands at 4 or more.
    const Case cases[] = {{2.0f, 60, 3.0f}, {2.0f, 240, 4.0f}, {4.0f, 60, 4.0f}, {6.0f, 60, 6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        engine::GameObject* laser = nullptr;
        BuildStreet(0, {}, [&](engine::Scene& s, Game& g) {
            laser = &s.CreateObject("Laser");
            laser->SetLocalPosition({c.from, 3, 0});
            g.laser = laser;
        });
        game->SetLaserOnPosition();
        Frames(c.frames);
        EXPECT_NEAR(laser->position().x, c.expected, 0.02f);
        // The stop is checked once a frame, so the laser may pass 4 by one frame's travel, a
        // sixtieth of a unit. One that began further right may not move at all.
        EXPECT_LE(laser->position().x, std::max(c.from, 4.0f + 1.0f / 60.0f));
    }
}

TEST_F(RunController, TheFirstArchBringsTheLaserInOnce) {
    engine::GameObject* laser = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game& g) {
        laser = &s.CreateObject("Laser");
        laser->SetLocalPosition({0, 3, 0});
        g.laser = laser;
    });
    game->NextLvL();
    // The second arch must not start another routine: two running side by side would bring the
    // laser to 2 in these 60 frames.
    game->NextLvL();
    Frames(60);
    EXPECT_NEAR(laser->position().x, 1.0f, 0.02f) << "one routine, one unit a second";
}

TEST_F(RunController, StartingARunShowsTheOpeningDialogThenTheRunGoes) {
    BuildStreet(0);
    game->startGameDialog = std::make_shared<Dialog>();
    game->StartGame();
    EXPECT_TRUE(game->isGameStarted);
    EXPECT_TRUE(SceneService<TextService>::Get(false)->isShowing());
    EXPECT_TRUE(game->isPause) << "the dialog holds the run";
    // One frame is enough for this default dialog to end, and the pause it held is lifted in the
    // same frame.
    Frames(1);
    EXPECT_FALSE(SceneService<TextService>::Get(false)->isShowing());
    EXPECT_FALSE(game->isPause);
}

TEST_F(RunController, TheShopViewSwapsTheDecorAndTheCamerasTarget) {
    engine::GameObject* decor = nullptr;
    engine::GameObject* shopScenery = nullptr;
    engine::GameObject* shopView = nullptr;
    engine::GameObject* shopPanel = nullptr;
    engine::FollowCamera* follow = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game& g) {
        decor = &s.CreateObject("Fence");
        shopScenery = &s.CreateObject("Shop");
        shopScenery->SetActive(false);
        shopView = &s.CreateObject("ShopView");
        shopPanel = &s.CreateObject("ShopPanel");
        shopPanel->SetActive(false);
        follow = &s.CreateObject("Virtual Camera").AddComponent<engine::FollowCamera>();
        g.startDecor = {decor};
        g.shop = shopScenery;
        g.shopViewObj = shopView;
        g.virtualCamera = follow;
    });
    // Two different objects are called shop: the menu's is the panel on the screen, the game's is
    // the scenery on the street. Both have to be set for the switch to be seen in full.
    menu->shop = shopPanel;
    // Shoping reads this flag and does not flip it, so the flag has to be set before each call.
    game->isShop = true;
    game->Shoping();
    EXPECT_FALSE(decor->activeSelf());
    EXPECT_TRUE(shopScenery->activeSelf());
    EXPECT_TRUE(shopPanel->activeSelf());
    EXPECT_EQ(follow->follow.Get(), shopView);
    EXPECT_FLOAT_EQ(follow->lensOrthoSize, 3);
    game->isShop = false;
    game->Shoping();
    EXPECT_TRUE(decor->activeSelf());
    EXPECT_FALSE(shopScenery->activeSelf());
    // Leaving widens the view from 3 back to 4.85, so the shop's closer view does not carry over
    // into the run.
    EXPECT_FLOAT_EQ(follow->lensOrthoSize, 4.85f);
}

// The expected masks are built from layer names through the engine's own table, so the test holds
// even if the layers are renumbered. The player's ground differs from the general ground by
// Platform alone.
TEST_F(RunController, RegistrationBuildsTheMasksOfTheLayersTheyName) {
    BuildStreet(0);
    const engine::LayerTable& layers = engine.layers();
    EXPECT_EQ(game->layerMaskGround, layers.GetMask({"Ground", "Roof1", "Roof2"}));
    EXPECT_EQ(game->layerMaskPlayerGround, layers.GetMask({"Ground", "Roof1", "Roof2", "Platform"}));
    EXPECT_EQ(game->layerMaskEnemy, layers.GetMask({"Enemy", "Cyborg"}));
    EXPECT_EQ(game->layerMaskBoolet, layers.GetMask({"Boolet"}));
    EXPECT_EQ(game->layerMaskPlayer, layers.GetMask({"Player"}));
    EXPECT_EQ(game->layerMaskItems, layers.GetMask({"Items"}));
    EXPECT_EQ(game->ultyChargeCount, 0);
    EXPECT_EQ(game->resurectionCount, 1);
}

} // namespace
