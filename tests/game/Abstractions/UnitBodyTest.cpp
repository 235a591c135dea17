// SPDX-License-Identifier: GPL-3.0-or-later
// The body every unit's frame shares, and a blow that may be shielded finding its bearer's shield
// through what the bearer answers to, whoever it is.
#include "game/World/StreetFixture.h"

#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Abstractions/Strike.h"
#include "Code/Flags/Shield.h"
#include "Interfaces/ShieldBearer.h"
#include "engine/physics/BoxCollider.h"

#include <functional>

namespace {

// A state that counts its updates and, when told, switches its unit off (as a state that puts
// its unit back in a pool does).
class CountedState final : public StateMachine {
public:
    int updates = 0;
    bool switchesOff = false;
    void OnEnterState() override {}
    void OnUpdateState() override {
        ++updates;
        if (switchesOff) gameObject().SetActive(false);
    }
    void OnExitState() override {}
};

// A unit that counts what the shared body asks of it.
class CountedUnit final : public AbstractUnit {
public:
    int steered = 0;
    int deaths = 0;
    int aliveFrames = 0;

protected:
    void Steer(float) override { ++steered; }
    void EnterDeath() override {
        EXPECT_TRUE(dead) << "dead is set before the death is entered";
        ++deaths;
    }
    void WhileAlive() override { ++aliveFrames; }
};

class UnitBody : public streettest::StreetFixture {
public:
    using StreetFixture::game;
    CountedUnit& Unit() {
        BuildStreet(0);
        game->isPause = false;
        engine::GameObject& o = engine.scene().CreateObject("Unit");
        stateOf = &o.AddComponent<CountedState>();
        CountedUnit& unit = o.AddComponent<CountedUnit>();
        unit.ChangeState<CountedState>();
        return unit;
    }
    CountedState* stateOf = nullptr;
};

TEST_F(UnitBody, EachFrameRunsTheStateTheUnitsMoveTheCountdownAndItsLifeOrDeathOnce) {
    struct Case {
        const char* what;
        std::function<void(UnitBody&, CountedUnit&)> set;
        int updates, steered, deaths, aliveFrames;
        float countdown; // damageDelay after 10 frames, from 1
    };
    const float tenFrames = 10.0f / 60.0f;
    const std::vector<Case> cases = {
        {"alive, the run going", {}, 10, 10, 0, 10, 1 - tenFrames},
        {"the run paused", [](UnitBody& f, CountedUnit&) { f.game->isPause = true; }, 0, 0, 0, 0, 1},
        {"out of hit points", [](UnitBody&, CountedUnit& u) { u.hp = 0; }, 10, 10, 1, 0, 1 - tenFrames},
        {"its state puts it away", [](UnitBody& f, CountedUnit&) { f.stateOf->switchesOff = true; }, 1, 0, 0,
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountedUnit& unit = Unit();
        unit.damageDelay = 1;
        if (c.set) c.set(*this, unit);
        Frames(10);
        EXPECT_EQ(stateOf->updates, c.updates);
        EXPECT_EQ(unit.steered, c.steered);
        EXPECT_EQ(unit.deaths, c.deaths);
        EXPECT_EQ(unit.aliveFrames, c.aliveFrames);
        EXPECT_NEAR(unit.damageDelay, c.countdown, 1e-4f);
    }
}

// A bearer that is not the player: the strikes know no class of unit, only what it answers to.
class Bearer final : public engine::Component,
                     public Interfaces::TakenDamage,
                     public Interfaces::ShieldBearer {
public:
    engine::Handle<Shield> shield;
    int blows = 0;
    void Hit(int, DeathType) override { ++blows; }
    Interfaces::ShieldEnter* RaisedShield() override {
        Shield* s = shield.Get();
        return s && s->gameObject().activeSelf() ? s : nullptr;
    }
};

TEST_F(UnitBody, AShieldableBlowGoesToTheShieldItsBearerHoldsUpWhicheverColliderWasFound) {
    struct Case {
        const char* what;
        bool raised;
        bool shieldable;
        bool onTheShield; // the query found the shield's collider, not the bearer's body
        bool shieldTakesIt;
    };
    const std::vector<Case> cases = {
        {"raised, found on the body", true, true, false, true},
        {"raised, found on the shield", true, true, true, true},
        {"lowered", false, true, false, false},
        {"a blow no shield takes", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildStreet(0);
        Data::shield = true;
        engine::GameObject& o = engine.scene().CreateObject("Guard");
        engine::Collider& body = o.AddComponent<engine::BoxCollider>(glm::vec2{1, 2}, glm::vec2{0, 1});
        Bearer& bearer = o.AddComponent<Bearer>();
        engine::GameObject& cover = engine.scene().CreateObject("Shield", &o);
        engine::Collider& rim = cover.AddComponent<engine::BoxCollider>(glm::vec2{2, 2}, glm::vec2{0, 1});
        Shield& shield = cover.AddComponent<Shield>();
        shield.shieldPower = 3;
        bearer.shield = &shield;
        cover.SetActive(c.raised);
        EXPECT_TRUE(Strike::Deliver(c.onTheShield ? rim : body, 1, DeathType::fireBollet, c.shieldable));
        EXPECT_EQ(shield.shieldPower, c.shieldTakesIt ? 2 : 3);
        EXPECT_EQ(bearer.blows, c.shieldTakesIt ? 0 : 1);
    }
}

} // namespace
