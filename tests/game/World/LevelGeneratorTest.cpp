// SPDX-License-Identifier: GPL-3.0-or-later
// The level generator lays the street one column a step, from its timers and draws.
#include "StreetFixture.h"

#include <functional>

using namespace streettest;

namespace {

using Laid = std::vector<std::string>;

// One row of the table: a street state, the draws it needs and what the following steps must lay.
// The loop at the end of the test runs each row on a newly built street, so rows do not affect one
// another.
struct GeneratorCase {
    const char* name;
    // Runs after ClearTimers, so a row names only the timers that must differ from the cleared
    // state.
    std::function<void(Game&)> setup;
    // Chooses the seed by the draws it must give (each from [0, 100)); none: any seed.
    std::function<bool(engine::Random&)> draws;
    // Each inner list is compared with the result of one Step, order included: {"PitRight",
    // "Fence"} would not match the same two pieces reversed.
    std::vector<Laid> steps;
};

class LevelGenerator : public StreetFixture {};

TEST_F(LevelGenerator, LaysWhatItsTimersAndDrawsCallFor) {
    // Accepts 0 to 20, the draws that start a pit; highDraw accepts the rest, 21 to 99.
    const auto lowDraw = [](engine::Random& r) { return r.Range(0, 100) <= 20; };
    const auto highDraw = [](engine::Random& r) { return r.Range(0, 100) > 20; };
    // A pit, then solid street where the next ground draw is made.
    const auto lowThenHigh = [](engine::Random& r) {
        const int first = r.Range(0, 100);
        // The second number is drawn only when the first is low, so the pair stands for two ground
        // draws in a row.
        return first <= 20 && r.Range(0, 100) > 20;
    };
    // Returns a setup for a street on which a pit may start at once. The speed is captured by
    // value because the setup runs long after this call has returned. Some rows call it first and
    // then change single fields.
    const auto pitAtSpeed = [](float speed) {
        return [speed](Game& g) {
            g.objectSpeed = speed;
            g.pitTimer = 0;
            g.gameTimer = 10;
            g.fenceTimer = 1;
            // As after a floor tile: the ground is due in this step, and runs level with the pit.
            g.floorTimer = 1;
            // Far from the houses, the obstacles and the arches, so only the ground and fence speak.
            g.houseTimer = g.obstacleTimer = g.mobsTimer = 1000;
            g.bushesTimer = 1000;
        };
    };
    // For the pit rows, the gap is the speed divided by 2.5 with the fraction dropped: 5.8 gives
    // 2.32, so two tiles, 7.5 gives exactly three, and 1.5 gives 0.6, so none. The fence is due
    // from the first step but shows up only beside the piece that closes the pit, as there is no
    // ground to carry it before.
    const std::vector<GeneratorCase> cases = {
        {"first step of a run: floor and fence", [](Game&) {}, highDraw, {{"Floor", "Fence"}}},
        // One gap tile per 2.5 of speed: what a runner held against the forward wall clears.
        {"pit at speed 5.8 has two gap tiles",
         pitAtSpeed(5.8f),
         lowDraw,
         {{"PitLeft"}, {"Empty"}, {"Empty"}, {"PitRight", "Fence"}, {"Floor"}}},
        {"pit at speed 7.5 has three gap tiles",
         pitAtSpeed(7.5f),
         lowDraw,
         {{"PitLeft"}, {"Empty"}, {"Empty"}, {"Empty"}, {"PitRight", "Fence"}}},
        {"pit at speed 1.5 has no gap tile", pitAtSpeed(1.5f), lowDraw, {{"PitLeft"}, {"PitRight", "Fence"}}},
        {"pit begun below speed 1 closes in the next step",
         pitAtSpeed(0.5f),
         lowThenHigh,
         {{"PitLeft"}, {"PitRight", "Fence"}, {"Floor"}}},
        {"a high ground draw lays floor where a pit could start",
         pitAtSpeed(5.0f),
         highDraw,
         {{"Floor", "Fence"}}},
        {"no pit within five steps of the last arch",
         [pitAtSpeed](Game& g) {
             // Has to come before the change below, since it sets gameTimer to 10 itself and would
             // undo the 4.
             pitAtSpeed(5.0f)(g);
             g.gameTimer = 4;
         },
         lowDraw,
         {{"Floor", "Fence"}}},
        {"boss level: the street ends in a pit and the portal opens",
         [pitAtSpeed](Game& g) {
             pitAtSpeed(5.0f)(g);
             g.bossLvL = true;
         },
         {},
         {{"PitLeft"}, {"Empty"}, {"Empty"}}},
        {"boss level: a pit's right edge comes with a floor tile",
         [](Game& g) {
             g.bossLvL = true;
             // Starts the step inside an open gap, as if the left edge had been laid earlier; the
             // right edge is then the piece that is due.
             g.isEmpty = true;
             g.pitTimer = 1;
             g.floorTimer = 1;
             g.fenceTimer = 5;
             g.houseTimer = g.obstacleTimer = g.mobsTimer = g.bushesTimer = 1000;
             g.gameTimer = 10;
         },
         {},
         {{"PitRight", "Floor"}, {"Floor"}}},
        {"enemies come while an obstacle's timer runs",
         [](Game& g) {
             // A step takes one off, so 2 leaves the floor undue and the row's single step shows
             // the enemies alone. The rows below use the same value for the same reason.
             g.floorTimer = 2;
             g.pitTimer = -5;
             g.fenceTimer = 5;
             // Still running, but too far from zero to lay an obstacle in this step.
             g.obstacleTimer = 5;
             g.mobsTimer = 1;
             g.houseTimer = g.bushesTimer = 1000;
         },
         {},
         {{"Mobs"}}},
        {"an arch after a hundred steps of clear street",
         [](Game& g) {
             g.floorTimer = 2;
             g.gameTimer = 100;
             g.pitTimer = -6;
             g.longHouseTimer = -1;
             g.fenceTimer = 5;
             g.houseTimer = g.obstacleTimer = g.bushesTimer = g.mobsTimer = 1000;
         },
         {},
         {{"Arch"}}},
        {"succubs from the third arch on",
         [](Game& g) {
             g.floorTimer = 2;
             g.fenceTimer = 5;
             // Stands for three arches already passed; the row lays only what that count unlocks.
             g.arcTimer = 3;
             g.succubTimer = 1;
             g.houseTimer = g.obstacleTimer = g.bushesTimer = 1000;
         },
         {},
         {{"Succubs"}}},
        {"scrolls replace coins from the fourth arch on",
         [](Game& g) {
             g.floorTimer = 2;
             g.fenceTimer = 5;
             g.arcTimer = 4;
             g.coinTimer = 1;
             // The window is still open for a few steps, while coinTimer at 1 makes a piece due in
             // this one. Both are needed for a coin or a scroll.
             g.coinLong = 3;
             // With four arches passed succubs may come as well, so their timer is held off here,
             // unlike in the coin row below.
             g.houseTimer = g.obstacleTimer = g.bushesTimer = g.succubTimer = 1000;
         },
         [](engine::Random& r) { return r.Range(0, 100) >= 71; },
         {{"Scrolls"}}},
        {"a coin window lays coins on a high draw",
         [](Game& g) {
             g.floorTimer = 2;
             g.fenceTimer = 5;
             g.coinTimer = 1;
             g.coinLong = 3;
             g.houseTimer = g.obstacleTimer = g.bushesTimer = 1000;
         },
         [](engine::Random& r) { return r.Range(0, 100) >= 71; },
         {{"Coins"}}},
        {"a shield box on the box window's highest draws",
         [](Game& g) {
             g.floorTimer = 2;
             g.fenceTimer = 5;
             g.boxTimer = 1;
             g.boxLong = 3;
             g.houseTimer = g.obstacleTimer = g.bushesTimer = 1000;
         },
         [](engine::Random& r) { return r.Range(0, 100) >= 91; },
         {{"ShieldBoxs"}}},
    };
    for (const GeneratorCase& c : cases) {
        SCOPED_TRACE(c.name);
        BuildStreet(8);
        ClearTimers();
        c.setup(*game);
        // Seeding comes last, so numbers drawn while building cannot shift the sequence: the
        // step's first draw is the one the predicate accepted. An empty predicate leaves the
        // generator as it is.
        if (c.draws) engine.random().Seed(SeedWhere(c.draws));
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            EXPECT_EQ(Step(), c.steps[i]);
        }
    }
}

TEST_F(LevelGenerator, FirstStepDrawsOneNumber) {
    BuildStreet(8);
    ClearTimers();
    // A copy taken before the step. Advancing it by the one expected draw must bring it level with
    // the real generator; a draw too many or too few would make the next numbers differ.
    engine::Random expected = engine.random();
    Step();
    expected.Range(0, 100);
    EXPECT_EQ(engine.random().Next(), expected.Next());
}

TEST_F(LevelGenerator, BoxStepDrawsNothingWhenBoxesAreGone) {
    // Sets the size of this one pool to zero; the timers below then make a box due with nothing to
    // lay.
    BuildStreet(8, {{"Boxes", 0}});
    ClearTimers();
    Game& g = *game;
    g.floorTimer = 2;
    g.fenceTimer = 5;
    g.boxTimer = 1;
    g.boxLong = 3;
    g.houseTimer = g.obstacleTimer = g.bushesTimer = 1000;
    const engine::Random before = engine.random();
    EXPECT_EQ(Step(), Laid{});
    // Next changes the generator it is called on, so the constant copy needs a second, changeable
    // one.
    engine::Random untouched = before;
    EXPECT_EQ(engine.random().Next(), untouched.Next());
}

// Laying a house sets the timers that let coins and boxes appear along it. The window is 4 steps
// for a house and 10 for a long one, while the start is the same for both: coins after 2, boxes
// after 3.
TEST_F(LevelGenerator, HouseStepOpensTheCoinAndBoxWindows) {
    struct Row {
        bool longHouse;
        const char* pool;
        int window;
        int length;
    };
    for (const Row& row : {Row{false, "House", 4, 6}, Row{true, "LongHouse", 10, 15}}) {
        SCOPED_TRACE(row.pool);
        BuildStreet(8);
        ClearTimers();
        Game& g = *game;
        g.floorTimer = 2; // no ground draw: the house draw is the step's first
        g.fenceTimer = 5;
        g.gameTimer = 6;
        g.obstacleTimer = g.bushesTimer = 1000;
        // One predicate serves both rows: a draw of 20 or less brings the long house, a higher one
        // the short.
        engine.random().Seed(
            SeedWhere([&](engine::Random& r) { return (r.Range(0, 100) <= 20) == row.longHouse; }));
        EXPECT_EQ(Step(), Laid{row.pool});
        EXPECT_EQ(g.coinLong, row.window);
        EXPECT_EQ(g.boxLong, row.window);
        EXPECT_EQ(g.coinTimer, 2);
        EXPECT_EQ(g.boxTimer, 3);
        // Set by both kinds of house, to 6 and 15, and in each case longer than the coin window.
        EXPECT_EQ(g.longHouseTimer, row.length);
    }
}

TEST_F(LevelGenerator, EnemyIntervalAtTopDifficultyStaysPositive) {
    // Enough pieces for an enemy group in each of the 200 steps without the pool running dry.
    BuildStreet(200);
    ClearTimers();
    Game& g = *game;
    g.monsterMultiplaer = 13;
    for (int i = 0; i < 200; ++i) {
        // Rearmed before every step, because each one moves the timers; only the enemies are due
        // each time.
        g.floorTimer = 2;
        g.fenceTimer = 5;
        g.pitTimer = -5;
        g.obstacleTimer = 5;
        g.mobsTimer = 1;
        g.houseTimer = g.bushesTimer = 1000;
        Step();
        // A new interval of 2 or more means the next group cannot be due in the very next step.
        ASSERT_GE(g.mobsTimer, 2);
        ASSERT_LE(g.mobsTimer, 6);
    }
}

TEST_F(LevelGenerator, PortalOpensOnlyWhenItsTimerIsDue) {
    for (int portalTimer : {0, 5}) {
        SCOPED_TRACE(portalTimer);
        engine::GameObject* portal = nullptr;
        BuildStreet(30, {}, [&](engine::Scene& s, Game& g) {
            portal = &s.CreateObject("BossPortal");
            portal->SetActive(false);
            g.BossPortal = portal;
        });
        ClearTimers();
        Game& g = *game;
        g.bossLvL = true;
        g.pitTimer = 0;
        g.gameTimer = 10;
        g.fenceTimer = 1;
        // The step takes one off before the check, so a start of 1 is due at once and a start of 6
        // still has 5 left.
        g.portalTimer = portalTimer + 1;
        g.houseTimer = g.bushesTimer = 1000;
        EXPECT_EQ(Step(), Laid{"PitLeft"});
        EXPECT_EQ(portal->activeSelf(), portalTimer == 0);
        // The flag stays on because the boss pit gets no right edge here, which is why only gap
        // tiles follow.
        EXPECT_TRUE(g.isEmpty);
        // The street then runs on as gap tiles only.
        for (int i = 0; i < 20; ++i)
            ASSERT_EQ(Step(), Laid{"Empty"});
    }
}

TEST_F(LevelGenerator, ScoreGrowsByAQuarterOfTheSpeed) {
    BuildStreet(8);
    ClearTimers();
    // A quarter of 7.4 is 1.85 and the score gains 1, so the fraction is dropped and not rounded
    // up.
    game->objectSpeed = 7.4f;
    game->score = 0;
    Step();
    EXPECT_EQ(game->score, 1);
    EXPECT_EQ(game->gameTimer, 1);
}

TEST_F(LevelGenerator, TickMovesEveryTimerButTheClocks) {
    BuildStreet(8);
    ClearTimers();
    Game& g = *game;
    // Adds the same amount to the street timers and to both window lengths. The step counter and
    // the arch count are left alone, and pitTimer ends five above the others.
    g.Tick(3);
    for (int32_t value :
         {g.floorTimer, g.fenceTimer, g.bushesTimer, g.houseTimer, g.longHouseTimer, g.obstacleTimer,
          g.mobsTimer, g.coinTimer, g.boxTimer, g.succubTimer, g.portalTimer, g.coinLong, g.boxLong}) {
        EXPECT_EQ(value, 3);
    }
    EXPECT_EQ(g.pitTimer, 8);
    EXPECT_EQ(g.gameTimer, 0);
    EXPECT_EQ(g.arcTimer, 0);
    EXPECT_FALSE(g.isEmpty);
}

} // namespace
