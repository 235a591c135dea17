// SPDX-License-Identifier: GPL-3.0-or-later
// Every pit the street lays can be jumped from wherever the runner stands, at every speed of the
// run: the real scene, its generator's pits, its walls and the player's own jump.
#include "game/World/RunFixture.h"

#include "Scene/Street/StreetTuning.h"

#include <iostream>
#include <tuple>

using namespace runtest;

namespace {

enum class Stand {
    // The stick held right: against the forward wall, carried at the world's speed only.
    AgainstTheWall,
    // The stick held right, running in from where the street carried it back.
    RunningIn,
    // The stick let go left of the fast-walk line: the slowest way over a pit, the street's own speed.
    StandingStill,
};
enum class Moment {
    // Early: the wall and the run-in with the edge a body's width ahead of the runner's front;
    // standing, with the front at the edge.
    Earliest,
    // The last frame a jump still lifts: the whole body just past the edge.
    Last,
};

const char* Name(Stand s) {
    switch (s) {
    case Stand::AgainstTheWall:
        return "against the wall";
    case Stand::RunningIn:
        return "running in";
    case Stand::StandingStill:
        return "standing still";
    }
    return "";
}

// Printed by name in the tests' list.
void PrintTo(Stand s, std::ostream* os) {
    *os << Name(s);
}
void PrintTo(Moment m, std::ostream* os) {
    *os << (m == Moment::Earliest ? "earliest" : "last");
}

using Case = std::tuple<float, Stand, Moment>;

class PitClearing : public RunFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(PitClearing, TheJumpLandsBeyondThePit) {
    const auto [speed, stand, moment] = GetParam();
    StartAt(speed);
    Seconds(3); // against the wall, the start area's decor gone by
    const Pit pit = NextPit();
    ASSERT_FALSE(Dead()) << "fell into the pit before its far edge was laid";
    ASSERT_TRUE(pit.left && pit.right);
    const float gap = pit.farEdge() - pit.nearEdge();
    EXPECT_GE(gap, 2 * StreetTuning::kTileWidth - 0.01f) << "a real pit, two gap tiles at least";

    // Where the runner stands when the pit comes: placed as the street would have carried it.
    while (pit.nearEdge() > 17.0f)
        Frame();
    if (stand == Stand::RunningIn) player->gameObject().SetPosition({6.0f, Y(), 0});
    if (stand == Stand::StandingStill) {
        Stick({0, 0});
        player->gameObject().SetPosition({10.0f, Y(), 0});
    }
    const float lead = stand == Stand::StandingStill ? 0.0f : 2 * kHalfBody;

    float lastEdge = pit.nearEdge(), lastX = X(), takeOff = 0;
    bool jumped = false;
    for (int i = 0; i < 600 && !jumped && !Dead(); ++i) {
        // How far the runner closes on the edge in a frame; the press counts in the next one.
        const float step = (lastEdge - pit.nearEdge()) + (X() - lastX);
        lastEdge = pit.nearEdge();
        lastX = X();
        const float ahead = pit.nearEdge() - (X() + kHalfBody) - step;
        const bool now =
            moment == Moment::Earliest ? ahead <= lead : X() - kHalfBody + step >= pit.nearEdge();
        if (now) {
            takeOff = pit.nearEdge() - X();
            Jump();
            jumped = true;
        } else {
            Frame();
        }
    }
    ASSERT_TRUE(jumped);
    if (stand == Stand::RunningIn) {
        EXPECT_LT(X(), StreetTuning::kStreetRightWall - 0.5f) << "still running in";
    }
    // Until the runner is down again with the far edge behind it: alive and back on the street
    // is over the pit.
    float landedBeyond = -100;
    bool resting = false;
    for (int i = 0; i < 300 && !Dead() && !(resting && pit.farEdge() < X() - kHalfBody - 1); ++i) {
        Frame();
        resting = player->state && player->state->TypeName() != "PlayerStateJump";
        if (landedBeyond == -100 && resting) landedBeyond = X() + kHalfBody - pit.farEdge();
    }
    EXPECT_FALSE(Dead()) << "fell into the pit";
    EXPECT_NEAR(Y(), 0, 0.1f) << "back on the street";
    std::cout << "[ speed " << speed << ", " << Name(stand) << ", "
              << (moment == Moment::Earliest ? "earliest" : "last") << " ] gap " << gap << ", took off "
              << takeOff << " before the edge, front landed " << landedBeyond << " beyond the far edge\n";
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndPlaces, PitClearing,
                         ::testing::Combine(::testing::Values(5.0f, 5.6f, 6.2f, 6.8f, 7.4f, 8.0f, 10.2f),
                                            ::testing::Values(Stand::AgainstTheWall, Stand::RunningIn,
                                                              Stand::StandingStill),
                                            ::testing::Values(Moment::Earliest, Moment::Last)));

} // namespace
