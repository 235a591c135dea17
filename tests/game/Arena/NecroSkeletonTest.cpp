// SPDX-License-Identifier: GPL-3.0-or-later
// The summoned skeletons: what each kind of waypoint does to a skeleton of its own set and of
// the other, a death entered once and played through, the jump broken off by a player in
// reach, a pause, a fall out of the arena, and a minute's laps of the arena from either side.
#include "Interfaces/Summoned.h"
#include "game/Arena/ArenaStandIn.h"

#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonAttackState.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonDeathState.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonJumpState.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRunState.h"
#include "Code/Units/NecroSkeleton/JumpPoint.h"
#include "Code/Units/NecroSkeleton/JumpRotatePoint.h"
#include "Code/Units/NecroSkeleton/MovePoint.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonWaypoints.h"
#include "Code/Units/NecroSkeleton/RotatePoint.h"
#include "Scene/Arena/ArenaWaypoints.h"
#include "Scene/Arena/NecroSkeletonPrefab.h"
#include "engine/anim/Animator.h"

#include <cmath>

namespace {

using skeletontest::ArenaFixture;
using skeletontest::Target;
using A = ArenaTuning;

class NecroSkeletonTest : public ArenaFixture {
protected:
    NecroSkeletonTest() { GameTrace::enabled() = true; }
    ~NecroSkeletonTest() override { GameTrace::enabled() = false; }

    void Build(std::function<void(engine::Scene&)> more = {}) {
        BuildArena([this, more = std::move(more)](engine::Scene& s) {
            templ = &NecroSkeletonPrefab::Template(s);
            if (more) more(s);
        });
    }
    // Made as the Necromant makes one: facing left it takes the clockwise set.
    NecroSkeletonController& Summon(float x, bool facingLeft, float y = A::kFloorY + 0.05f) {
        engine::GameObject& o = engine.scene().Instantiate(
            *templ, glm::vec3{x, y, 0}, engine::Rotation::Euler({0, facingLeft ? 180.0f : 0.0f, 0}));
        auto* c = o.GetComponent<NecroSkeletonController>();
        // Told the way the Necromant tells it: through what a summoned unit answers to.
        if (facingLeft) o.GetComponent<Interfaces::Summoned>()->SetClockwise(true);
        return *c;
    }
    // One waypoint of kind P, its trigger standing on the floor at x.
    template <class P> static P& Point(engine::Scene& s, float x, bool clockwise) {
        engine::GameObject& o = s.CreateObject("Point");
        o.SetPosition({x, A::kFloorY + 0.6f, 0});
        SceneKit::Trigger(o, {0.3f, 1.2f}, {0, 0});
        P& p = o.AddComponent<P>();
        p.Clockwise = clockwise;
        return p;
    }
    int Entered(const char* state) const { return log.Count(std::string("NecroSkeleton state ") + state); }

    engine::GameObject* templ = nullptr;
};

// Each row: a waypoint of one kind and set, a skeleton of a set running into it, and what it
// does then: the state it enters and whether it turned about.
TEST_F(NecroSkeletonTest, AWaypointActsOnlyOnSkeletonsOfItsOwnSet) {
    struct Row {
        const char* kind;
        std::function<void(engine::Scene&, float, bool)> lay;
        bool pointClockwise;
        bool skeletonClockwise;
        const char* entered; // "" none
        bool turned;
    };
    const auto jump = [](engine::Scene& s, float x, bool cw) { Point<JumpPoint>(s, x, cw); };
    const auto jumpRotate = [](engine::Scene& s, float x, bool cw) { Point<JumpRotatePoint>(s, x, cw); };
    const auto rotate = [](engine::Scene& s, float x, bool cw) { Point<RotatePoint>(s, x, cw); };
    const auto move = [](engine::Scene& s, float x, bool cw) { Point<MovePoint>(s, x, cw); };
    const std::vector<Row> rows = {
        {"jump, own set (clockwise)", jump, true, true, "NecroSkeletonJumpState", false},
        {"jump, own set (counter-clockwise)", jump, false, false, "NecroSkeletonJumpState", false},
        {"jump, the other set", jump, true, false, "", false},
        {"jump and turn, own set", jumpRotate, true, true, "NecroSkeletonJumpRotateState", true},
        {"jump and turn, the other set", jumpRotate, false, true, "", false},
        {"turn, own set", rotate, false, false, "NecroSkeletonRotateState", true},
        {"turn, the other set", rotate, true, false, "", false},
        {"no action, own set", move, true, true, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const bool left = row.skeletonClockwise;
        const float start = A::kCenterX + (left ? 3.0f : -3.0f);
        Build([&](engine::Scene& s) { row.lay(s, A::kCenterX, row.pointClockwise); });
        NecroSkeletonController& c = Summon(start, left);
        const float yaw = c.gameObject().eulerAngles().y;
        log.Clear();
        Frames(45); // 3 units to the point at 6 a second, and a little more
        for (const char* kind :
             {"NecroSkeletonJumpState", "NecroSkeletonJumpRotateState", "NecroSkeletonRotateState"})
            EXPECT_EQ(Entered(kind), std::string(kind) == row.entered ? 1 : 0) << kind;
        EXPECT_EQ(c.gameObject().eulerAngles().y != yaw, row.turned);
    }
}

TEST_F(NecroSkeletonTest, AWaypointWithNoActionSaysSoOnceAndEveryoneGoesOn) {
    Build([](engine::Scene& s) { Point<MovePoint>(s, A::kCenterX, false); });
    NecroSkeletonController& first = Summon(A::kCenterX - 3, false);
    NecroSkeletonController& second = Summon(A::kCenterX - 5, false);
    Frames(90);
    EXPECT_EQ(log.WarningCount(), 1);
    EXPECT_EQ(StateOf(first), "NecroSkeletonRunState");
    EXPECT_EQ(StateOf(second), "NecroSkeletonRunState");
    EXPECT_GT(second.gameObject().position().x, A::kCenterX);
}

TEST_F(NecroSkeletonTest, ItsDeathIsEnteredOncePlaysThroughAndSwitchesItOff) {
    Build([](engine::Scene& s) { Point<JumpPoint>(s, A::kCenterX + 0.6f, false); });
    NecroSkeletonController& c = Summon(A::kCenterX - 2, false);
    Frames(20); // running, the jump point still ahead
    c.hp = 0;
    Frames(1);
    EXPECT_EQ(StateOf(c), "NecroSkeletonDeathState");
    const float x = c.gameObject().position().x;
    Frames(40); // a dead one runs into no waypoint and moves no further
    EXPECT_TRUE(c.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(c.gameObject().position().x, x);
    Frames(20);
    EXPECT_FALSE(c.gameObject().activeSelf());
    EXPECT_EQ(log.Count("Skeleton death state enter"), 1);
    EXPECT_EQ(log.Count("Skeleton death state exit"), 0);
    EXPECT_EQ(Entered("NecroSkeletonJumpState"), 0);
}

// Its summoner fallen, a running summon dies as of its own hit points gone: its death entered
// once, played through, switched off. One already dying is told in vain.
TEST_F(NecroSkeletonTest, ToldItsSummonerFellItDiesAndIsSwitchedOff) {
    Build();
    NecroSkeletonController& running = Summon(A::kCenterX - 2, false);
    NecroSkeletonController& dying = Summon(A::kCenterX + 2, true);
    Frames(20);
    dying.hp = 0;
    Frames(1);
    ASSERT_EQ(StateOf(dying), "NecroSkeletonDeathState");
    ASSERT_EQ(StateOf(running), "NecroSkeletonRunState");
    Interfaces::Summoned& summoned = running;
    Interfaces::Summoned& alreadyDying = dying;
    EXPECT_TRUE(summoned.SummonerFalls());
    EXPECT_FALSE(alreadyDying.SummonerFalls());
    Frames(1);
    EXPECT_EQ(StateOf(running), "NecroSkeletonDeathState");
    Frames(60);
    EXPECT_FALSE(running.gameObject().activeSelf());
    EXPECT_FALSE(dying.gameObject().activeSelf());
    EXPECT_EQ(log.Count("summoned skeleton falls"), 2);
    EXPECT_EQ(log.Count("Skeleton death state enter"), 2);
}

TEST_F(NecroSkeletonTest, KilledInTheAirItFallsAndIsSwitchedOffOnceItsDeathHasPlayed) {
    Build([](engine::Scene& s) { Point<JumpPoint>(s, A::kCenterX, false); });
    NecroSkeletonController& c = Summon(A::kCenterX - 1.5f, false);
    for (int i = 0; i < 60 && StateOf(c) != "NecroSkeletonJumpState"; ++i)
        Frames(1);
    Frames(10);
    const float high = c.gameObject().position().y;
    ASSERT_GT(high, A::kFloorY + 0.5f);
    c.hp = 0;
    Frames(40); // the 0.9 s death clip plays while it flies on under gravity
    EXPECT_EQ(StateOf(c), "NecroSkeletonDeathState");
    EXPECT_NE(c.gameObject().position().y, high);
    EXPECT_TRUE(c.gameObject().activeSelf());
    Frames(20);
    EXPECT_FALSE(c.gameObject().activeSelf());
}

// The Death clip is asked for again each frame (by any code that does): it plays on.
TEST_F(NecroSkeletonTest, DeathAskedForEveryFramePlaysThrough) {
    Build();
    NecroSkeletonController& c = Summon(A::kCenterX, false);
    engine::Animator& a = *c.animator.Get();
    a.Play("Death");
    for (int i = 0; i < 60; ++i) {
        a.Play("Death");
        Frames(1);
    }
    EXPECT_GT(a.normalizedTime(), 1.0f);
}

TEST_F(NecroSkeletonTest, APlayerInReachTakesItOutOfAJumpAtOnce) {
    Target* target = nullptr;
    Build([&target](engine::Scene& s) {
        Point<JumpPoint>(s, A::kCenterX, false);
        target = &PlaceTarget(s, A::kCenterX + 4);
    });
    NecroSkeletonController& c = Summon(A::kCenterX - 1.5f, false);
    for (int i = 0; i < 60 && StateOf(c) != "NecroSkeletonJumpState"; ++i)
        Frames(1);
    ASSERT_EQ(StateOf(c), "NecroSkeletonJumpState");
    Frames(5);
    const glm::vec3 at = c.gameObject().position();
    target->gameObject().SetPosition({at.x + 1.0f, at.y, 0}); // right in front, in the air
    Frames(1);
    EXPECT_EQ(StateOf(c), "NecroSkeletonAttackState");
    // The target keeps right in front of it while it falls.
    const auto keepInFront = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const glm::vec3 now = c.gameObject().position();
            target->gameObject().SetPosition({now.x + 1.0f, now.y, 0});
            Frames(1);
        }
    };
    keepInFront(static_cast<int>(NecroSkeletonAttackState::kWindUp * 60) - 1);
    EXPECT_EQ(target->hits, 0) << "it draws back first";
    keepInFront(6);
    EXPECT_EQ(target->hits, 1);
}

TEST_F(NecroSkeletonTest, APauseHoldsItStill) {
    Build();
    NecroSkeletonController& c = Summon(A::kCenterX, false);
    Frames(10);
    game->isPause = true;
    c.hp = 0;
    const float x = c.gameObject().position().x;
    Frames(60);
    EXPECT_FLOAT_EQ(c.gameObject().position().x, x);
    EXPECT_EQ(StateOf(c), "NecroSkeletonRunState");
}

TEST_F(NecroSkeletonTest, OneThatFallsOutOfTheArenaIsDestroyed) {
    Build();
    // Beyond the right wall there is nothing to stand on.
    NecroSkeletonController& c = Summon(A::kRightWallX + 3, false, A::kFloorY + 1);
    engine::Handle<NecroSkeletonController> held = &c;
    for (int i = 0; i < 240 && held; ++i)
        Frames(1);
    EXPECT_FALSE(held);
    EXPECT_TRUE(log.Contains("summoned skeleton lost below the arena"));
}

// Summoned where the Necromant stands, facing into the arena, a skeleton of either set runs
// laps for a minute: never stuck, never out of the arena, up on its platform and turned at
// both walls lap after lap.
TEST_F(NecroSkeletonTest, FromEitherSideItRunsLapsOfTheArenaForAMinute) {
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "clockwise, from the right" : "counter-clockwise, from the left");
        Build([](engine::Scene& s) { ArenaWaypoints::Build(s); });
        const float from = left ? A::kNecromantStart.x : 2 * A::kCenterX - A::kNecromantStart.x;
        NecroSkeletonController& c = Summon(from, left);
        log.Clear();
        const engine::GameObject& o = c.gameObject();
        const float platformX = left ? A::kRoof1LeftX : A::kRoof1RightX;
        int onPlatform = 0, longestStill = 0, still = 0;
        float lastX = o.position().x;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Frames(1);
            const glm::vec3 p = o.position();
            ASSERT_GT(p.x, A::kLeftWallX - 0.05f);
            ASSERT_LT(p.x, A::kRightWallX + 0.05f);
            ASSERT_GT(p.y, A::kFloorY - 0.3f);
            if (std::fabs(p.x - platformX) < A::kRoof1Width * 0.5f && std::fabs(p.y - A::kRoof1Y) < 0.1f &&
                StateOf(c) == "NecroSkeletonRunState")
                ++onPlatform;
            still = std::fabs(p.x - lastX) < 0.001f ? still + 1 : 0;
            longestStill = std::max(longestStill, still);
            lastX = p.x;
        }
        // Stands still only for a landing and a turn's hop, never for long.
        EXPECT_LT(longestStill, 60);
        EXPECT_GT(onPlatform, 4 * 20); // at least 20 frames along it on each of four laps
        EXPECT_GE(Entered("NecroSkeletonJumpRotateState"), 4);
        EXPECT_GE(Entered("NecroSkeletonRotateState"), 4);
        EXPECT_GE(Entered("NecroSkeletonJumpState"), 4);
        EXPECT_TRUE(o.activeSelf());
    }
}

} // namespace
