// SPDX-License-Identifier: GPL-3.0-or-later
// The player's controller and states on a real street.
#include "PlayerFixture.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Flags/Shield.h"
#include "Code/Ui/CanvasStaticJoystick.h"
#include "Code/Ui/InputManager.h"
#include "Code/Units/Player/Behaviour/PlayerStateDeath.h"
#include "Code/Units/Player/Behaviour/PlayerStateJump.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Data.h"
#include "Scene/SceneKit.h"
#include "engine/physics/Collider.h"

using namespace playertest;

namespace {

class Player : public PlayerFixture {
protected:
    void SetUp() override { InputManager::ResetAll(); }
    void TearDown() override { InputManager::ResetAll(); }
    void FramesClearing(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            InputManager::ClearFrameFlags();
        }
    }
};

TEST_F(Player, StandsOnTheStreetInItsIdleState) {
    BuildPlayerStreet();
    EXPECT_EQ(State(), "PlayerStateIdle");
    EXPECT_NEAR(Y(), 0, 0.05f);
}

TEST_F(Player, AJumpRisesAboutTwoAndAHalfUnitsAndLands) {
    BuildPlayerStreet();
    Tap(InputManager::jump);
    EXPECT_EQ(State(), "PlayerStateJump");
    float top = 0;
    // Two seconds hold the whole jump and the landing. The height is sampled after each frame,
    // because the top lies somewhere in the middle.
    for (int i = 0; i < 120; ++i) {
        FramesClearing(1);
        top = std::max(top, Y());
    }
    EXPECT_GT(top, 2.4f) << "reaches the lower roofs";
    EXPECT_LT(top, 3.0f);
    EXPECT_EQ(State(), "PlayerStateIdle");
}

TEST_F(Player, TheAirJumpNeedsTheBooster) {
    for (bool booster : {false, true}) {
        SCOPED_TRACE(booster);
        BuildPlayerStreet();
        // Raised after the street is built, so that the player of this pass hears it. Each pass
        // has a new player, and the first one goes without the booster.
        if (booster) EventBus::GetJumpBooster();
        Tap(InputManager::jump);
        FramesClearing(30); // near the top, falling soon
        FramesClearing(10);
        const float before = player->body->velocity().y;
        Tap(InputManager::jump);
        const float after = player->body->velocity().y;
        // Without a second jump, gravity can only lower the speed during that one frame. A gain of
        // more than 5 can therefore only be a new jump, and it must appear exactly when the
        // booster was given.
        EXPECT_EQ(after > before + 5, booster) << before << " -> " << after;
    }
}

// The air jump is a fresh jump from where it is pressed: while rising, at the top or while
// falling, it climbs a jump's height (2.65) above that point, never more, so the peak stays
// within two jumps' height and in the view.
TEST_F(Player, TheAirJumpClimbsOneJumpsHeightWhereverItIsPressed) {
    struct Press {
        const char* when;
        int framesAfterTakeOff;
    };
    for (const Press press :
         {Press{"while rising", 5}, Press{"at the top", 25}, Press{"while falling", 40}}) {
        SCOPED_TRACE(press.when);
        BuildPlayerStreet();
        EventBus::GetJumpBooster();
        const float ground = Y();
        Tap(InputManager::jump);
        FramesClearing(press.framesAfterTakeOff);
        Tap(InputManager::jump);
        const float pressedAt = Y() - ground;
        float peak = pressedAt;
        for (int i = 0; i < 90; ++i) {
            FramesClearing(1);
            peak = std::max(peak, Y() - ground);
        }
        EXPECT_NEAR(peak - pressedAt, 2.6f, 0.15f) << "pressed at " << pressedAt << ", peak " << peak;
        EXPECT_LT(peak, 2 * 2.65f + 0.1f);
    }
}

TEST_F(Player, TheSquatLastsWhileHeldAndATenthOfASecondMore) {
    BuildPlayerStreet();
    InputManager::Press(InputManager::sqaut);
    FramesClearing(1);
    EXPECT_EQ(State(), "PlayerStateSquat");
    EXPECT_TRUE(player->isSquated);
    FramesClearing(30);
    EXPECT_EQ(State(), "PlayerStateSquat");
    InputManager::Release(InputManager::sqaut);
    FramesClearing(1);
    // The tenth of a second is 6 frames. After the release 5 have run here and the squat still
    // holds; after 4 more it is 9, and the player stands.
    FramesClearing(4);
    EXPECT_EQ(State(), "PlayerStateSquat") << "standing up";
    FramesClearing(4);
    EXPECT_EQ(State(), "PlayerStateIdle");
    EXPECT_FALSE(player->isSquated);
}

// Pressed and let go in one frame (a tap, or many presses in a frame), the squat is a short
// duck: it does not wait for a release that has come already.
TEST_F(Player, ATappedSquatIsAShortDuck) {
    BuildPlayerStreet();
    Tap(InputManager::sqaut);
    EXPECT_EQ(State(), "PlayerStateSquat");
    FramesClearing(8);
    EXPECT_EQ(State(), "PlayerStateIdle");
    EXPECT_FALSE(player->isSquated);
}

TEST_F(Player, TheUltimateNeedsThreeCharges) {
    for (int charges : {2, 3}) {
        SCOPED_TRACE(charges);
        BuildPlayerStreet();
        game->ultyChargeCount = charges;
        Tap(InputManager::ulty);
        EXPECT_EQ(State() == "PlayerStateWaveAttack", charges >= 3);
        // Three charges are spent to zero, while two are left untouched by the refused attempt.
        EXPECT_EQ(game->ultyChargeCount, charges >= 3 ? 0 : charges);
    }
}

TEST_F(Player, BlowsKillThenTheOfferThenTheResurrectionWithOneHitPoint) {
    BuildPlayerStreet();
    EnemyBlows(3);
    FramesClearing(1);
    EXPECT_EQ(State(), "PlayerStateDeath");
    EXPECT_TRUE(game->isPause);
    EXPECT_FALSE(player->isAbsoluteDead) << "one resurrection was left";
    EXPECT_EQ(game->resurectionCount, 0);
    FramesClearing(80);
    EXPECT_FALSE(game->advertising->activeSelf());
    FramesClearing(20);
    EXPECT_TRUE(game->advertising->activeSelf()) << "1.5 s after the death";
    player->Resurrection();
    EXPECT_FALSE(game->advertising->activeSelf());
    FramesClearing(170);
    EXPECT_EQ(State(), "PlayerStateDeath") << "control comes back 3 s later";
    FramesClearing(20);
    EXPECT_EQ(State(), "PlayerStateIdle");
    EXPECT_FALSE(game->isPause);
    EXPECT_EQ(player->hp, 1);
}

TEST_F(Player, WithTheShieldUpABlowTakesAShieldPowerInstead) {
    BuildPlayerStreet();
    EventBus::GetPlayerShield(2);
    // Set by hand along with the two powers. Two blows then use up both powers, from 2 to 0, and
    // the player keeps all 3 points.
    Data::shield = true;
    Shield* shield = player->shield.Get();
    ASSERT_TRUE(shield);
    EXPECT_TRUE(shield->gameObject().activeSelf());
    auto* body = playerObject->GetComponent<engine::Collider>();
    Strike::Deliver(*body, 1, DeathType::fireBollet, true);
    Strike::Deliver(*body, 1, DeathType::fireBollet, true);
    EXPECT_EQ(player->hp, 3);
    EXPECT_EQ(shield->shieldPower, 0);
    // Called directly, so the shield's going down at zero power is checked without waiting for a
    // frame.
    shield->ShieldCheck();
    EXPECT_FALSE(Data::shield);
    EXPECT_FALSE(shield->gameObject().activeSelf());
}

TEST_F(Player, AFallIntoAPitIsAFinalDeathAndIsNotStartedTwice) {
    // Tiles are two wide, so three gaps in a row open a pit from 11 to 17, and the player is
    // dropped at its middle.
    BuildPlayerStreet({12, 14, 16});
    playerObject->SetPosition({14, 0.5f, 0});
    int deaths = 0;
    for (int i = 0; i < 180; ++i) {
        const bool before = player->inDeathState;
        FramesClearing(1);
        // Counts the changes from alive to dead over 3 s. One fall must give exactly one.
        deaths += !before && player->inDeathState;
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(player->isAbsoluteDead);
    EXPECT_TRUE(game->deadMenu->activeSelf());
}

TEST_F(Player, FastWalkingStartsPastTheLineAndStopsBelowTheOther) {
    BuildPlayerStreet();
    struct Step {
        float x;
        bool fast;
    };
    for (const Step& s :
         {Step{13.0f, false}, Step{13.6f, true}, Step{12.5f, true}, Step{11.9f, false}, Step{31.0f, false}}) {
        playerObject->SetPosition({s.x, 0.05f, 0});
        FramesClearing(1);
        EXPECT_EQ(player->isFastWalking, s.fast) << s.x;
        EXPECT_EQ(game->objectSpeedBooster, s.fast ? 1.0f : 0.0f) << s.x;
    }
}

// Behind the boss portal the street stands still for good: neither the fast walk nor an arch
// left after it sets the world going again, and the arch wakes no cyborg.
TEST_F(Player, BehindTheBossPortalNeitherTheFastWalkNorAnArchSetsTheStreetGoing) {
    engine::GameObject* arch = nullptr;
    BuildPlayerStreet({}, [&arch](engine::Scene& s) {
        arch = &s.CreateObject("ArchStreet");
        arch->SetTag("Arch");
        arch->SetPosition({20, 0, 0});
        SceneKit::Trigger(*arch, {1, 8}, {0, 4});
    });
    int wakes = 0;
    EventBus::enableCyborgs.Add([&wakes] { ++wakes; });
    EventBus::GetPortal(CameraEffect::Borders::Boss);
    for (float x : {13.6f, 11.9f, 13.6f, 20.0f, 22.0f}) {
        playerObject->SetPosition({x, 0.05f, 0});
        FramesClearing(2);
        EXPECT_EQ(game->objectSpeedBooster, 0.0f) << x;
        EXPECT_EQ(game->objectSpeed, 0.0f) << x;
    }
    EXPECT_EQ(wakes, 0);
}

// The feel: running free at the top speed, a jump made at the edge carries over six gap tiles
// (12 units), three times the pits the street lays there (PitClearing tests those from the wall).
TEST_F(Player, ARunningJumpClearsTheWidestPitAtTopSpeed) {
    CanvasStaticJoystick* stick = nullptr;
    const std::vector<float> gaps = {20, 22, 24, 26, 28, 30};
    BuildPlayerStreet(
        gaps,
        [&](engine::Scene& s) { stick = &s.CreateObject("Stick").AddComponent<CanvasStaticJoystick>(); }, 90);
    player->joystick = stick;
    playerObject->SetPosition({10, 0.05f, 0});
    game->objectSpeed = 7.4f;
    player->speed = game->objectSpeed + 1;
    stick->direction = {1, 0};
    engine::GameObject* firstGap = nullptr;
    engine::GameObject* lastGap = nullptr;
    for (engine::GameObject* o : engine.scene().roots()) {
        if (o->name() == "EmptyTile" && o->position().x == 20) firstGap = o;
        if (o->name() == "EmptyTile" && o->position().x == 30) lastGap = o;
    }
    ASSERT_TRUE(firstGap && lastGap);
    bool jumped = false;
    // Until the pit's far edge lies two units behind the player.
    for (int i = 0; i < 240 && !player->inDeathState && lastGap->position().x + 1 > X() - 2; ++i) {
        const float edge = firstGap->position().x - 1;
        if (!jumped && edge - X() < 0.6f) {
            InputManager::Press(InputManager::jump);
            jumped = true;
        } else if (jumped) {
            InputManager::Release(InputManager::jump);
        }
        FramesClearing(1);
    }
    EXPECT_TRUE(jumped);
    EXPECT_FALSE(player->inDeathState) << "the pit was cleared";
    EXPECT_NEAR(Y(), 0, 0.1f) << "back on the street";
}

} // namespace
