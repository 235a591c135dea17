// SPDX-License-Identifier: GPL-3.0-or-later
// The minotaur: standing with the street, its swing at a player within reach, its throw at a
// player in line after three quiet seconds, its deaths, and a minotaur drawn again after dying
// that behaves as a new one.
#include "game/Enemies/EnemyFixture.h"

#include "Code/Units/Minotaur/Behaviour/MinotaurStateDeath.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateIdle.h"
#include "Scene/GameLayers.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using enemytest::EnemyFixture;

// A minotaur of one floor or another, laid at a distance from the player: nothing is done to it
// first.
using MinotaurSituation = enemytest::Situation<MinotaurControler>;

// Each row gives the kind, the minotaur's x, the player's x, two optional steps, the frames
// watched and the expected state. A closing true demands that state on every watched frame;
// without it one visit is enough. Sixty frames make a second, so the 55 and 70 rows bracket the
// first throw. The rows after a throw let 100 frames pass unwatched, then watch 160 or 200, ending
// at 260 or 300 on either side of the second throw. For the reach of 12, 18 - 8 = 10 lies inside
// and 21 - 8 = 13 outside.
const MinotaurSituation kSituations[] = {
    {"the player in line within 12, under a second after it was laid", "MinotaurFirstFlor", 18, 8, nullptr,
     nullptr, 55, "MinotaurStateIdle", true},
    {"the player in line within 12, a second after it was laid", "MinotaurFirstFlor", 18, 8, nullptr, nullptr,
     70, "MinotaurStateRangeAttack"},
    {"the player in line within 12, under three seconds after a throw", "MinotaurFirstFlor", 18, 8, nullptr,
     [](EnemyFixture& f, MinotaurControler&) { f.Frames(100); }, 160, "MinotaurStateIdle", true},
    {"the player in line within 12, three seconds after a throw", "MinotaurFirstFlor", 18, 8, nullptr,
     [](EnemyFixture& f, MinotaurControler&) { f.Frames(100); }, 200, "MinotaurStateRangeAttack"},
    {"the player in line beyond 12", "MinotaurFirstFlor", 21, 8, nullptr, nullptr, 240, "MinotaurStateIdle",
     true},
    {"the player behind, out of reach", "MinotaurFirstFlor", 4, 8, nullptr, nullptr, 240, "MinotaurStateIdle",
     true},
    {"the player ahead within reach", "MinotaurFirstFlor", 9.2f, 8, nullptr, nullptr, 10,
     "MinotaurStateAttack"},
    {"the player behind within reach", "MinotaurFirstFlor", 6.8f, 8, nullptr, nullptr, 10,
     "MinotaurStateAttack"},
    {"on a roof floor, the player below in reach across", "MinotaurSecondFlor", 9.2f, 8, nullptr, nullptr,
     240, "MinotaurStateIdle", true},
    {"the run paused, the player in line", "MinotaurFirstFlor", 18, 8, nullptr,
     [](EnemyFixture& f, MinotaurControler&) { f.Pause(); }, 240, "MinotaurStateIdle", true},
    {"hit by the sword", "MinotaurFirstFlor", 18, 8, nullptr,
     [](EnemyFixture&, MinotaurControler& m) { m.Hit(2, DeathType::sword); }, 5, "MinotaurStateDeath"},
    {"hit by a wave", "MinotaurFirstFlor", 18, 8, nullptr,
     [](EnemyFixture&, MinotaurControler& m) { m.Hit(2, DeathType::ulty); }, 5, "MinotaurStateDeath"},
    {"hit by a drone shot", "MinotaurFirstFlor", 18, 8, nullptr,
     [](EnemyFixture&, MinotaurControler& m) { m.Hit(2, DeathType::dron); }, 5, "MinotaurStateDeath"},
    {"hit once, with a blow to spare", "MinotaurFirstFlor", 18, 8, nullptr,
     [](EnemyFixture&, MinotaurControler& m) { m.Hit(1, DeathType::sword); }, 60, "MinotaurStateIdle", true},
};

// Deriving from the fixture lets the test body call Play, which is protected there.
class MinotaurStates : public enemytest::Situations<MinotaurControler> {};

TEST_P(MinotaurStates, GoesWhereTheSituationLeads) {
    Play(GetParam());
}

// A row's words become its test's name, so they must stay distinct from row to row.
INSTANTIATE_TEST_SUITE_P(Situations, MinotaurStates, testing::ValuesIn(kSituations),
                         enemytest::SituationName());

class Minotaurs : public EnemyFixture {};

TEST_F(Minotaurs, ItTurnsToThePlayerItStrikesAndNotOtherwise) {
    BuildEnemyStreet();
    PlayerAt(8);
    MinotaurControler* ahead = Place<MinotaurControler>("MinotaurFirstFlor", 13);
    // The pool is filled with two of each kind, so these two draws use up its first-floor
    // minotaurs.
    MinotaurControler* behind = Place<MinotaurControler>("MinotaurFirstFlor", 6.8f);
    // Long enough for the near one, 1.2 away, to turn, and well short of the quiet second after
    // which the far one, 5 away, would throw.
    Frames(10);
    EXPECT_FLOAT_EQ(ahead->gameObject().localEulerAngles().y, 180.0f)
        << "out of reach it keeps facing down the street";
    EXPECT_FLOAT_EQ(behind->gameObject().localEulerAngles().y, 0.0f) << "it turned to the player behind it";
    // Turned or not, both go by with the street.
    const float aheadX = ahead->gameObject().position().x, behindX = behind->gameObject().position().x;
    // At 6 a second, 30 frames carry the street 3 units towards lower x. The 0.2 allowed is two
    // frames of travel, and a turned minotaur moving along its own facing would give the wrong
    // sign.
    game->objectSpeed = 6;
    Frames(30);
    EXPECT_NEAR(aheadX - ahead->gameObject().position().x, 3.0f, 0.2f);
    EXPECT_NEAR(behindX - behind->gameObject().position().x, 3.0f, 0.2f);
}

TEST_F(Minotaurs, ItsThrowTakesAShotFromItsPoolWhichGoesBackThere) {
    BuildEnemyStreet();
    PlayerAt(8);
    Place<MinotaurControler>("MinotaurFirstFlor", 18);
    // Counted once the minotaur is laid but before any frame runs, so no throw has touched the
    // pool yet.
    const int idle = Idle("MinotaurBoolets");
    Frames(90); // a second's wait, then the arm drawn back before the release
    EXPECT_EQ(Idle("MinotaurBoolets"), idle - 1);
    EXPECT_EQ(Idle("CyborgBoolets"), 4);
    // Frame 210 in all: before the second throw, which takes three more quiet seconds, so the only
    // shot that was out is the first one.
    Frames(120);
    EXPECT_EQ(Idle("MinotaurBoolets"), idle) << "it hit the player and went back to its own pool";
}

TEST_F(Minotaurs, ADeathScoresAndSoundsByTheKillingBlow) {
    struct Kill {
        DeathType kind;
        int charges;
        bool blast;
    };
    // The sword alone has a death sound of its own, and the ultimate alone gives no charge back,
    // or it would help to refill itself.
    for (const Kill k :
         {Kill{DeathType::sword, 1, false}, Kill{DeathType::dron, 1, true}, Kill{DeathType::ulty, 0, true}}) {
        // A new street for each blow, so every kill starts with a full pool and a living minotaur.
        BuildEnemyStreet();
        MinotaurControler* m = Place<MinotaurControler>("MinotaurFirstFlor", 20);
        Frames(2);
        // Read after the rebuild and before the blow, so that the differences below hold the gain
        // of this one death.
        const int score = game->score, charges = game->ultyChargeCount;
        // Two points of damage are what a first-floor minotaur dies of; a single one leaves it
        // standing.
        m->Hit(2, k.kind);
        Frames(3);
        EXPECT_EQ(game->score - score, 10);
        EXPECT_EQ(game->ultyChargeCount - charges, k.charges);
        EXPECT_EQ(m->actionAudio->clip.path(), k.blast ? m->audioDeath.path() : m->audioSwordDeath.path());
        EXPECT_EQ(m->gameObject().layer(), GameLayers::Number(GameLayer::DeadUnit));
    }
}

TEST_F(Minotaurs, ADeadMinotaurGoesBackToMobsASecondLater) {
    BuildEnemyStreet();
    // Counted before the draw, so the pool is back at this number only when the dead minotaur
    // itself has returned.
    const int idle = Idle("Mobs");
    MinotaurControler* m = Place<MinotaurControler>("MinotaurThirdFlor", 20);
    Frames(2);
    m->Hit(5, DeathType::sword);
    // 55 frames fall just short of the second and the 10 after them pass it, which pins the delay
    // from both sides.
    Frames(55);
    EXPECT_TRUE(m->gameObject().activeSelf());
    Frames(10);
    EXPECT_FALSE(m->gameObject().activeSelf());
    EXPECT_EQ(Idle("Mobs"), idle);
}

// Killed, pooled and drawn again, many times over: each draw is a new minotaur, whole, on its
// live layer at its floor's height facing down the street, and it goes through the same states
// frame by frame as the first did (a quiet second, its throw, its swing).
TEST_F(Minotaurs, ADrawnAgainMinotaurBehavesExactlyAsAFreshOne) {
    // Built once, outside the loops: the lives must share the same pools, as a new street for each
    // would bring new minotaurs and hide whatever a death leaves behind.
    BuildEnemyStreet();
    struct Floor {
        const char* name;
        float flor;
    };
    for (const Floor floor : {Floor{"MinotaurFirstFlor", EnemyTuning::kFirstFlor},
                              Floor{"MinotaurThirdFlor", EnemyTuning::kThirdFlor}}) {
        // One life from draw to return. It gives back the state of each frame, 200 with the player
        // ahead and 20 with the player in reach, so two lives compare equal only if every change
        // falls on the same frame.
        const auto life = [&]() {
            PlayerAt(8);
            MinotaurControler* m = Place<MinotaurControler>(floor.name, 16);
            EXPECT_TRUE(m);
            EXPECT_FLOAT_EQ(m->hp, m->maxHp);
            EXPECT_EQ(StateOf(*m), "MinotaurStateIdle");
            EXPECT_EQ(m->gameObject().layer(), GameLayers::Number(GameLayer::Enemy));
            EXPECT_FLOAT_EQ(m->gameObject().position().y, floor.flor);
            EXPECT_FLOAT_EQ(m->gameObject().localEulerAngles().y, 180.0f);
            EXPECT_FALSE(m->dead);
            std::vector<std::string> states;
            // Time for the throw after the first second, but not for another three quiet seconds
            // and a second throw.
            for (int i = 0; i < 200; ++i) {
                Frames(1);
                states.push_back(StateOf(*m));
            }
            // Then the player steps within its reach, behind it: it turns and swings.
            PlayerAt(17.2f);
            for (int i = 0; i < 20; ++i) {
                Frames(1);
                states.push_back(StateOf(*m));
            }
            m->Hit(5, DeathType::sword);
            // Past the second a dead minotaur waits, so it is back in the pool before the next
            // life draws.
            Frames(70);
            EXPECT_FALSE(m->gameObject().activeSelf());
            return states;
        };
        const std::vector<std::string> first = life();
        // Eleven lives are drawn from a pool holding two of the kind, so units that have already
        // died must serve again. The first life is draw 1, which makes cycle 0 draw 2.
        for (int cycle = 0; cycle < 10; ++cycle)
            EXPECT_EQ(life(), first) << floor.name << ", draw " << cycle + 2;
    }
}

TEST_F(Minotaurs, AnAnimatorWithoutItsAttacksWarnsOnceAndTheMinotaurGoesOn) {
    BuildEnemyStreet();
    PlayerAt(8);
    MinotaurControler* m = Place<MinotaurControler>("MinotaurFirstFlor", 9.2f);
    // A controller without the minotaur's attack animation, swapped in before the first frame so
    // that even the first swing misses it.
    m->animator->LoadController("Animators/Coin");
    int swings = 0;
    std::string last;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Counts entries into the attack, not frames spent in it: a second swing counts only if
        // the minotaur left the state in between.
        if (StateOf(*m) == "MinotaurStateAttack" && last != "MinotaurStateAttack") ++swings;
        last = StateOf(*m);
    }
    // One warning for several swings: the missing animation is reported the first time and not at
    // each swing.
    EXPECT_EQ(log.Count("MeeleAttack"), 1);
    EXPECT_GT(swings, 1) << "its swings went on, one after another";
    m->Hit(5, DeathType::sword);
    Frames(70);
    EXPECT_FALSE(m->gameObject().activeSelf()) << "the death ran its course without its animation";
}

} // namespace

namespace {

TEST_F(Minotaurs, ABlowThatDoesNotKillShowsAsAMomentOfTint) {
    BuildEnemyStreet();
    MinotaurControler* m = Place<MinotaurControler>("MinotaurSecondFlor", 30);
    Frames(2);
    auto* sprite = m->spriteRenderer.Get();
    ASSERT_EQ(sprite, m->GetComponent<engine::SpriteRenderer>()) << "its own picture, not its ledge";
    // One point leaves this minotaur alive, so the tint is seen apart from any death.
    m->Hit(1, DeathType::sword);
    // Checked with no frame in between: the hit itself sets the tint, here seen as a drop in green
    // from the full 1.
    EXPECT_LT(sprite->color.y, 1.0f);
    Frames(10);
    EXPECT_EQ(sprite->color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(StateOf(*m), "MinotaurStateIdle");
}

} // namespace
