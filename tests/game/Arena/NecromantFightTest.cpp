// SPDX-License-Identifier: GPL-3.0-or-later
// The Necromant's fight as a whole: its wake-up, the blows it takes or ignores, its summons
// (also with its back to a wall), its death, the final phase run for minutes against a player
// who only dodges, and scene data it lacks.
#include "game/Arena/NecromantFixture.h"

#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/Units/Necromant/Behaviour/DeathState.h"
#include "Code/Units/Necromant/Behaviour/HitState.h"
#include "Code/Units/Necromant/Behaviour/IdleState.h"
#include "Code/Units/Necromant/Behaviour/NecromantHurtState.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionFor.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionOne.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionThird.h"
#include "Code/Units/Necromant/Behaviour/RunState.h"
#include "Code/Units/Necromant/Behaviour/SpawnSkeletonsState.h"
#include "Code/Utilits/EventBus.h"
#include "Scene/Arena/SkeletonTuning.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using necromanttest::NecromantFixture;
using necromanttest::Options;
using necromanttest::StandInSkeleton;
using T = ArenaTuning;
constexpr float C = T::kCenterX;

class NecromantFightTest : public NecromantFixture {
protected:
    // As phase two ends: on the second platform behind its bones, waiting; then the arena's
    // skeleton dies.
    void StartFinalPhase() {
        Place(T::kRoof2X, true, T::kRoof2Y);
        bones->SetActive(true);
        necromant->ChangeState<IdleState>();
        Frames(120);
        EventBus::EnableNecromantFinalPhase();
    }
};

TEST_F(NecromantFightTest, WakesTwelveSecondsAfterTheFirstPortalAndOnlyThen) {
    BuildArena();
    EXPECT_EQ(State(), "IdleState");
    EventBus::GetPortal(CameraEffect::Borders::Boss);
    Frames(60 * 11);
    EXPECT_EQ(State(), "IdleState");
    EXPECT_FALSE(necromant->isFighting());
    Frames(62);
    EXPECT_EQ(State(), "PhaseOneActionOne");
    EXPECT_TRUE(necromant->isFighting());
    // Portals after the fight has begun start nothing more.
    necromant->ChangeState<PhaseOneActionFor>();
    EventBus::GetPortal(CameraEffect::Borders::End);
    Frames(60 * 13);
    EXPECT_EQ(State(), "PhaseOneActionFor");
}

// A player waiting at either end of the first platform the Necromant jumps onto, standing still
// out of the reach of its swing: the Necromant lands beside it (or on it: units pass through one
// another), stands and attacks from afar, and the player is never struck, neither by the landing
// nor by a skull loosed at it from close by.
TEST_F(NecromantFightTest, APlayerStandingStillAtAPlatformsEndIsNeverStruckByItsLanding) {
    using A = ArenaTuning;
    for (const float end :
         {A::kRoof1LeftX - A::kRoof1Width / 2 + 0.3f, A::kRoof1LeftX + A::kRoof1Width / 2 - 0.3f}) {
        SCOPED_TRACE(end);
        BuildArena();
        PlacePlayer(end, A::kRoof1Y + 0.05f);
        Frames(10);
        const float hp = player->hp;
        necromant->ChangeState<PhaseOneActionOne>();
        bool landed = false;
        int rangedFrames = 0;
        for (int i = 0; i < 60 * 20 && rangedFrames < 60 * 6; ++i) {
            Frames(1);
            if (State() == "PhaseOneActionFor") ++rangedFrames;
            landed = landed || necromantObject->position().y > A::kRoof1Y - 0.1f;
        }
        EXPECT_TRUE(landed) << "it jumped onto the player's platform";
        EXPECT_EQ(rangedFrames, 60 * 6) << "and attacked from afar for six seconds";
        EXPECT_EQ(player->hp, hp) << "the player standing still was struck";
    }
}

struct Blow {
    const char* name;
    std::function<void(NecromantControler&)> enter;
    bool taken;
    int iterationAfter;
};

TEST_F(NecromantFightTest, BlowsCountAsThePhaseSays) {
    const Blow blows[] = {
        {"waiting", [](NecromantControler& c) { c.ChangeState<IdleState>(); }, false, 3},
        {"dying", [](NecromantControler& c) { c.hp = 0; }, false, 3},
        {"running in phase one", [](NecromantControler& c) { c.ChangeState<PhaseOneActionOne>(); }, true, 3},
        {"attacking from afar", [](NecromantControler& c) { c.ChangeState<PhaseOneActionFor>(); }, true, 2},
        {"in phase two",
         [](NecromantControler& c) {
             c.activePhase = 2;
             c.ChangeState<PhaseTwoActionThird>();
         },
         true, 3},
    };
    for (const Blow& b : blows) {
        SCOPED_TRACE(b.name);
        BuildArena();
        necromant->PhaseOneIteration = 3;
        b.enter(*necromant);
        Frames(1);
        const float hp = necromant->hp;
        log.Clear();
        necromant->Hit(1, DeathType::dron);
        EXPECT_EQ(necromant->hp, b.taken ? hp - 1 : hp);
        EXPECT_EQ(State() == "HitState", b.taken);
        EXPECT_EQ(necromant->spriteRenderer->color.y < 1.0f, b.taken) << "a blow that counts tints it hot";
        EXPECT_EQ(necromant->PhaseOneIteration, b.iterationAfter);
        EXPECT_EQ(log.Contains("PhaseOneIteration: 2"), b.iterationAfter == 2);
    }
}

TEST_F(NecromantFightTest, BlowsDuringTheRecoilFromTheRangedAttackEachCount) {
    BuildArena();
    necromant->PhaseOneIteration = 3;
    Place(C, true);
    necromant->ChangeState<PhaseOneActionFor>();
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        necromant->Hit(1, DeathType::dron);
        Frames(30);
    }
    EXPECT_EQ(necromant->PhaseOneIteration, 0);
    EXPECT_EQ(NextState(), "PhaseTwoActionOne");
}

TEST_F(NecromantFightTest, DiesOnceAndOpensThePortalOutOfTheArena) {
    BuildArena();
    Place(C, true);
    necromant->ChangeState<PhaseOneActionOne>();
    necromant->hp = 1;
    necromant->Hit(1, DeathType::dron);
    Frames(1);
    EXPECT_EQ(State(), "DeathState");
    necromant->Hit(5, DeathType::dron);
    EXPECT_EQ(necromant->hp, 0);
    Frames(140);
    EXPECT_FALSE(endPortal->activeSelf());
    engine::Handle<engine::GameObject> gone = necromantObject;
    Frames(20);
    EXPECT_TRUE(endPortal->activeSelf());
    EXPECT_FALSE(gone);
}

// Its death takes every summon still about with it, in the frame it dies: none is left to
// meet the player on the way to the portal out of the arena or in the end area beyond.
TEST_F(NecromantFightTest, ItsSummonsFallWithIt) {
    BuildArena();
    StartFinalPhase();
    for (int i = 0; i < 60 * 30 && Summons().size() < 2; ++i)
        Frames(1);
    ASSERT_GE(Summons().size(), 2u);
    necromant->hp = 1;
    necromant->Hit(1, DeathType::dron);
    Frames(1);
    ASSERT_EQ(State(), "DeathState");
    Frames(1);
    EXPECT_TRUE(Summons().empty());
    Frames(200);
    EXPECT_TRUE(endPortal->activeSelf());
    EXPECT_TRUE(Summons().empty());
}

TEST_F(NecromantFightTest, SummonsTwoThenFourGoingEachWayInTurn) {
    BuildArena();
    StartFinalPhase();
    // Counts the summons of each cycle: a cycle ends as the Necromant runs again.
    std::vector<int> perCycle{0};
    std::vector<bool> clockwise;
    const StateMachine* last = necromant->state.Get();
    for (int i = 0; i < 60 * 90 && perCycle.size() < 4; ++i) {
        Frames(1);
        for (StandInSkeleton* s : Summons()) {
            if (s->counted) continue;
            s->counted = true;
            ++perCycle.back();
            clockwise.push_back(s->clockwise);
            // Made turned about exactly when it is told to go the other way round.
            EXPECT_EQ(std::fabs(s->gameObject().eulerAngles().y) > 90, s->clockwise);
        }
        if (necromant->state.Get() != last && State() == "RunState" && perCycle.back() > 0)
            perCycle.push_back(0);
        last = necromant->state.Get();
    }
    ASSERT_GE(perCycle.size(), 4u);
    EXPECT_EQ(perCycle[0], 2);
    EXPECT_EQ(perCycle[1], 4);
    EXPECT_EQ(perCycle[2], 4);
    for (size_t i = 1; i < clockwise.size(); ++i)
        EXPECT_NE(clockwise[i], clockwise[i - 1]) << "summon " << i;
    // One line a summon, untraced too.
    EXPECT_EQ(log.Count("Spawn skeleton"), necromant->summoned());
}

// Where the Necromant summons one skeleton each way: pressed into a corner with its back to a
// wall (where a blow or the burning floor pushes it, under the wall's console), a little way
// off it, or in the open.
struct SummonPlace {
    const char* name;
    // The wall at its back, and its gap to the wall's face; no wall: at the arena's centre.
    enum class Wall { None, Left, Right } wall;
    float gap;
};

void PrintTo(const SummonPlace& p, std::ostream* os) {
    *os << p.name;
}

class SummonPlaceTest : public NecromantFixture, public ::testing::WithParamInterface<SummonPlace> {};

// The skeleton made facing the wall stands clear of it, not in its bulk (whence the physics
// would push it out through the wall's far face, out of the arena); one made with room is made
// at the summoning point. Both then run round the arena by their waypoints, never out of it.
TEST_P(SummonPlaceTest, BothSummonsStandInTheArenaAndStayThere) {
    using W = SummonPlace::Wall;
    const SummonPlace& p = GetParam();
    BuildArena({.realSummons = true});
    PlacePlayer(C);
    const float half = NecromantPrefab::kBodySize.x / 2;
    const float x = p.wall == W::Left    ? T::kLeftWallX + half + p.gap
                    : p.wall == W::Right ? T::kRightWallX - half - p.gap
                                         : C;
    // Its back to the wall, facing into the arena: the first summon goes inward, the second
    // (after it turns about) towards the wall.
    Place(x, p.wall == W::Right);
    Frames(1);
    necromant->activePhase = 3;
    necromant->SpawnCount = 2;
    necromant->ChangeState<SpawnSkeletonsState>();
    const float skeletonHalf = SkeletonTuning::kNecroWidth / 2;
    std::vector<engine::Handle<NecroSkeletonController>> made;
    // How far along the arena each has run.
    std::vector<float> leftmost, rightmost;
    for (int frame = 0; frame < 60 * 25; ++frame) {
        Frames(1);
        // The two made, it waits: the watch is theirs.
        if (necromant->summoned() == 2 && State() != "IdleState") necromant->ChangeState<IdleState>();
        std::vector<NecroSkeletonController*> all;
        engine.scene().FindAllOfType(all);
        for (NecroSkeletonController* s : all) {
            const bool known =
                std::any_of(made.begin(), made.end(), [s](const auto& h) { return h.Get() == s; });
            if (known) continue;
            made.emplace_back(s);
            leftmost.push_back(s->gameObject().position().x);
            rightmost.push_back(s->gameObject().position().x);
            // Where it was made, the frame it was made.
            const glm::vec3 at = s->gameObject().position();
            const float facing = s->gameObject().right().x;
            const float point = necromantObject->position().x + facing * NecromantPrefab::kSummonAt.x;
            EXPECT_GE(at.x - skeletonHalf, T::kLeftWallX - 0.01f) << "summon " << made.size();
            EXPECT_LE(at.x + skeletonHalf, T::kRightWallX + 0.01f) << "summon " << made.size();
            // Made at the summoning point wherever it has room there.
            if (p.wall == W::None) {
                EXPECT_NEAR(at.x, point, 0.15f) << "summon " << made.size();
            }
        }
        for (size_t i = 0; i < made.size(); ++i) {
            ASSERT_TRUE(made[i]) << "summon " << i + 1 << " lost at frame " << frame;
            const glm::vec3 at = made[i]->gameObject().position();
            ASSERT_GT(at.x, T::kLeftWallX - 0.05f) << "summon " << i + 1 << " at frame " << frame;
            ASSERT_LT(at.x, T::kRightWallX + 0.05f) << "summon " << i + 1 << " at frame " << frame;
            ASSERT_GT(at.y, T::kFloorY - 0.3f) << "summon " << i + 1 << " at frame " << frame;
            leftmost[i] = std::min(leftmost[i], at.x);
            rightmost[i] = std::max(rightmost[i], at.x);
        }
    }
    ASSERT_EQ(made.size(), 2u);
    // Neither is caught by the wall: each runs from wall to wall.
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_LT(leftmost[i], T::kLeftWallX + 2) << "summon " << i + 1;
        EXPECT_GT(rightmost[i], T::kRightWallX - 2) << "summon " << i + 1;
    }
    // One each way round.
    EXPECT_NE(made[0]->Clockwise, made[1]->Clockwise);
}

const SummonPlace kSummonPlaces[] = {
    {"PressedIntoTheRightCorner", SummonPlace::Wall::Right, 0.0f},
    {"JustOffTheRightWall", SummonPlace::Wall::Right, 0.4f},
    {"PressedIntoTheLeftCorner", SummonPlace::Wall::Left, 0.0f},
    {"JustOffTheLeftWall", SummonPlace::Wall::Left, 0.4f},
    {"InTheOpen", SummonPlace::Wall::None, 0.0f},
};

INSTANTIATE_TEST_SUITE_P(Places, SummonPlaceTest, ::testing::ValuesIn(kSummonPlaces),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(NecromantFightTest, TheBonesBreakOnceAndTheFloorTurnsHarmfulOnce) {
    BuildArena();
    int floorTurns = 0;
    EventBus::enableArenaPhaseTwo.Add([&floorTurns] { ++floorTurns; });
    StartFinalPhase();
    Frames(60 * 60);
    EXPECT_EQ(floorTurns, 1);
    EXPECT_FALSE(bones->activeSelf());
}

// The final phase never stalls: for three minutes of a player who only dodges it keeps going
// round, no state outlasts its longest authored time, and no summon is left below the arena.
TEST_F(NecromantFightTest, TheFinalPhaseKeepsCyclingForMinutes) {
    BuildArena();
    StartFinalPhase();
    // The longest each may last: runs cross the arena (28 units at 5, or at 2 from the second
    // platform), jumps fly and stand, and the clips and the daze are timed.
    const std::map<std::string, float> longest = {
        {"BackToConsoleState", 15.0f},
        {"SecondActivateConsoleState", 0.7f},
        {"RunState", 6.0f},
        {"CheckDownSidePlatformState", 6.0f},
        {"BackToThePlatformState", 4.0f},
        {"DisableBoneProtectionState", 1.1f},
        {"NecromantHurtState", 5.1f},
        {"StartSpawnSkeletonsState", 6.0f},
        {"PlaySpawnSkeletonsAnimationState", 1.3f},
        {"SpawnSkeletonsState", 0.05f},
        {"TempIdleState", 0.05f},
    };
    std::map<std::string, int> entered;
    std::string current = State();
    float lasted = 0;
    constexpr int kFrames = 60 * 180;
    for (int i = 0; i < kFrames; ++i) {
        Frames(1);
        lasted += 1.0f / 60.0f;
        if (State() != current) {
            current = State();
            ++entered[current];
            lasted = 0;
        }
        auto it = longest.find(current);
        ASSERT_NE(it, longest.end()) << "left the final phase for " << current;
        ASSERT_LE(lasted, it->second) << current << " lasted too long at frame " << i;
        for (StandInSkeleton* s : Summons())
            ASSERT_GE(s->gameObject().position().y, T::kLostBelowY);
    }
    // Round after round: every run of the cycle came many times.
    EXPECT_GE(entered["RunState"], 8);
    EXPECT_GE(entered["NecromantHurtState"], 7);
    EXPECT_GE(necromant->summoned(), 2 + 4 * 7);
    EXPECT_EQ(entered["DisableBoneProtectionState"], 1);
}

struct Lack {
    const char* name;
    Options options;
    const char* warning;
};

TEST_F(NecromantFightTest, SceneDataItLacksIsNamedOnceAndTheFightGoesOn) {
    const Lack lacks[] = {
        {"no summon", {.summonTemplate = false}, "has no template to summon"},
        {"no skulls", {.skullPool = false}, "has no \"FlyingSkulls\" pool"},
        {"no bones", {.boneProtection = false}, "has no bone protection with an animator"},
    };
    for (const Lack& l : lacks) {
        SCOPED_TRACE(l.name);
        log.Clear();
        BuildArena(l.options);
        EXPECT_EQ(log.Count(l.warning), 1);
        StartFinalPhase();
        Frames(60 * 40);
        EXPECT_GE(necromant->summoned(), l.options.summonTemplate ? 2 : 0);
        EXPECT_NE(State(), "BackToConsoleState");
        EXPECT_EQ(log.Count(l.warning), 1);
    }
}

} // namespace
