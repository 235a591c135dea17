// SPDX-License-Identifier: GPL-3.0-or-later
// The arena's controller: each event of the fight in each situation and the state it leads
// to, the births waiting for their clips, the moving platforms' shifts, a paused run, and an
// arena missing its parts.
#include "game/Arena/ArenaFixture.h"

#include "Code/Units/Arena/Behaviour/ArenaEnableDisplacerState.h"
#include "Code/Units/Arena/Behaviour/ArenaEnableFinalState.h"
#include "Code/Units/Arena/Behaviour/ArenaEnableSkeletonState.h"
#include "Code/Units/Arena/Behaviour/ArenaIdleState.h"
#include "Code/Utilits/EventBus.h"

#include <cmath>

namespace {

using arenatest::ArenaFixture;

class ArenaTest : public ArenaFixture {};

// Each row: the arena brought into a state, one event raised, the state it is in right after,
// and what else holds then.
TEST_F(ArenaTest, EachEventLeadsToItsNextState) {
    struct Row {
        const char* situation;
        std::function<void()> before;
        std::function<void()> raise;
        const char* next;
        std::function<void()> then;
    };
    const auto none = [] {};
    const auto phaseOne = [] { EventBus::ActivateArenaPhaseOne(); };
    const std::vector<Row> rows = {
        {"phase one at rest: the displacer is born, the platforms turn harmful", none, phaseOne,
         "ArenaEnableDisplacerState",
         [this] {
             EXPECT_TRUE(displacer->gameObject().activeSelf());
             EXPECT_TRUE(displacer->animator->IsInState("Born"));
             EXPECT_FALSE(Capsule(1).activeSelf());
             EXPECT_FALSE(BrokenCapsule(1).activeSelf()) << "broken only once the birth has played";
             EXPECT_TRUE(PlatformsHarmful());
             EXPECT_FALSE(FloorHarmful());
         }},
        {"the skeleton's turn during the displacer's birth changes nothing", phaseOne,
         [] { EventBus::ActivateSkeleton(); }, "ArenaEnableDisplacerState",
         [this] { EXPECT_FALSE(parts.skeleton->gameObject().activeSelf()); }},
        {"phase one again during the birth starts the birth over", phaseOne,
         [this] {
             displacer->animator->Play("Hurt");
             EventBus::ActivateArenaPhaseOne();
         },
         "ArenaEnableDisplacerState", [this] { EXPECT_TRUE(displacer->animator->IsInState("Born")); }},
        {"the skeleton's turn at rest: the skeleton is born", none, [] { EventBus::ActivateSkeleton(); },
         "ArenaEnableSkeletonState",
         [this] {
             EXPECT_TRUE(parts.skeleton->gameObject().activeSelf());
             EXPECT_FALSE(Capsule(2).activeSelf());
         }},
        {"the final phase at rest: the platforms turn safe, the arena stays at rest",
         [this] { arena->SetPlatformsHarmful(true); }, [] { EventBus::EnableNecromantFinalPhase(); },
         "ArenaIdleState",
         [this] {
             EXPECT_TRUE(PlatformsSafe());
             EXPECT_FALSE(FloorHarmful()) << "the floor is left as it was";
         }},
        {"the final phase during a birth changes nothing", phaseOne,
         [] { EventBus::EnableNecromantFinalPhase(); }, "ArenaEnableDisplacerState",
         [this] { EXPECT_TRUE(PlatformsHarmful()); }},
        {"phase two at rest: the floor turns harmful", none, [] { EventBus::ActivateArenaPhaseTwo(); },
         "ArenaEnableFinalState", [this] { EXPECT_TRUE(FloorHarmful()); }},
        {"phase two while the platforms still shift changes nothing",
         [] { EventBus::ActivateArenaPhaseTwo(); },
         [this] {
             arena->GetComponent<ArenaEnableFinalState>()->_time = 0.5f;
             EventBus::ActivateArenaPhaseTwo();
         },
         "ArenaEnableFinalState",
         [this] { EXPECT_EQ(arena->GetComponent<ArenaEnableFinalState>()->_time, 0.5f) << "not restarted"; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        BuildArena();
        ASSERT_EQ(ArenaState(), "ArenaIdleState");
        row.before();
        row.raise();
        EXPECT_EQ(ArenaState(), row.next);
        row.then();
    }
}

// The births wait for their unit's clip: the displacer's capsule breaks once its birth (and the
// wind-up its birth hands over to) has played, and the displacer is then in its attack cycle;
// the skeleton's capsule breaks once its "Born" has played, and it starts from its idle state.
TEST_F(ArenaTest, ABirthEndsWhenItsClipHasPlayedThrough) {
    BuildArena();
    EventBus::ActivateArenaPhaseOne();
    Frames(30);
    EXPECT_EQ(ArenaState(), "ArenaEnableDisplacerState");
    ASSERT_TRUE(Until([this] { return ArenaState() == "ArenaIdleState"; }));
    EXPECT_TRUE(BrokenCapsule(1).activeSelf());
    EXPECT_NE(displacer->state.Get(), nullptr) << "the birth's clip started the attack";
    EXPECT_TRUE(PlatformsHarmful()) << "the platforms stay harmful after the birth";

    EventBus::ActivateSkeleton();
    Frames(2);
    EXPECT_EQ(ArenaState(), "ArenaEnableSkeletonState");
    EXPECT_FALSE(BrokenCapsule(2).activeSelf()) << "the capsule holds while the skeleton is born";
    ASSERT_TRUE(Until([this] { return ArenaState() == "ArenaIdleState"; }));
    EXPECT_TRUE(BrokenCapsule(2).activeSelf());
    ASSERT_NE(parts.skeleton->state.Get(), nullptr);
    EXPECT_EQ(parts.skeleton->state->TypeName(), "SkeletonIdleState");
}

// The moving platforms shift apart along their own right axes: 1.3 units the first time, 1.0
// every later time; a paused run holds them and the timer.
TEST_F(ArenaTest, TheMovingPlatformsShiftFurtherEachTimeTheBoneProtectionBreaks) {
    BuildArena();
    engine::GameObject& left = arena->MovingPlatforms[0]->gameObject();
    engine::GameObject& right = arena->MovingPlatforms[1]->gameObject();
    const float leftAt = left.position().x;
    const float rightAt = right.position().x;

    EventBus::ActivateArenaPhaseTwo();
    Frames(20);
    game->isPause = true;
    const float heldAt = right.position().x;
    const float heldTime = arena->GetComponent<ArenaEnableFinalState>()->_time;
    Frames(60);
    EXPECT_EQ(right.position().x, heldAt);
    EXPECT_EQ(arena->GetComponent<ArenaEnableFinalState>()->_time, heldTime);
    game->isPause = false;
    ASSERT_TRUE(Until([this] { return ArenaState() == "ArenaIdleState"; }));
    // Timers run in whole frames: a shift may take one frame more.
    EXPECT_NEAR(right.position().x - rightAt, 1.3f, 0.035f);
    EXPECT_NEAR(leftAt - left.position().x, 1.3f, 0.035f) << "the left one faces left";
    EXPECT_TRUE(FloorHarmful()) << "the floor stays harmful";

    EventBus::ActivateArenaPhaseTwo();
    ASSERT_TRUE(Until([this] { return ArenaState() == "ArenaIdleState"; }));
    EXPECT_NEAR(right.position().x - rightAt, 2.3f, 0.035f);
}

// An arena whose scene left out its parts says which, once each, and takes every event.
TEST_F(ArenaTest, AnArenaWithoutItsPartsSaysWhichOnceAndGoesOn) {
    BuildPlayerStreet({}, [this](engine::Scene& s) {
        engine::GameObject& o = s.CreateObject("BossArena");
        arena = &o.AddComponent<ArenaController>();
        o.AddComponent<ArenaIdleState>();
        o.AddComponent<ArenaEnableDisplacerState>();
        o.AddComponent<ArenaEnableSkeletonState>();
        o.AddComponent<ArenaEnableFinalState>();
    });
    for (const char* what : {"no displacer", "no skeleton", "no capsules", "no floor", "no harmful platforms",
                             "no moving platforms"})
        EXPECT_EQ(log.Count(what), 1) << what;
    EventBus::ActivateArenaPhaseOne();
    Frames(2);
    EXPECT_EQ(ArenaState(), "ArenaIdleState") << "nothing to wait for";
    EventBus::ActivateSkeleton();
    Frames(2);
    EventBus::ActivateArenaPhaseTwo();
    Frames(120);
    EventBus::EnableNecromantFinalPhase();
    EXPECT_EQ(ArenaState(), "ArenaIdleState");
    EXPECT_EQ(log.Count("no displacer"), 1);
}

} // namespace
