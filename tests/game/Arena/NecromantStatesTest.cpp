// The Necromant's states as a table of situations and the state each leads to, in the real
// arena: every phase's entry and exit, and the jumps that must land it on its platforms.
#include "game/Arena/NecromantFixture.h"

#include "Code/Units/Necromant/Behaviour/AttackState.h"
#include "Code/Units/Necromant/Behaviour/BackToConsoleState.h"
#include "Code/Units/Necromant/Behaviour/BackToThePlatformState.h"
#include "Code/Units/Necromant/Behaviour/CheckDownSidePlatformState.h"
#include "Code/Units/Necromant/Behaviour/DisableBoneProtectionState.h"
#include "Code/Units/Necromant/Behaviour/HitState.h"
#include "Code/Units/Necromant/Behaviour/IdleState.h"
#include "Code/Units/Necromant/Behaviour/NecromantHurtState.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionFor.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionOne.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionSecond.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionThird.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFifth.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFourth.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionOne.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionSixth.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionThird.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionTwo.h"
#include "Code/Units/Necromant/Behaviour/PlaySpawnSkeletonsAnimationState.h"
#include "Code/Units/Necromant/Behaviour/RunState.h"
#include "Code/Units/Necromant/Behaviour/SecondActivateConsoleState.h"
#include "Code/Units/Necromant/Behaviour/SpawnSkeletonsState.h"
#include "Code/Units/Necromant/Behaviour/StartSpawnSkeletonsState.h"
#include "Code/Units/Necromant/Behaviour/TempIdleState.h"
#include "engine/anim/Animator.h"

#include <functional>

namespace {

using necromanttest::NecromantFixture;
using T = ArenaTuning;
// The middle of the arena. Rows place things by an offset from it, and 2 * C - x gives the point
// that mirrors x on the other side: were C 10, x = 2 would become 18.
constexpr float C = T::kCenterX;
// Where the Necromant stands when its eye is just within turning reach of the left wall.
constexpr float kAtLeftWall = T::kLeftWallX + 0.9f;

// One row of the transition table. LeadsToItsNextState builds an arena for it, calls enter, then
// compares the first change of state within `most` frames with next.
struct Situation {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Sets the scene up and enters the state under test.
    std::function<void(NecromantFixture&, NecromantControler&)> enter;
    // The TypeName of the state expected first. A state passed through on the way counts as the
    // change and fails the row. NextState answers "" when nothing changes in time, which no row
    // expects.
    const char* next;
    // How long it may take, in frames.
    int most = 1200;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure;
// without it the struct would be dumped as raw bytes.
void PrintTo(const Situation& s, std::ostream* os) {
    *os << s.name;
}

// Puts the Necromant straight into S. The phase and action are written before ChangeState so that
// code run on entering S already sees them. An action left out is set to 0, not kept from before.
template <class S> void Enter(NecromantControler& c, int phase, int action = 0) {
    c.activePhase = phase;
    c.CurrentActionOfPhase = action;
    c.ChangeState<S>();
}

// GoogleTest makes a new fixture for each row, so counters, bones and positions changed by one row
// do not reach the next.
class NecromantStatesTest : public NecromantFixture, public ::testing::WithParamInterface<Situation> {};

TEST_P(NecromantStatesTest, LeadsToItsNextState) {
    BuildArena();
    PlacePlayer(T::kRightWallX - 1); // out of the way unless a row places it
    // Runs after the player is put by the right wall, so a row that calls PlacePlayer itself has
    // the last word. BuildArena has to come before both, since it fills in necromant and player.
    GetParam().enter(*this, *necromant);
    // NextState takes the state it finds when called as its starting point, so the one set by
    // enter is not counted as a change. With most = 1 the change must come in the very first
    // frame.
    EXPECT_EQ(NextState(GetParam().most), GetParam().next);
}

const Situation kSituations[] = {
    // Phase one.
    {"RunMeetsThePlayerAhead",
     [](auto& f, auto& c) {
         // Three units to the left of a Necromant that faces left, so the player is in its path.
         f.PlacePlayer(C - 3);
         f.Place(C, true);
         Enter<PhaseOneActionOne>(c, 1);
     },
     "AttackState"},
    {"RunTurnsAtTheWall",
     [](auto& f, auto& c) {
         // The player stays by the right wall, behind a run to the left, so it is the wall that
         // ends this run and not a blow.
         f.Place(C - 8, true);
         Enter<PhaseOneActionOne>(c, 1);
     },
     "PhaseOneActionSecond"},
    {"SwingEndsWhenThePlayerIsGone",
     [](auto& f, auto& c) {
         f.Place(C, true);
         Enter<AttackState>(c, 1);
     },
     "PhaseOneActionOne", 100},
    {"WalkFromTheWallFindsTheFirstPlatform",
     [](auto& f, auto& c) {
         f.Place(kAtLeftWall, false);
         Enter<PhaseOneActionSecond>(c, 1, 1);
     },
     "PhaseOneActionThird"},
    {"JumpLandsAndStartsTheRangedAttack",
     [](auto& f, auto& c) {
         f.Place(kAtLeftWall, false);
         Enter<PhaseOneActionThird>(c, 1, 2);
     },
     "PhaseOneActionFor"},
    // Recoil.
    {"RecoilOnTheGroundRestartsPhaseOne",
     [](auto& f, auto& c) {
         f.Place(C, true);
         // This row and the next differ only in PhaseOneIteration: 2 sends the recoil back to the
         // start of phase one, 0 sends it on to phase two.
         c.PhaseOneIteration = 2;
         Enter<HitState>(c, 1, 1);
     },
     "PhaseOneActionOne", 100},
    {"RecoilWithTheBlowsUsedUpStartsPhaseTwo",
     [](auto& f, auto& c) {
         f.Place(C, true);
         c.PhaseOneIteration = 0;
         Enter<HitState>(c, 1, 1);
     },
     "PhaseTwoActionOne", 100},
    {"RecoilInTheFinalPhaseSummonsAgain",
     [](auto& f, auto& c) {
         f.Place(C, true);
         // No iteration count is set here: in phase 3 the same HitState leads to the summons.
         Enter<HitState>(c, 3);
     },
     "StartSpawnSkeletonsState", 100},
    // Phase two.
    {"RunToTheInnerConsole",
     [](auto& f, auto& c) {
         f.Place(C, false);
         Enter<PhaseTwoActionOne>(c, 1);
     },
     "PhaseTwoActionTwo"},
    {"RunTowardsTheWallMeetsTheWallConsole",
     [](auto& f, auto& c) {
         f.Place(C - 8, true);
         Enter<PhaseTwoActionOne>(c, 1);
     },
     "PhaseTwoActionTwo"},
    {"HalfASummonWorksTheConsole",
     [](auto& f, auto& c) {
         f.Place(C + 5, true);
         Enter<PhaseTwoActionTwo>(c, 2, 1);
     },
     "PhaseTwoActionThird", 60},
    {"WalkFromTheConsoleFindsTheSecondPlatform",
     [](auto& f, auto& c) {
         f.Place(T::kConsoleRightX + 0.5f, true);
         Enter<PhaseTwoActionThird>(c, 2, 2);
     },
     "PhaseTwoActionFourth"},
    {"WalkTowardsAWallFindsItsLining",
     [](auto& f, auto& c) {
         f.Place(T::kWallConsoleLeftX + 0.5f, true);
         // The limit of 30 frames lets only a find close to the starting place pass.
         Enter<PhaseTwoActionThird>(c, 2, 2);
     },
     "PhaseTwoActionFourth", 30},
    {"HighJumpLandsAndRaisesTheBones",
     [](auto& f, auto& c) {
         f.Place(T::kConsoleRightX + 0.5f, true);
         Enter<PhaseTwoActionFourth>(c, 2, 3);
     },
     "PhaseTwoActionFifth"},
    {"RaisedBonesAreHeld",
     [](auto& f, auto& c) {
         f.Place(C, true);
         Enter<PhaseTwoActionFifth>(c, 2, 3);
     },
     "PhaseTwoActionSixth", 90},
    {"HeldBonesEndInWaiting",
     [](auto& f, auto& c) {
         // Entering the sixth action directly skips the states before it, so the row has to put
         // the bones up itself.
         f.bones->SetActive(true);
         f.Place(C, true);
         Enter<PhaseTwoActionSixth>(c, 2, 3);
     },
     "IdleState", 150},
    // The final phase.
    {"BackFromTheSecondPlatformToAConsole",
     [](auto& f, auto& c) {
         // The height is given because Place otherwise stands the Necromant on the floor.
         f.Place(T::kRoof2X, false, T::kRoof2Y);
         Enter<BackToConsoleState>(c, 3);
     },
     "SecondActivateConsoleState"},
    {"ConsoleWorkedAgain",
     [](auto& f, auto& c) {
         f.Place(C + 5, true);
         Enter<SecondActivateConsoleState>(c, 3);
     },
     "RunState", 60},
    {"RunAwayTurnsAtTheWall",
     [](auto& f, auto& c) {
         f.Place(C + 5, true);
         Enter<RunState>(c, 3);
     },
     "CheckDownSidePlatformState"},
    {"RunBackFindsTheFirstPlatform",
     [](auto& f, auto& c) {
         f.Place(kAtLeftWall, false);
         Enter<CheckDownSidePlatformState>(c, 3);
     },
     "BackToThePlatformState"},
    {"JumpBackWithTheBonesUpBreaksThem",
     [](auto& f, auto& c) {
         // The bones alone decide between this row and the next: the start and the jump are the
         // same, but with them up the landing leads to breaking them.
         f.bones->SetActive(true);
         f.Place(kAtLeftWall, false);
         Enter<BackToThePlatformState>(c, 3);
     },
     "DisableBoneProtectionState"},
    {"JumpBackWithoutBonesStandsDazed",
     [](auto& f, auto& c) {
         f.Place(kAtLeftWall, false);
         Enter<BackToThePlatformState>(c, 3);
     },
     "NecromantHurtState"},
    {"BrokenBonesLeadToTheSummons",
     [](auto& f, auto& c) {
         f.Place(C, true);
         Enter<DisableBoneProtectionState>(c, 3);
     },
     "StartSpawnSkeletonsState", 90},
    {"DazeEndsInTheSummons",
     [](auto& f, auto& c) {
         f.Place(C, true);
         Enter<NecromantHurtState>(c, 3);
     },
     "StartSpawnSkeletonsState", 320},
    {"RunFromTheFirstPlatformToAConsole",
     [](auto& f, auto& c) {
         f.Place(T::kRoof1LeftX, false, T::kRoof1Y);
         Enter<StartSpawnSkeletonsState>(c, 3);
     },
     "PlaySpawnSkeletonsAnimationState"},
    {"AWholeSummonBeforeEachSkeleton",
     [](auto& f, auto& c) {
         f.Place(C + 5, true);
         Enter<PlaySpawnSkeletonsAnimationState>(c, 3);
     },
     "SpawnSkeletonsState", 90},
    {"ASummonLeftToDoPausesAFrame",
     [](auto& f, auto& c) {
         f.Place(C + 5, true);
         // SpawnCount still includes the summon about to be made. At 2 one more remains after it,
         // so the state goes to the pause; at 1, in the next row, it was the last and the run
         // begins again.
         c.SpawnCount = 2;
         Enter<SpawnSkeletonsState>(c, 3);
     },
     "TempIdleState", 1},
    {"TheCyclesLastSummonRunsAgain",
     [](auto& f, auto& c) {
         f.Place(C + 5, true);
         c.SpawnCount = 1;
         Enter<SpawnSkeletonsState>(c, 3);
     },
     "RunState", 1},
    {"ThePauseLeadsToTheNextSummon",
     [](auto& f, auto& c) {
         f.Place(C + 5, true);
         // Closes the summoning loop: animation, skeleton, one-frame pause, animation again, until
         // SpawnCount sends SpawnSkeletonsState to RunState instead.
         Enter<TempIdleState>(c, 3);
     },
     "PlaySpawnSkeletonsAnimationState", 1},
};

// The last argument names the tests by row instead of by index, for example
// Situations/NecromantStatesTest.LeadsToItsNextState/RunMeetsThePlayerAhead, so a single row can
// be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Situations, NecromantStatesTest, ::testing::ValuesIn(kSituations),
                         [](const auto& row) { return std::string(row.param.name); });

// The jumps of every phase land it on the platform they were aimed at.
struct Jump {
    const char* name;
    // Starts the walk or run before the jump, not the jump itself, so the place it takes off from
    // is the one the states found.
    std::function<void(NecromantFixture&, NecromantControler&)> enter;
    // The state that follows the landing pause.
    const char* landed;
    // The height expected of the Necromant's own position, which is at its feet: Place puts the
    // same point at kFloorY to stand it on the floor.
    float top;
    // The platform's two edges, its centre less and plus half its width. The Necromant's position
    // must lie strictly between them.
    float fromX, toX;
};

void PrintTo(const Jump& j, std::ostream* os) {
    *os << j.name;
}

class NecromantJumpTest : public NecromantFixture, public ::testing::WithParamInterface<Jump> {};

// Unlike the table above, this lets states pass by unchecked until the landed one appears, because
// a jump row runs through several of them.
TEST_P(NecromantJumpTest, LandsOnItsPlatform) {
    BuildArena();
    PlacePlayer(T::kRightWallX - 1);
    GetParam().enter(*this, *necromant);
    // The state is looked at before each step, so the loop stops on the frame in which the landed
    // state first shows and the Necromant has no further frames to move away.
    for (int i = 0; i < 600 && State() != GetParam().landed; ++i)
        Frames(1);
    // Fatal on purpose: if the 600 frames ran out, the position below would say nothing about a
    // landing.
    ASSERT_EQ(State(), GetParam().landed);
    const glm::vec3 at = necromantObject->position();
    EXPECT_NEAR(at.y, GetParam().top, 0.1f);
    EXPECT_GT(at.x, GetParam().fromX);
    EXPECT_LT(at.x, GetParam().toX);
}

const Jump kJumps[] = {
    {"PhaseOneOntoTheLeftFirstPlatform",
     [](auto& f, auto& c) {
         f.Place(kAtLeftWall, false);
         Enter<PhaseOneActionSecond>(c, 1, 1);
     },
     "PhaseOneActionFor", T::kRoof1Y, T::kRoof1LeftX - T::kRoof1Width / 2,
     T::kRoof1LeftX + T::kRoof1Width / 2},
    {"PhaseOneOntoTheRightFirstPlatform",
     [](auto& f, auto& c) {
         // The mirror image of the row above: as far from the right as kAtLeftWall is from the
         // left about the centre, and facing the other way.
         f.Place(2 * C - kAtLeftWall, true);
         Enter<PhaseOneActionSecond>(c, 1, 1);
     },
     "PhaseOneActionFor", T::kRoof1Y, T::kRoof1RightX - T::kRoof1Width / 2,
     T::kRoof1RightX + T::kRoof1Width / 2},
    {"PhaseTwoOntoTheSecondPlatformFromTheRight",
     [](auto& f, auto& c) {
         f.Place(T::kConsoleRightX + 0.5f, true);
         Enter<PhaseTwoActionThird>(c, 2, 2);
     },
     "PhaseTwoActionFifth", T::kRoof2Y, T::kRoof2X - T::kRoof2Width / 2, T::kRoof2X + T::kRoof2Width / 2},
    {"PhaseTwoOntoTheSecondPlatformFromTheLeft",
     [](auto& f, auto& c) {
         // Approaches from the opposite side to the row above but must end on the same platform,
         // so the aim has to work in both directions.
         f.Place(T::kConsoleLeftX - 0.5f, false);
         Enter<PhaseTwoActionThird>(c, 2, 2);
     },
     "PhaseTwoActionFifth", T::kRoof2Y, T::kRoof2X - T::kRoof2Width / 2, T::kRoof2X + T::kRoof2Width / 2},
    {"FinalPhaseBackOntoTheFirstPlatform",
     [](auto& f, auto& c) {
         f.Place(kAtLeftWall, false);
         // The bones are left down, so the landing ends in the daze and not in
         // DisableBoneProtectionState.
         Enter<CheckDownSidePlatformState>(c, 3);
     },
     "NecromantHurtState", T::kRoof1Y, T::kRoof1LeftX - T::kRoof1Width / 2,
     T::kRoof1LeftX + T::kRoof1Width / 2},
};

INSTANTIATE_TEST_SUITE_P(Jumps, NecromantJumpTest, ::testing::ValuesIn(kJumps),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
