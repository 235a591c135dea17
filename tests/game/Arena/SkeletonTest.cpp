// SPDX-License-Identifier: GPL-3.0-or-later
// The arena's skeleton: a blow's outcome by its state and by the side it comes from, each
// situation and the state it leads to, its patrol, and its death starting the final phase.
#include "game/Arena/ArenaStandIn.h"

#include "Code/Units/Skeleton/Behaviour/SkeletonAttackState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDamageState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDeathState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDefenseState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonIdleState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonProtectState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonRunState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Scene/Arena/SkeletonPrefab.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace {

using skeletontest::ArenaFixture;
using skeletontest::Target;

class SkeletonTest : public ArenaFixture {
protected:
    // The skeleton woken at its capsule, the target standing `targetX` from it.
    void Wake(float targetX) {
        // The callback runs while the arena is being built, so both objects belong to the scene
        // from the start. The target's offset is from the capsule: Wake(-3) puts it 3 to the left.
        BuildArena([this, targetX](engine::Scene& s) {
            skeleton = &SkeletonPrefab::Build(s);
            target = &PlaceTarget(s, ArenaTuning::kCapsule2X + targetX);
        });
        skeleton->gameObject().SetActive(true);
        Frames(20); // stands on the floor
        // Given by hand and only after the frames above, because the skeleton finds no player in
        // this scene by itself. The last test relies on that search having failed.
        skeleton->player = &target->gameObject();
        // Starts it afresh from idle, whatever it did while it had no player.
        skeleton->EnterIdle();
    }
    void Face(float yaw) { skeleton->gameObject().SetEulerAngles({0, yaw, 0}); }
    // Measured from where the skeleton is now, so a row's distance holds even after earlier rows
    // have moved it.
    void PutTarget(float dx) {
        const glm::vec3 at = skeleton->gameObject().position();
        target->gameObject().SetPosition({at.x + dx, ArenaTuning::kFloorY, 0});
    }
    float X() const { return skeleton->gameObject().position().x; }
    float Yaw() const { return skeleton->gameObject().eulerAngles().y; }

    // Both are null until Wake has run.
    SkeletonController* skeleton = nullptr;
    Target* target = nullptr;
};

// Wraps a state type in a value, so that a table row can carry it. The switch is direct and skips
// the conditions that normally lead to the state.
template <class S> std::function<void(SkeletonController&)> Into() {
    return [](SkeletonController& c) { c.ChangeState<S>(); };
}

// Each row: the state the skeleton is in, where it faces and where the player stands, and
// what a sword blow then does.
TEST_F(SkeletonTest, ABlowCountsOnlyInTheStanceAndFromBehind) {
    struct Row {
        const char* situation;
        std::function<void(SkeletonController&)> into;
        float yaw;         // 0 faces right
        float playerDx;    // the player's x from the skeleton's
        const char* state; // after the blow
        // Taken from the 3 hit points that each row starts with.
        float hpLost;
        const char* line; // "" none
        float yawAfter;
    };
    // Only a blow from behind in the stance costs a point, and it also turns the skeleton round:
    // facing 0 with the player at -2 it ends at 180. A player at the same x counts as ahead. While
    // it already blocks or is hurt, a blow changes nothing.
    const std::vector<Row> rows = {
        {"running, the player behind", Into<SkeletonRunState>(), 0, -2, "SkeletonRunState", 0, "", 0},
        {"attacking, the player behind", Into<SkeletonAttackState>(), 0, -2, "SkeletonAttackState", 0, "", 0},
        {"idle, the player behind", Into<SkeletonIdleState>(), 180, 2, "SkeletonIdleState", 0, "", 180},
        {"in the stance facing right, the player ahead", Into<SkeletonDefenseState>(), 0, 2,
         "SkeletonProtectState", 0, "Hit forward", 0},
        {"in the stance facing left, the player ahead", Into<SkeletonDefenseState>(), 180, -2,
         "SkeletonProtectState", 0, "Hit forward", 180},
        {"in the stance, the player at the same x", Into<SkeletonDefenseState>(), 0, 0,
         "SkeletonProtectState", 0, "Hit forward", 0},
        {"in the stance facing right, the player behind", Into<SkeletonDefenseState>(), 0, -2,
         "SkeletonDamageState", 1, "Hit backward", 180},
        {"in the stance facing left, the player behind", Into<SkeletonDefenseState>(), 180, 2,
         "SkeletonDamageState", 1, "Hit backward", 0},
        {"already blocking, the player behind", Into<SkeletonProtectState>(), 0, -2, "SkeletonProtectState",
         0, "", 0},
        {"already hurt, the player behind", Into<SkeletonDamageState>(), 0, -2, "SkeletonDamageState", 0, "",
         0},
    };
    Wake(-3);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        // The rows share one skeleton, so its hit points are restored, or the rows that cost a
        // point would add up.
        skeleton->hp = 3;
        Face(row.yaw);
        PutTarget(row.playerDx);
        row.into(*skeleton);
        // Cleared after the state is entered, so what follows was written by the blow.
        log.Clear();
        engine::SpriteRenderer* sprite = skeleton->spriteRenderer.Get();
        ASSERT_TRUE(sprite);
        // Back to white, or the tint of an earlier blow would be taken for this one's.
        sprite->color = {1, 1, 1, 1};
        // No frame runs between the blow and the checks: the state, the tint and the turn must all
        // be there when Hit returns.
        skeleton->Hit(1, DeathType::sword);
        EXPECT_EQ(StateOf(*skeleton), row.state);
        EXPECT_FLOAT_EQ(3 - skeleton->hp, row.hpLost);
        // Two comparisons set against each other: the green part is below 1 exactly when the row
        // loses a hit point.
        EXPECT_EQ(sprite->color.y<1.0f, row.hpLost> 0) << "only a blow that counts tints it hot";
        // Both lines are counted together, so a blow that reported front and back at once would
        // fail.
        EXPECT_EQ(log.Count("Hit forward") + log.Count("Hit backward"), *row.line ? 1 : 0);
        if (*row.line) {
            EXPECT_TRUE(log.Contains(row.line));
        }
        EXPECT_EQ(Yaw(), row.yawAfter);
    }
}

// Each row: a situation and the state the skeleton goes to next, with what holds then.
TEST_F(SkeletonTest, EachSituationLeadsToItsNextState) {
    struct Row {
        const char* situation;
        std::function<void()> set;
        const char* next;
        int mostFrames;
        std::function<void()> then;
    };
    const auto none = [] {};
    // Kept outside the rows because one callable stores it and another reads it once the state has
    // changed.
    float startX = 0;
    const std::vector<Row> rows = {
        {"idle once through its clip", [this] { skeleton->EnterIdle(); }, "SkeletonRunState", 60, none},
        {"running with no one in sight, for 3 s",
         [this, &startX] {
             PutTarget(-12); // out of sight both ways
             Face(0);
             startX = X();
             skeleton->ChangeState<SkeletonRunState>();
         },
         "SkeletonDefenseState", 200, [this, &startX] { EXPECT_NEAR(X(), startX, 0.05f); }},
        {"running with the player right in front",
         [this] {
             // The target stays 0.7 ahead for the next row too, whose swing must hit it. These two
             // rows have to keep their order.
             Face(0);
             PutTarget(0.7f);
             skeleton->ChangeState<SkeletonRunState>();
         },
         "SkeletonAttackState", 5, none},
        {"a swing played through", [this] { skeleton->ChangeState<SkeletonAttackState>(); },
         "SkeletonRunState", 60, [this] { EXPECT_GE(target->hits, 1); }},
        {"the stance held 10 s", [this] { skeleton->ChangeState<SkeletonDefenseState>(); },
         "SkeletonRunState", 620, none},
        {"a blocked blow's clip ended", [this] { skeleton->ChangeState<SkeletonProtectState>(); },
         "SkeletonRunState", 40, none},
        {"a hurt's clip ended", [this] { skeleton->ChangeState<SkeletonDamageState>(); }, "SkeletonRunState",
         45, none},
        {"its hit points gone while running",
         [this] {
             // Running first, then out of hit points, so it is the running state that has to
             // notice. The row stays last, as it leaves the skeleton dead.
             skeleton->ChangeState<SkeletonRunState>();
             skeleton->hp = 0;
         },
         "SkeletonDeathState", 2, [this] { EXPECT_TRUE(skeleton->dead); }},
    };
    // The rows were made before the skeleton existed. They capture the fixture, so its pointer is
    // read only when a row runs.
    Wake(-6);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        row.set();
        EXPECT_EQ(NextState(*skeleton, row.mostFrames), row.next);
        row.then();
    }
}

TEST_F(SkeletonTest, ItRunsAtThePlayerItSeesAndTurnsAboutOnceASecondWhenItSeesNoOne) {
    Wake(-6);
    Face(180);
    skeleton->ChangeState<SkeletonRunState>();
    const float from = X();
    Frames(60);
    EXPECT_NEAR(from - X(), SkeletonController::kRunSpeed, 0.15f); // one second at 3, towards the player

    PutTarget(8); // behind it now
    const float still = X();
    int turns = 0;
    float yaw = Yaw();
    // 150 frames are 2.5 s, time for a second turn if it went on turning. At speed 3 it covers at
    // most 7.5 of the 8 units to the player.
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        if (Yaw() != yaw) ++turns, yaw = Yaw();
        if (StateOf(*skeleton) != "SkeletonRunState") break;
    }
    // It turns to face the player at the first turn, then runs at it.
    EXPECT_EQ(turns, 1);
    EXPECT_GT(X(), still);
}

// A swing draws back first, then strikes once while its clip plays on.
TEST_F(SkeletonTest, AStrikeLandsOncePastTheWindUp) {
    Wake(-6);
    Face(0);
    PutTarget(0.7f);
    skeleton->ChangeState<SkeletonAttackState>();
    // The wind-up in frames less one, so the check falls just before the blow: a wind-up of 0.5 s
    // would give 29.
    Frames(static_cast<int>(SkeletonAttackState::kWindUp * 60) - 1);
    EXPECT_EQ(target->hits, 0) << "the sword is still drawn back";
    // Enough to pass the moment of the strike and some frames beyond, so a swing that hit on every
    // frame would show more than one hit.
    Frames(12);
    EXPECT_EQ(target->hits, 1);
    EXPECT_EQ(target->last, DeathType::fireBollet);
}

TEST_F(SkeletonTest, ItsDeathStartsTheFinalPhaseWhenTheClipEndsNotWhenItsHitPointsGo) {
    int raised = 0;
    struct Listener {
        int* count;
        void On() { ++*count; }
    } listener{&raised};
    Wake(-6);
    // The listener lives on this test's stack, so it must be taken off the bus again before the
    // test returns.
    EventBus::enableNecromantFinalPhase.Add(&listener, &Listener::On);
    skeleton->ChangeState<SkeletonDefenseState>();
    // Facing right with the target on the left, in the stance: the one case in which a blow
    // counts. With 1 hit point left it is deadly.
    Face(0);
    PutTarget(-2);
    skeleton->hp = 1;
    skeleton->Hit(1, DeathType::sword);
    Frames(1);
    EXPECT_EQ(StateOf(*skeleton), "SkeletonDeathState");
    EXPECT_EQ(raised, 0);
    Frames(60); // the 1.2 s clip still plays
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(skeleton->gameObject().activeSelf());
    // The clip's 1.2 s are 72 frames. The 61 run so far fall short of that; these 20 bring it to
    // 81, past the end.
    Frames(20);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(skeleton->gameObject().activeSelf());
    EXPECT_EQ(log.Count("Skeleton death state enter"), 1);
    EventBus::enableNecromantFinalPhase.Remove(&listener, &Listener::On);
}

TEST_F(SkeletonTest, APauseHoldsItAndAMissingPlayerIsNamedOnce) {
    Wake(-6);
    // Wake ran 20 frames before a player was given, yet the line stands once and is not repeated
    // in each frame.
    EXPECT_EQ(log.Count("The arena's skeleton finds no player in the scene"), 1);
    Face(180);
    skeleton->ChangeState<SkeletonRunState>();
    game->isPause = true;
    const float from = X();
    // Two seconds, in which an unpaused run at speed 3 would have covered the 6 units to the
    // target.
    Frames(120);
    EXPECT_EQ(StateOf(*skeleton), "SkeletonRunState");
    EXPECT_FLOAT_EQ(X(), from);
}

} // namespace
