// SPDX-License-Identifier: GPL-3.0-or-later
// What a person sees of the run, on the real scene: the runner held right is never behind a
// control, the street ahead shows in time, the view keeps its height through a jump, and the
// arena opens with the runner clear of the stick and the Necromant in sight.
#include "game/World/RunFixture.h"

#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Utilits/EventBus.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/Screens/ControlPanel.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FollowCamera.h"

#include <iostream>

using namespace runtest;

namespace {

constexpr float kDesignWidth = 1920, kDesignHeight = 1080;

class RunView : public RunFixture {
protected:
    // Fails with the control's name and both rectangles when the runner's picture overlaps one.
    void ExpectClearOfTheControls(const char* where) {
        const Box runner = RunnerBox();
        for (const auto& [name, box] : Controls()) {
            if (!runner.Overlaps(box)) continue;
            ADD_FAILURE() << where << ": the runner (" << runner.min.x << "," << runner.min.y << " to "
                          << runner.max.x << "," << runner.max.y << ") is behind " << name << " ("
                          << box.min.x << "," << box.min.y << " to " << box.max.x << "," << box.max.y
                          << ") at x " << X() << ", y " << Y();
            ++overlaps;
        }
    }
    int overlaps = 0;
};

// The run's speeds: the first arch's, the street's end's (six arches laid), and the top speed the
// street is tuned for (difficulty 13, as `--arches 13` starts it).
class RunViewAtSpeed : public RunView, public ::testing::WithParamInterface<float> {};

INSTANTIATE_TEST_SUITE_P(Speeds, RunViewAtSpeed, ::testing::Values(5.0f, 6.2f, 7.4f));

// Held right the runner stands against the street's forward wall; it runs there from wherever
// the street carried it back, and jumps. At every speed of the run, and every frame of that,
// its picture lies clear of the stick, the buttons and their labels.
TEST_P(RunViewAtSpeed, TheRunnerHeldRightIsNeverBehindAControl) {
    StartAt(GetParam());
    const auto watch = [&](float seconds, const char* where) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !Dead() && overlaps <= 3; ++i) {
            Frame();
            ExpectClearOfTheControls(where);
        }
    };
    watch(4.0f, "held right");
    Jump();
    watch(1.0f, "jumping");
    // Held against the wall it stands in the left half of the view, the street ahead in sight.
    EXPECT_LT(RunnerBox().max.x, kDesignWidth / 2);
    std::cout << "[ speed " << GetParam() << " ] held right, the runner stands at design x "
              << (RunnerBox().min.x + RunnerBox().max.x) / 2 << " of 1920\n";
    // Carried back by the street (an obstacle not jumped does it), then running on.
    player->gameObject().SetPosition({6.0f, Y(), 0});
    watch(2.0f, "running in from the laser");
    EXPECT_FALSE(Dead());
    EXPECT_EQ(overlaps, 0);
}

// The street held right: a pit's near edge enters the view more than a second before the runner's
// front reaches it, at every speed of the run.
TEST_P(RunViewAtSpeed, APitComesIntoViewASecondBeforeTheRunnerHeldRightReachesIt) {
    StartAt(GetParam());
    Seconds(3); // against the wall, the start area's decor gone by
    const Pit pit = NextPit();
    ASSERT_FALSE(Dead()) << "fell into the pit before its far edge was laid";
    ASSERT_TRUE(pit.left && pit.right);
    int seen = -1, reached = -1;
    for (int frame = 0; frame < 600 && reached < 0; ++frame) {
        if (seen < 0 && pit.nearEdge() <= ViewRight()) seen = frame;
        if (pit.nearEdge() <= X() + kHalfBody) reached = frame;
        if (reached < 0) Frame();
    }
    ASSERT_GE(seen, 0);
    ASSERT_GE(reached, 0);
    const float lead = static_cast<float>(reached - seen) * kDt;
    EXPECT_GE(lead, 1.0f);
    std::cout << "[ speed " << GetParam() << " ] a pit is seen " << lead
              << " s before the runner held right reaches it\n";
}

// Over flat street the view does not follow a jump: the floor stays where it was on screen, above
// every control. Landing on a roof, the view rises after the runner.
TEST_F(RunView, TheViewKeepsItsHeightThroughAJumpAndRisesAfterALandingOnARoof) {
    StartAt(5.0f);
    Seconds(3);
    const float restY = camera->viewCentre().y;
    float top = 0;
    Jump();
    for (int i = 0; i < 60; ++i) {
        Frame();
        top = std::max(top, Y());
        EXPECT_NEAR(camera->viewCentre().y, restY, 0.01f)
            << "frame " << i << " of the jump, at height " << Y();
        const float floorLine = camera->WorldToDesignPoint({X(), 0, 0}).y;
        EXPECT_LT(floorLine, ControlPanel::kBandTop);
        for (const auto& [name, box] : Controls()) {
            if (name != "PauseButton") {
                EXPECT_GE(box.min.y, ControlPanel::kBandTop) << name << " lies in the controls' band";
            }
        }
    }
    EXPECT_GT(top, 2.4f) << "the runner jumped";
    EXPECT_NEAR(Y(), 0, 0.05f) << "and landed";

    // A long house drifts in so that its lower roof is under the runner as the jump comes down.
    engine::GameObject* house = game->InjectPool(game->longHouse);
    ASSERT_TRUE(house);
    const float worldSpeed = game->objectSpeed + game->objectSpeedBooster;
    constexpr float kDown = 0.556f; // seconds from the jump until it comes down through 2.4
    house->SetPosition({X() - 0.9f + worldSpeed * kDown, 0, house->position().z});
    Jump();
    int onRoof = -1;
    for (int i = 0; i < 90; ++i) {
        Frame();
        if (onRoof < 0 && std::fabs(Y() - 2.4f) < 0.06f && player->state &&
            player->state->TypeName() != "PlayerStateJump")
            onRoof = i;
        if (onRoof < 0) {
            EXPECT_NEAR(camera->viewCentre().y, restY, 0.01f) << "frame " << i << " of the jump";
        }
        if (onRoof >= 0 && i >= onRoof + 36) break;
    }
    ASSERT_GE(onRoof, 0) << "the runner landed on the roof";
    EXPECT_NEAR(Y(), 2.4f, 0.06f);
    EXPECT_GT(camera->viewCentre().y, restY + 0.5f) << "the view rose after the landing";
}

// Out of the shop's view the camera follows the run's point again, at the street's lens, so the
// view keeps its height through the jumps of the run that follows.
TEST_F(RunView, LeavingTheShopTheCameraFollowsTheRunsPointAgain) {
    engine::FollowCamera* follow = game->virtualCamera.Get();
    ASSERT_TRUE(follow);
    const engine::GameObject* runPoint = follow->follow.Get();
    const float runLens = follow->lensOrthoSize;
    menus->StartShop();
    Frames(2);
    EXPECT_NE(follow->follow.Get(), runPoint);
    menus->StopShop();
    Frames(2);
    EXPECT_EQ(follow->follow.Get(), runPoint);
    EXPECT_NE(follow->follow.Get(), &player->gameObject()) << "the point that keeps the view's height";
    EXPECT_FLOAT_EQ(follow->lensOrthoSize, runLens);
    EXPECT_FLOAT_EQ(camera->orthographicSize, runLens);
}

// Through the boss portal: once the arena's region is in place the Necromant is in the view, and
// walking the floor from wall to wall the runner is never behind a control.
TEST_F(RunView, TheArenaOpensWithTheNecromantInViewAndTheRunnerClearOfTheControls) {
    game->startGameDialog = nullptr;
    menus->StartRun();
    Frames(1);
    // As the portal's passage leaves the player (the `arena` scenario action).
    EventBus::GetPortal(CameraEffect::Borders::Boss);
    player->isAbsoluteDead = true;
    player->gameObject().SetPosition({ArenaTuning::kPlayerArrives.x, ArenaTuning::kPlayerArrives.y, 0});
    if (engine::Rigidbody* b = player->body.Get()) b->SetVelocity({0, 0});
    Seconds(4.5f); // the region switches 4 s after the portal, behind the fade

    NecromantControler* necromant = engine.scene().FindFirstOfType<NecromantControler>();
    ASSERT_TRUE(necromant);
    const engine::SpriteRenderer* picture =
        necromant->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite);
    const glm::vec3 at = picture->gameObject().position();
    const glm::vec2 size = picture->sprite->worldSize();
    const glm::vec2 low{at.x - picture->sprite->pivot().x * size.x,
                        at.y - picture->sprite->pivot().y * size.y};
    const Box seen = ToDesign(low, low + size);
    EXPECT_GE(seen.min.x, 0);
    EXPECT_LE(seen.max.x, kDesignWidth) << "the Necromant stands inside the view";
    EXPECT_GE(seen.min.y, 0);
    EXPECT_LE(seen.max.y, kDesignHeight);

    ExpectClearOfTheControls("arriving");
    Stick({1, 0});
    for (int i = 0; i < 240; ++i) {
        Frame();
        ExpectClearOfTheControls("walking right");
    }
    Stick({-1, 0});
    for (int i = 0; i < 180; ++i) {
        Frame();
        ExpectClearOfTheControls("walking back");
    }
    EXPECT_EQ(overlaps, 0);
}

} // namespace
