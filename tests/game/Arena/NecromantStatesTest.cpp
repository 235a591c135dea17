// SPDX-License-Identifier: GPL-3.0-or-later
// The Necromant's states as a table of situations and the state each leads to, in the real
// arena: every phase's entry and exit, the jumps that must land it on its platforms, and the
// lines its states write.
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
#include <string_view>

namespace {

using necromanttest::NecromantFixture;
using T = ArenaTuning;
// The arena's middle, the point most scenes are measured from. An offset is added to or taken from
// it, as in C - 8, and 2 * C - x mirrors a position to the other side.
constexpr float C = T::kCenterX;
// Where the Necromant stands when its eye is just within turning reach of the left wall.
constexpr float kAtLeftWall = T::kLeftWallX + 0.9f;

// One row of the table. The scene is built and the state entered by one callable, so a row can set
// counters, bones or the player in whatever order it needs before the switch.
struct Situation {
    const char* name;
    // Sets the scene up and enters the state under test.
    std::function<void(NecromantFixture&, NecromantControler&)> enter;
    // The class name of the state that must come directly after the one entered. A state passed
    // through on the way to a later one has to be named here, not the later one.
    const char* next;
    // How long it may take, in frames.
    int most = 1200;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints. Without it a failing row would be shown as raw bytes rather than by its name.
void PrintTo(const Situation& s, std::ostream* os) {
    *os << s.name;
}

// Puts the controller straight into S, past the states that normally lead there. Phase and action
// are written before the switch, so S's entry already finds them in place. The action is written
// even when left out, as 0, so no value from the arena's start-up stays behind.
template <class S> void Enter(NecromantControler& c, int phase, int action = 0) {
    c.activePhase = phase;
    c.CurrentActionOfPhase = action;
    c.ChangeState<S>();
}

// GoogleTest makes a new fixture object for each row, so no row inherits a position, a counter or
// raised bones from the one before.
class NecromantStatesTest : public NecromantFixture, public ::testing::WithParamInterface<Situation> {};

// The player is parked by the right wall before the row runs, which lets a row that needs it
// nearer simply place it again. The row's callable must come last, since it ends by entering the
// state whose successor is then awaited.
TEST_P(NecromantStatesTest, LeadsToItsNextState) {
    BuildArena();
    PlacePlayer(T::kRightWallX - 1); // out of the way unless a row places it
    GetParam().enter(*this, *necromant);
    EXPECT_EQ(NextState(GetParam().most), GetParam().next);
}

// A row that gives no limit has the default 1200 frames, enough for runs across the arena. States
// that just play a clip or decide at once carry a tight limit, so a state that lingers fails too.
const Situation kSituations[] = {
    // Phase one.
    {"RunMeetsThePlayerAhead",
     [](auto& f, auto& c) {
         // The player stands 3 to the left of the Necromant, and the flag true turns the Necromant
         // left, so the player is ahead of it.
         f.PlacePlayer(C - 3);
         f.Place(C, true);
         Enter<PhaseOneActionOne>(c, 1);
     },
     "AttackState"},
    {"RunTurnsAtTheWall",
     [](auto& f, auto& c) {
         // It heads left with the player parked far behind it by the right wall, so nothing but
         // the wall can end this run.
         f.Place(C - 8, true);
         Enter<PhaseOneActionOne>(c, 1);
     },
     "PhaseOneActionSecond"},
    {"SwingEndsWhenThePlayerIsGone",
     [](auto& f, auto& c) {
         // No player is placed, so the parked one is out of the swing's reach and the state goes
         // back to the run instead of striking on.
         f.Place(C, true);
         Enter<AttackState>(c, 1);
     },
     "PhaseOneActionOne", 100},
    {"WalkFromTheWallFindsTheFirstPlatform",
     [](auto& f, auto& c) {
         // The wall is behind it: it starts at the left wall facing right. The action passed is 1,
         // and the jump that follows this walk is entered with 2 in the next row.
         f.Place(kAtLeftWall, false);
         Enter<PhaseOneActionSecond>(c, 1, 1);
     },
     "PhaseOneActionThird"},
    {"JumpLandsAndStartsTheRangedAttack",
     [](auto& f, auto& c) {
         // The jump is entered directly, without the walk that finds the platform, from the same
         // spot where that walk begins.
         f.Place(kAtLeftWall, false);
         Enter<PhaseOneActionThird>(c, 1, 2);
     },
     "PhaseOneActionFor"},
    // Recoil.
    {"RecoilOnTheGroundRestartsPhaseOne",
     [](auto& f, auto& c) {
         f.Place(C, true);
         // This counter alone separates this row from the next one: with 2 the recoil leads back
         // into phase one, with 0 on to phase two. It is set before the state is entered, so the
         // recoil sees it whether it reads it on entry or later.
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
         // The counter is left alone here: in phase 3 the recoil has to lead to the summons.
         f.Place(C, true);
         Enter<HitState>(c, 3);
     },
     "StartSpawnSkeletonsState", 100},
    // Phase two.
    {"RunToTheInnerConsole",
     [](auto& f, auto& c) {
         // It runs right from the middle. The phase passed is still 1, as in the recoil row that
         // leads to this state, while the later states of phase two are entered with 2.
         f.Place(C, false);
         Enter<PhaseTwoActionOne>(c, 1);
     },
     "PhaseTwoActionTwo"},
    {"RunTowardsTheWallMeetsTheWallConsole",
     [](auto& f, auto& c) {
         // The same state from the other side: from 8 left of the middle, running left, it comes
         // to the console by the wall, and the outcome must not differ.
         f.Place(C - 8, true);
         Enter<PhaseTwoActionOne>(c, 1);
     },
     "PhaseTwoActionTwo"},
    {"HalfASummonWorksTheConsole",
     [](auto& f, auto& c) {
         // Half a summon gets 60 frames here; the whole one played by
         // PlaySpawnSkeletonsAnimationState gets 90 in its own row.
         f.Place(C + 5, true);
         Enter<PhaseTwoActionTwo>(c, 2, 1);
     },
     "PhaseTwoActionThird", 60},
    {"WalkFromTheConsoleFindsTheSecondPlatform",
     [](auto& f, auto& c) {
         // It starts half a unit outside the right console and faces left, towards the middle,
         // where the second platform has to be found on the way.
         f.Place(T::kConsoleRightX + 0.5f, true);
         Enter<PhaseTwoActionThird>(c, 2, 2);
     },
     "PhaseTwoActionFourth"},
    {"WalkTowardsAWallFindsItsLining",
     [](auto& f, auto& c) {
         // Facing left beside the wall console it has hardly any way to go, so 30 frames must do.
         // The next state is the same as for a platform: the lining counts as a find.
         f.Place(T::kWallConsoleLeftX + 0.5f, true);
         Enter<PhaseTwoActionThird>(c, 2, 2);
     },
     "PhaseTwoActionFourth", 30},
    {"HighJumpLandsAndRaisesTheBones",
     [](auto& f, auto& c) {
         // Skips the walk and starts the jump from the spot where the row above begins its walk.
         // The landing must lead to PhaseTwoActionFifth.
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
         // The states that come before this one are skipped, so the row has to put the bones up
         // itself.
         f.bones->SetActive(true);
         f.Place(C, true);
         Enter<PhaseTwoActionSixth>(c, 2, 3);
     },
     "IdleState", 150},
    // The final phase.
    {"BackFromTheSecondPlatformToAConsole",
     [](auto& f, auto& c) {
         // The third argument is a height: it starts up on the second platform instead of on the
         // floor.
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
         // Facing left with the player parked on the right, it runs away from the player until the
         // wall turns it.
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
         // This row and the next differ in the bones alone. With them up the landing leads to
         // DisableBoneProtectionState, without them to NecromantHurtState.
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
         // The daze is the longest of the timed states here, hence 320 frames where the others of
         // this phase need 90 or fewer.
         f.Place(C, true);
         Enter<NecromantHurtState>(c, 3);
     },
     "StartSpawnSkeletonsState", 320},
    {"RunFromTheFirstPlatformToAConsole",
     [](auto& f, auto& c) {
         // It begins on top of the left first platform, facing right, and has to get down and
         // reach a console within the default limit.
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
         // With 2 the summon made here is not the cycle's last, so the state goes to its pause;
         // with 1, in the next row, it goes to RunState. The limit of one frame means the choice
         // falls in the first update.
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
         // This closes the loop: after the one-frame pause the summon's animation is played again
         // before another skeleton comes.
         f.Place(C + 5, true);
         Enter<TempIdleState>(c, 3);
     },
     "PlaySpawnSkeletonsAnimationState", 1},
};

// The row's name becomes part of the test's name. GoogleTest takes only letters, digits and
// underscores there and refuses repeats, so a new row needs a unique name without spaces.
INSTANTIATE_TEST_SUITE_P(Situations, NecromantStatesTest, ::testing::ValuesIn(kSituations),
                         [](const auto& row) { return std::string(row.param.name); });

// The jumps of every phase land it on the platform they were aimed at.
struct Jump {
    const char* name;
    // Enters the walk before the jump, not the jump itself, so the state's own search for the
    // platform decides where it takes off.
    std::function<void(NecromantFixture&, NecromantControler&)> enter;
    // The state that follows the landing pause.
    const char* landed;
    // The height of the platform's upper face, which the Necromant's position must match to within
    // 0.1 after landing.
    float top;
    // The platform's edges, its centre less and plus half its width. A landing exactly on an edge
    // fails, as both comparisons are strict.
    float fromX, toX;
};

void PrintTo(const Jump& j, std::ostream* os) {
    *os << j.name;
}

class NecromantJumpTest : public NecromantFixture, public ::testing::WithParamInterface<Jump> {};

// Unlike the table above, this waits for a named state and lets others pass in between: a phase
// one row goes through PhaseOneActionSecond and PhaseOneActionThird before PhaseOneActionFor.
TEST_P(NecromantJumpTest, LandsOnItsPlatform) {
    BuildArena();
    PlacePlayer(T::kRightWallX - 1);
    GetParam().enter(*this, *necromant);
    // The state is looked at before each frame, so the loop stops on the very frame of the change
    // and the position is read before the next state can move it away.
    for (int i = 0; i < 600 && State() != GetParam().landed; ++i)
        Frames(1);
    // Stops the test here if the state never came, since a position taken in mid-run or mid-air
    // would only add misleading failures.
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
         // The left start mirrored about the middle: a point d to the left of C becomes one d to
         // its right. It faces left this time, again away from the wall.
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
         // The mirror of the row above, from outside the left console. Both aim at the one second
         // platform, so the bounds are the same.
         f.Place(T::kConsoleLeftX - 0.5f, false);
         Enter<PhaseTwoActionThird>(c, 2, 2);
     },
     "PhaseTwoActionFifth", T::kRoof2Y, T::kRoof2X - T::kRoof2Width / 2, T::kRoof2X + T::kRoof2Width / 2},
    {"FinalPhaseBackOntoTheFirstPlatform",
     [](auto& f, auto& c) {
         // The bones are not put up, which is why the landing leads to NecromantHurtState and not
         // to DisableBoneProtectionState.
         f.Place(kAtLeftWall, false);
         Enter<CheckDownSidePlatformState>(c, 3);
     },
     "NecromantHurtState", T::kRoof1Y, T::kRoof1LeftX - T::kRoof1Width / 2,
     T::kRoof1LeftX + T::kRoof1Width / 2},
};

INSTANTIATE_TEST_SUITE_P(Jumps, NecromantJumpTest, ::testing::ValuesIn(kJumps),
                         [](const auto& row) { return std::string(row.param.name); });

// When a state's update line is written.
enum class Updates {
    // In every update, into the traced story only.
    Traced,
    // In the two updates of its jump on the ground (the touchdown, the end of the stand), always.
    OnTheGround,
    // In its one update, which makes a summon, always.
    Summon,
};

// A state of phase two or of the final phase and the lines it writes in one visit, from a
// situation that leads it on to its next state.
struct StateLines {
    const char* name;
    std::function<void(NecromantFixture&, NecromantControler&)> enter;
    // Its entry's, update's and exit's lines; none where null.
    const char* entered;
    // How often this line is expected is decided by the row's Updates value together with tracing,
    // whereas the entry's and exit's lines are expected once.
    const char* updated;
    const char* left;
    Updates updates = Updates::Traced;
    // Bounds the updates of one visit, so a state that never leaves fails the test instead of
    // hanging it.
    int most = 1200;
};

void PrintTo(const StateLines& s, std::ostream* os) {
    *os << s.name;
}

class NecromantLinesTest : public NecromantFixture, public ::testing::WithParamInterface<StateLines> {
protected:
    // The switch outlives the fixture, and the last pass leaves it on. Resetting it here also
    // covers a test that stops early at a failed assertion; otherwise later tests would write
    // traced lines.
    ~NecromantLinesTest() override { GameTrace::enabled() = false; }
    // The lines that are exactly `text`, and where the last of them stands in the log.
    int Lines(const char* text) const {
        // A row without such a line has null here, and a string_view must not be made from null.
        // Zero is also the count the test expects for it.
        if (!text) return 0;
        int n = 0;
        // The whole text must match, so a longer line that merely contains the wanted words is not
        // counted.
        for (const auto& l : log.lines())
            n += l.text == std::string_view(text) ? 1 : 0;
        return n;
    }
    long Last(const char* text) const {
        const auto& lines = log.lines();
        // The test runs before the decrement, so three lines are visited as 2, 1, 0 and an empty
        // log not at all, without the unsigned index wrapping inside the loop.
        for (size_t i = lines.size(); i-- > 0;) {
            if (text && lines[i].text == std::string_view(text)) return static_cast<long>(i);
        }
        // Lower than every index, so a missing line can't pass for one that came after another.
        return -1;
    }
};

// Its entry's and exit's lines once each, traced or not; its update's as the row says. The
// update that switches away writes its line after the switch: after the exit's line.
TEST_P(NecromantLinesTest, WritesItsLines) {
    const StateLines& row = GetParam();
    // Both passes run in one test, each in an arena of its own, because the entry's and exit's
    // lines must be the same in both.
    for (const bool traced : {false, true}) {
        SCOPED_TRACE(traced ? "traced" : "untraced");
        // Set before the arena is built, so that building and visiting run under the same setting.
        GameTrace::enabled() = traced;
        BuildArena();
        PlacePlayer(T::kRightWallX - 1);
        // Drops what the building and the previous pass wrote; the counts below must come from
        // this visit alone.
        log.Clear();
        row.enter(*this, *necromant);
        // Taken right after the switch. Later only the address is compared, to tell when another
        // state has taken its place.
        const StateMachine* visited = necromant->state.Get();
        // No frame has run yet, so the entry's line must come from the switch itself.
        EXPECT_EQ(Lines(row.entered), row.entered ? 1 : 0);
        int updates = 0;
        while (necromant->state.Get() == visited && updates < row.most) {
            // The exit's line must not appear while the state is still the current one.
            EXPECT_EQ(Lines(row.left), 0);
            Frames(1);
            ++updates;
        }
        ASSERT_NE(necromant->state.Get(), visited) << "it never left";
        EXPECT_EQ(Lines(row.entered), row.entered ? 1 : 0);
        EXPECT_EQ(Lines(row.left), row.left ? 1 : 0);
        // A traced visit of 40 updates must give 40 lines and an untraced one none. The other two
        // kinds ignore tracing: 2 lines for the jump and 1 for the summon, however long the visit.
        const int written = row.updates == Updates::Traced        ? (traced ? updates : 0)
                            : row.updates == Updates::OnTheGround ? 2
                                                                  : 1;
        EXPECT_EQ(Lines(row.updated), written) << "over " << updates << " updates";
        // The order can be checked only where both lines exist, so untraced passes of traced rows
        // and the summon, which has no exit line, are left out.
        if (written > 0 && row.left) {
            EXPECT_GT(Last(row.updated), Last(row.left));
        }
    }
}

// The scenes are those kSituations uses for the same states, which shows that each of them leads
// on and the visit ends.
const StateLines kStateLines[] = {
    // Phase two.
    {"PhaseTwoActionOne",
     [](auto& f, auto& c) {
         f.Place(C, false);
         Enter<PhaseTwoActionOne>(c, 1);
     },
     "Phase two action one enter", "Phase two action one update", "Phase two action one exit"},
    {"PhaseTwoActionTwo",
     [](auto& f, auto& c) {
         f.Place(C + 5, true);
         Enter<PhaseTwoActionTwo>(c, 2, 1);
     },
     "Phase two action two enter", "Phase two action two update", "Phase two action two exit"},
    {"PhaseTwoActionThird",
     [](auto& f, auto& c) {
         f.Place(T::kConsoleRightX + 0.5f, true);
         Enter<PhaseTwoActionThird>(c, 2, 2);
     },
     "Phase two action third enter", "Phase two action third update", "Phase two action third exit"},
    {"PhaseTwoActionFourth",
     [](auto& f, auto& c) {
         f.Place(T::kConsoleRightX + 0.5f, true);
         Enter<PhaseTwoActionFourth>(c, 2, 3);
     },
     "Phase two action fourth enter", "Phase two action fourth update", "Phase two action fourth exit"},
    {"PhaseTwoActionFifth",
     [](auto& f, auto& c) {
         f.Place(C, true);
         Enter<PhaseTwoActionFifth>(c, 2, 3);
     },
     "Phase two action fifth enter", "Phase two action fifth update", "Phase two action fifth exit"},
    {"PhaseTwoActionSixth",
     [](auto& f, auto& c) {
         // Put up by hand, as the state that raises them is not visited here.
         f.bones->SetActive(true);
         f.Place(C, true);
         Enter<PhaseTwoActionSixth>(c, 2, 3);
     },
     "Phase two action sixth enter", "Phase two action sixth update", "Phase two action sixth exit"},
    // The final phase.
    {"BackToConsoleState",
     [](auto& f, auto& c) {
         f.Place(T::kRoof2X, false, T::kRoof2Y);
         Enter<BackToConsoleState>(c, 3);
     },
     "Back to console enter", "Back to console update", "Back to console exit"},
    // It works the console as in phase two, and says so in the same words.
    {"SecondActivateConsoleState",
     [](auto& f, auto& c) {
         f.Place(C + 5, true);
         Enter<SecondActivateConsoleState>(c, 3);
     },
     "Phase two action two enter", "Phase two action two update", "Phase two action two exit"},
    {"RunState",
     [](auto& f, auto& c) {
         f.Place(C + 5, true);
         Enter<RunState>(c, 3);
     },
     "Run state enter", "Run state update", "Run state exit"},
    {"BackToThePlatformState",
     [](auto& f, auto& c) {
         // The visit lasts the whole jump, yet just two updates write. That is why this row
         // overrides the default kind.
         f.Place(kAtLeftWall, false);
         Enter<BackToThePlatformState>(c, 3);
     },
     "Back to the Platform state enter", "Back to the Platform state update",
     "Back to the Platform state exit", Updates::OnTheGround},
    {"DisableBoneProtectionState",
     [](auto& f, auto& c) {
         f.Place(C, true);
         Enter<DisableBoneProtectionState>(c, 3);
     },
     "Disable Bone Protection state enter", "Disable Bone Protection state update",
     "Disable Bone Protection state exit"},
    {"NecromantHurtState",
     [](auto& f, auto& c) {
         f.Place(C, true);
         Enter<NecromantHurtState>(c, 3);
     },
     "Necromant hurt state enter", "Necromant hurt state update", "Necromant hurt state exit"},
    {"StartSpawnSkeletonsState",
     [](auto& f, auto& c) {
         f.Place(T::kRoof1LeftX, false, T::kRoof1Y);
         Enter<StartSpawnSkeletonsState>(c, 3);
     },
     "Start spawn skeleton enter", "Start spawn skeleton update", "Start spawn skeleton exit"},
    {"SpawnSkeletonsState",
     [](auto& f, auto& c) {
         f.Place(C + 5, true);
         // With 2 the state moves on to its pause after one update, so that update's summon line
         // is the single one expected.
         c.SpawnCount = 2;
         Enter<SpawnSkeletonsState>(c, 3);
     },
     nullptr, "Spawn skeleton", nullptr, Updates::Summon},
};

INSTANTIATE_TEST_SUITE_P(States, NecromantLinesTest, ::testing::ValuesIn(kStateLines),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
