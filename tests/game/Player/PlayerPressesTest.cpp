// SPDX-License-Identifier: GPL-3.0-or-later
// A jump, drone or ultimate press that comes while the player's state cannot take it waits a
// short while for one that can; through a pause or a dialog nothing waits.
#include "PlayerFixture.h"

#include "Code/ScripteblObject/Dialog.h"
#include "Code/Ui/CanvasStaticJoystick.h"
#include "Code/Ui/InputManager.h"
#include "Code/Ui/TextService.h"
#include "Code/Units/Player/PlayerPresses.h"

#include <cmath>
#include <functional>
#include <string>

using namespace playertest;

namespace {

// What cannot take a press: the sword's swing, or the air (for a jump without the booster, and
// for the ultimate).
enum class Busy { Swing, Air };
using Press = PlayerPresses::Kind;

class KeptPresses : public PlayerFixture {
protected:
    void SetUp() override { InputManager::ResetAll(); }
    void TearDown() override { InputManager::ResetAll(); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            InputManager::ClearFrameFlags();
        }
    }
    static InputManager::BoolSteck& KeyOf(Press p) {
        switch (p) {
        case Press::Jump:
            return InputManager::jump;
        case Press::Dron:
            return InputManager::dron;
        case Press::Ulty:
            return InputManager::ulty;
        }
        return InputManager::jump;
    }
    // A street with the charges for every press, the player put into the busy state.
    void Begin(Busy busy) {
        BuildPlayerStreet();
        game->dronChargeCount = 1;
        game->ultyChargeCount = 3;
        Tap(busy == Busy::Swing ? InputManager::sword : InputManager::jump);
    }
    // Frames from the start of the busy state to the frame it ends in (Idle again, on the ground).
    int BusyFrames(Busy busy) {
        Begin(busy);
        int frames = 1;
        while (State() != "PlayerStateIdle" && frames < 300) {
            Step();
            ++frames;
        }
        return frames;
    }
    // Whether the press was acted on by the time the busy state is over and a frame more.
    bool Taken(Press p) const {
        switch (p) {
        case Press::Jump:
            return State() == "PlayerStateJump";
        case Press::Dron:
            return game->dronChargeCount == 0;
        case Press::Ulty:
            return State() == "PlayerStateWaveAttack";
        }
        return false;
    }
    static const char* Name(Press p) {
        return p == Press::Jump ? "jump" : p == Press::Dron ? "drone" : "ultimate";
    }
};

TEST_F(KeptPresses, APressTheStateCannotTakeWaitsAFifthOfASecondForOneThatCan) {
    struct Case {
        Busy busy;
        Press press;
        float early; // seconds before the busy state ends
        bool taken;
    };
    const Case cases[] = {
        // During the sword's swing: each of the three, a moment early and too early.
        {Busy::Swing, Press::Jump, 0.1f, true},
        {Busy::Swing, Press::Dron, 0.1f, true},
        {Busy::Swing, Press::Ulty, 0.1f, true},
        {Busy::Swing, Press::Jump, 0.2f, true},
        {Busy::Swing, Press::Jump, 0.25f, false},
        {Busy::Swing, Press::Dron, 0.25f, false},
        {Busy::Swing, Press::Ulty, 0.25f, false},
        {Busy::Swing, Press::Jump, 0.5f, false},
        // In the air: the jump again from the landing, the ultimate once the feet are down.
        {Busy::Air, Press::Jump, 0.1f, true},
        {Busy::Air, Press::Ulty, 0.1f, true},
        {Busy::Air, Press::Jump, 0.25f, false},
        {Busy::Air, Press::Ulty, 0.25f, false},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.busy == Busy::Swing ? "swing, " : "air, ") + Name(c.press) +
                                 ", " + std::to_string(c.early) + " s early";
        SCOPED_TRACE(name);
        const int busyFrames = BusyFrames(c.busy);
        ASSERT_LT(busyFrames, 300);
        Begin(c.busy);
        // Pressed `early` seconds before the first frame that can take it, the one after the end.
        const int pressAt = busyFrames - static_cast<int>(std::lround(c.early * 60));
        Step(pressAt - 1);
        ASSERT_NE(State(), "PlayerStateIdle") << "still busy when pressed";
        const int charges = game->dronChargeCount;
        Tap(KeyOf(c.press));
        EXPECT_EQ(game->dronChargeCount, charges) << "not taken while busy";
        while (State() != "PlayerStateIdle")
            Step();
        Step();
        EXPECT_EQ(Taken(c.press), c.taken);
        Step(30);
        EXPECT_FALSE(player->presses.Waiting(c.press)) << "nothing waits for good";
    }
}

// A pause forgets what waits: a press made just before the pause menu or a dialog stops the
// run, or while it stands still, is not taken once the run goes on, though the swing it waited
// for ends soon after.
TEST_F(KeptPresses, ThroughThePauseOrADialogNothingWaits) {
    struct Case {
        bool dialog;
        Press press;
        bool duringThePause; // else just before it
    };
    const Case cases[] = {
        {false, Press::Jump, false}, {false, Press::Dron, false}, {false, Press::Ulty, false},
        {false, Press::Jump, true},  {false, Press::Dron, true},  {false, Press::Ulty, true},
        {true, Press::Jump, false},  {true, Press::Dron, false},  {true, Press::Ulty, false},
        {true, Press::Jump, true},   {true, Press::Dron, true},   {true, Press::Ulty, true},
    };
    // A dialog with nothing to say holds the run for its second of delay.
    auto quiet = Dialog::Parse(R"({"dialogName": "Quiet", "startingDelay": 1})", "quiet");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog ? "dialog, " : "pause menu, ") + Name(c.press) +
                     (c.duringThePause ? ", pressed during it" : ", pressed just before"));
        const int busyFrames = BusyFrames(Busy::Swing);
        Begin(Busy::Swing);
        // Pressed about 0.1 s before the swing ends: without the pause it would be taken.
        Step(busyFrames - 8);
        if (!c.duringThePause) Tap(KeyOf(c.press));
        if (c.dialog) {
            SceneService<TextService>::Get(false)->ShowText(quiet.get());
        } else {
            game->isPause = true; // the pause menu's OnPause
        }
        ASSERT_TRUE(game->isPause);
        Step();
        if (c.duringThePause) Tap(KeyOf(c.press));
        Step();
        if (!c.dialog) game->isPause = false; // its Continue
        for (int i = 0; i < 120 && game->isPause; ++i)
            Step();
        ASSERT_FALSE(game->isPause);
        ASSERT_NE(State(), "PlayerStateIdle") << "the swing is not over yet";
        while (State() != "PlayerStateIdle")
            Step();
        Step();
        EXPECT_FALSE(Taken(c.press));
        EXPECT_FALSE(player->presses.Waiting(c.press));
    }
}

// Every button at once is one action in the frame, the first the state takes in its own order;
// the jump, drone and ultimate presses it did not get to wait, and are taken when they can be.
TEST_F(KeptPresses, EveryButtonAtOnceIsOneActionAndThePressesLeftWait) {
    struct Case {
        const char* from;
        const char* first; // the state after the frame of the presses
        bool shotAtOnce;   // the drone fires in that frame
        const char* then;  // the state the waiting presses lead to, once the buttons are up
    };
    const Case cases[] = {
        // Standing: the squat; standing up, the waiting jump, and the drone from the air.
        {"idle", "PlayerStateSquat", false, "PlayerStateJump"},
        // Running: the jump; the drone fires from the air the next frame.
        {"running", "PlayerStateJump", false, "PlayerStateJump"},
        // In the air: the drone, then the swing (a jump there needs the booster).
        {"in the air", "PlayerStateAttack", true, "PlayerStateAttack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        CanvasStaticJoystick* stick = nullptr;
        BuildPlayerStreet({}, [&](engine::Scene& sc) {
            stick = &sc.CreateObject("Stick").AddComponent<CanvasStaticJoystick>();
        });
        player->joystick = stick;
        game->dronChargeCount = 2;
        game->ultyChargeCount = 3;
        if (std::string(c.from) == "running") {
            stick->direction = {1, 0};
            Step(2);
            ASSERT_EQ(State(), "PlayerStateRun");
        } else if (std::string(c.from) == "in the air") {
            Tap(InputManager::jump);
            Step(10);
            ASSERT_EQ(State(), "PlayerStateJump");
        }
        const float vyBefore = player->body->velocity().y;
        for (InputManager::BoolSteck* key : {&InputManager::jump, &InputManager::sword, &InputManager::sqaut,
                                             &InputManager::dron, &InputManager::ulty})
            InputManager::Press(*key);
        Frames(1);
        InputManager::ClearFrameFlags();
        EXPECT_EQ(State(), c.first);
        EXPECT_EQ(game->dronChargeCount, c.shotAtOnce ? 1 : 2);
        EXPECT_EQ(game->ultyChargeCount, 3) << "no ultimate on top";
        const bool jumped = player->body->velocity().y > vyBefore + 5;
        EXPECT_EQ(jumped, std::string(c.first) == "PlayerStateJump") << "an impulse only with a jump";
        for (InputManager::BoolSteck* key : {&InputManager::jump, &InputManager::sword, &InputManager::sqaut,
                                             &InputManager::dron, &InputManager::ulty})
            InputManager::Release(*key);
        // Standing up from the squat takes 0.1 s; the jump and the drone come in the frames after.
        Step(11);
        EXPECT_EQ(State(), c.then);
        EXPECT_EQ(game->dronChargeCount, 1) << "the drone's press was not lost";
        EXPECT_EQ(game->ultyChargeCount, 3) << "the ultimate waited for the ground in vain";
    }
}

} // namespace
