// SPDX-License-Identifier: GPL-3.0-or-later
// The point the run's camera follows: the player's x, and the height of the ground it stood on
// last, unless it strays past a margin.
#include "game/Player/PlayerFixture.h"

#include "Code/Camera/CameraFollowPoint.h"
#include "Code/Ui/InputManager.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

using namespace playertest;

namespace {

class FollowPoint : public PlayerFixture {
protected:
    void SetUp() override { InputManager::ResetAll(); }
    void TearDown() override { InputManager::ResetAll(); }
    // The real player on a street of tiles with a gap at x 20, and the point that follows it.
    void Build() {
        BuildPlayerStreet({20}, [this](engine::Scene& s) {
            engine::GameObject& o = s.CreateObject("Camera Follow Point");
            point = &o.AddComponent<CameraFollowPoint>();
            point->player = playerObject->GetComponent<PlayerControler>();
        });
    }
    void Step() {
        Frames(1);
        InputManager::ClearFrameFlags();
    }
    float Shown() const { return point->gameObject().position().y; }
    CameraFollowPoint* point = nullptr;
};

TEST_F(FollowPoint, AJumpOverFlatGroundLeavesTheHeightAtTheGround) {
    Build();
    const float ground = Y();
    EXPECT_NEAR(Shown(), ground, 0.01f);
    InputManager::Press(InputManager::jump);
    Step();
    InputManager::Release(InputManager::jump);
    float top = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        top = std::max(top, Y());
        EXPECT_NEAR(Shown(), ground, 0.01f) << "at height " << Y();
        EXPECT_NEAR(point->gameObject().position().x, X(), 1e-4f);
    }
    EXPECT_GT(top, 2.4f);
}

TEST_F(FollowPoint, AFlightPastTheMarginIsFollowedAtOnce) {
    Build();
    // Held up in the air as the dragon's flight holds it.
    if (engine::Rigidbody* b = player->body.Get()) b->SetGravityScale(0);
    playerObject->SetPosition({X(), 6.0f, 0});
    Step();
    EXPECT_NEAR(Shown(), 6.0f - point->marginAbove, 0.01f);
    EXPECT_NEAR(point->restHeight(), 6.0f - point->marginAbove, 0.01f);
}

TEST_F(FollowPoint, AFallPastTheMarginIsFollowedAtOnce) {
    Build();
    playerObject->SetPosition({20.0f, 0.05f, 0}); // over the gap
    for (int i = 0; i < 60 && Y() > -3; ++i)
        Step();
    ASSERT_LT(Y(), -2.0f);
    EXPECT_NEAR(Shown(), Y() + point->marginBelow, 0.01f);
}

} // namespace
