// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Utilits/PatternState.h"
#include "GameFixture.h"

#include <string>
#include <vector>

namespace {

// These tests pin down how StateMachine::ChangeState switches between state components that sit on
// one object. Unit holds a handle to the current state and passes each frame to it, while the
// states write their enter and exit calls into Unit's log for the tests to compare. Idle can also
// switch from inside its own update, which shows whether a switch is immediate and what happens to
// the update that asked for it.
class Unit;

// A family base, as the units have: shares the controller reference.
class UnitStateMachine : public StateMachine {
public:
    std::vector<std::string>* log = nullptr;
    void OnEnterState() override {}
    void OnUpdateState() override {}
    void OnExitState() override {}

protected:
    // The derived states use _controler in enter and exit without a null check, so it must be
    // filled before the first switch.
    void OnCreate() override { OnGetClass(_controler); }
    engine::Handle<Unit> _controler;
};

class Unit final : public engine::Component {
public:
    // Empty until the first ChangeState, which is why OnFrame checks it.
    engine::Handle<StateMachine> state;
    std::vector<std::string> log;
    template <class T> void ChangeState() { StateMachine::ChangeState<T>(*this, state); }

protected:
    void OnFrame() override {
        // The pointer is read once per frame: if the update switches states, the old state
        // finishes its call and the new one gets no update from this frame's call.
        if (StateMachine* s = state.Get()) s->OnUpdateState();
    }
};

class Idle;
class Running;
class Jump;

class Idle final : public UnitStateMachine {
public:
    int timer = 0;
    // 0 stays in Idle, 1 switches to Running, 2 switches to Running and then to Jump within the
    // same update.
    int switchesOnUpdate = 0;
    std::string afterSwitch;
    void OnEnterState() override { _controler->log.push_back("Idle enter"); }
    void OnUpdateState() override;
    void OnExitState() override {
        _controler->log.push_back("Idle exit");
        timer = 0; // a fresh timer on each visit
    }
};
class Running final : public UnitStateMachine {
public:
    void OnEnterState() override { _controler->log.push_back("Run enter"); }
    void OnExitState() override { _controler->log.push_back("Run exit"); }
};
class Jump final : public UnitStateMachine {
public:
    void OnEnterState() override { _controler->log.push_back("Jump enter"); }
    void OnExitState() override { _controler->log.push_back("Jump exit"); }
};

// Defined down here because switching to Running and Jump needs their full definitions, and Idle's
// class body sees only their declarations.
void Idle::OnUpdateState() {
    ++timer;
    if (switchesOnUpdate == 1) {
        // On the first update timer goes from 0 to 1, then this call runs Idle's exit, which
        // resets it, so afterSwitch reads "timer 0". A switch put off until later would give
        // "timer 1".
        _controler->ChangeState<Running>();
        afterSwitch = "timer " + std::to_string(timer); // the rest of the update still runs
    } else if (switchesOnUpdate == 2) {
        _controler->ChangeState<Running>();
        // By now Running is current, so this call exits Running and not Idle, although Idle's
        // update is still on the stack.
        _controler->ChangeState<Jump>();
    }
}

class StateSwitching : public GameFixture {
protected:
    void SetUp() override {
        Load([this](engine::Scene& s) {
            engine::GameObject& o = s.CreateObject("Unit");
            unit = &o.AddComponent<Unit>();
            idle = &o.AddComponent<Idle>();
            o.AddComponent<Running>();
            o.AddComponent<Jump>();
        });
    }
    Unit* unit = nullptr;
    Idle* idle = nullptr;
};

TEST_F(StateSwitching, TheFirstSwitchCallsNoExit) {
    unit->ChangeState<Idle>();
    EXPECT_EQ(unit->log, std::vector<std::string>{"Idle enter"});
    // The current state is the very component added in SetUp, not a new instance.
    EXPECT_EQ(unit->state.Get(), idle);
}

TEST_F(StateSwitching, SwitchingFromInsideAnUpdateHappensAtOnceAndTheUpdateGoesOn) {
    unit->ChangeState<Idle>();
    idle->switchesOnUpdate = 1;
    Frames(1);
    EXPECT_EQ(unit->log, (std::vector<std::string>{"Idle enter", "Idle exit", "Run enter"}));
    // The rest of the update ran, on the same fields, after the exit had reset them.
    EXPECT_EQ(idle->afterSwitch, "timer 0");
    EXPECT_EQ(idle->timer, 0);
    EXPECT_NE(dynamic_cast<Running*>(unit->state.Get()), nullptr);
}

TEST_F(StateSwitching, SeveralSwitchesInOneUpdateRunInOrderAndTheLastIsCurrent) {
    unit->ChangeState<Idle>();
    idle->switchesOnUpdate = 2;
    Frames(1);
    EXPECT_EQ(unit->log,
              (std::vector<std::string>{"Idle enter", "Idle exit", "Run enter", "Run exit", "Jump enter"}));
    EXPECT_NE(dynamic_cast<Jump*>(unit->state.Get()), nullptr);
}

TEST_F(StateSwitching, SwitchingToTheCurrentStateExitsAndEntersItAgain) {
    unit->ChangeState<Idle>();
    // No frame runs in this test, so only Idle's exit can bring the 5 back to 0.
    idle->timer = 5;
    unit->ChangeState<Idle>();
    EXPECT_EQ(unit->log, (std::vector<std::string>{"Idle enter", "Idle exit", "Idle enter"}));
    EXPECT_EQ(idle->timer, 0);
}

} // namespace
