// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/InputSystem.h"
#include "engine/core/Core.h"
#include "engine/platform/PointerIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GamepadButton;
using engine::InputEvent;
using engine::Scancode;

namespace {

// Reads the keyboard in its frame hook, as the player's states do.
class KeyReader final : public engine::Component {
public:
    // One entry for each call of the frame hook. The words join in a fixed order and the first two
    // carry a trailing space, so a key that went down and stayed down reads "pressed held ", and a
    // frame with nothing to tell reads as an empty string.
    std::vector<std::string> seen;
    void OnFrame() override {
        const auto* input = engine().GetSystem<engine::InputSystem>();
        if (!input) return;
        const auto& k = input->keyboard();
        seen.push_back(std::string(k.WasPressed(Scancode::Space) ? "pressed " : "") +
                       (k.IsHeld(Scancode::Space) ? "held " : "") +
                       (k.WasReleased(Scancode::Space) ? "released" : ""));
    }
};

// The member order matters: the input reference is initialised from the engine, so the engine has
// to be declared, and so built, before it.
struct InputWorld {
    engine::Engine engine;
    engine::InputSystem& input = engine.AddSystem<engine::InputSystem>();
    KeyReader* reader = nullptr;
    InputWorld() {
        // The scene's builder captures this and fills in the reader, which is null until the
        // builder has run; the tests use it without a check.
        engine.AddScene(
            [this](engine::Scene& s) { reader = &s.CreateObject("Reader").AddComponent<KeyReader>(); });
        engine.LoadSceneNow(0);
    }
    void Step() { engine.Step(1.0 / 60.0); }
};

} // namespace

TEST(Keyboard, APressHoldsUntilReleaseAndIsReportedForOneFrameOnly) {
    InputWorld w;
    w.input.Push(InputEvent::Key(Scancode::Space, true));
    w.Step();
    w.Step();
    w.input.Push(InputEvent::Key(Scancode::Space, false));
    w.Step();
    w.Step();
    // Traced by frame: the press gives both words, the second frame only the hold, the release
    // only "released", and the fourth frame nothing, since a press or release is told once.
    EXPECT_EQ(w.reader->seen, (std::vector<std::string>{"pressed held ", "held ", "released", ""}));
}

TEST(Keyboard, ATapWithinOneFrameIsBothPressedAndReleasedThatFrame) {
    InputWorld w;
    w.input.Push(InputEvent::Key(Scancode::Space, true));
    w.input.Push(InputEvent::Key(Scancode::Space, false));
    w.Step();
    w.Step();
    // There is no "held" because the key is up again by the time the frame reads it, yet both
    // changes are kept, so a tap shorter than a frame is not lost.
    EXPECT_EQ(w.reader->seen, (std::vector<std::string>{"pressed released", ""}));
}

TEST(Keyboard, AutoRepeatIsNotANewPress) {
    InputWorld w;
    w.input.Push(InputEvent::Key(Scancode::Space, true));
    w.Step();
    // The third argument marks the event as a repeat. The key is already down, so the second frame
    // reads "held " with no new "pressed ".
    w.input.Push(InputEvent::Key(Scancode::Space, true, true));
    w.Step();
    EXPECT_EQ(w.reader->seen, (std::vector<std::string>{"pressed held ", "held "}));
}

TEST(Gamepad, UnpluggingLetsGoOfItsButtonsAndStickFirst) {
    InputWorld w;
    std::vector<std::string> events;
    w.input.events.Add([&](const InputEvent& e) {
        using T = InputEvent::Type;
        if (e.type == T::GamepadButtonUp)
            events.push_back(std::string("up ") + std::string(engine::GamepadButtonName(e.button)));
        if (e.type == T::GamepadAxisMotion) events.push_back("axis " + std::to_string(e.value));
        if (e.type == T::GamepadRemoved) events.push_back("removed");
    });
    w.input.Push(InputEvent::GamepadConnection(0, true));
    w.input.Push(InputEvent::GamepadButtonChange(0, GamepadButton::B, true));
    w.input.Push(InputEvent::GamepadAxisChange(0, engine::GamepadAxis::LeftX, 0.8f));
    w.Step();
    const engine::Gamepad* pad = w.input.gamepad(0);
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad && pad->IsHeld(GamepadButton::B));
    // The first frame moved the stick, which the listener noted as "axis 0.800000"; clearing
    // leaves only what unplugging causes.
    events.clear();
    w.input.Push(InputEvent::GamepadConnection(0, false));
    w.Step();
    // Nobody pushed a button-up or an axis change here: removing the pad produces them, ahead of
    // its own removal, so a listener never sees a pad vanish with a button still down. The zero
    // has six decimals because std::to_string writes a float that way.
    EXPECT_EQ(events, (std::vector<std::string>{"up B", "axis 0.000000", "removed"}));
    EXPECT_EQ(w.input.gamepad(0), nullptr);
}

TEST(Pointers, TheMouseKeepsItsPositionAndTouchesEndWhenLifted) {
    InputWorld w;
    w.input.Push(InputEvent::PointerDown(-1, {10, 20}));
    w.input.Push(InputEvent::PointerDown(0, {30, 40}));
    w.Step();
    EXPECT_TRUE(w.input.IsPointerDown(-1));
    EXPECT_TRUE(w.input.IsPointerDown(0));
    w.input.Push(InputEvent::PointerUp(-1, {11, 21}));
    w.input.Push(InputEvent::PointerUp(0, {31, 41}));
    w.Step();
    EXPECT_FALSE(w.input.IsPointerDown(-1));
    // The mouse, pointer -1, takes the position of its release, (11, 21) and not the (10, 20) of
    // its press. A lifted touch has no position at all, hence the empty optional below.
    EXPECT_EQ(w.input.PointerPosition(-1), glm::vec2(11, 21));
    EXPECT_FALSE(w.input.PointerPosition(0).has_value());
}

TEST(PointerIds, FingersTakeTheLowestFreeIdentifier) {
    engine::PointerIds ids;
    EXPECT_EQ(ids.Acquire(9001), 0);
    EXPECT_EQ(ids.Acquire(42), 1);
    EXPECT_EQ(ids.Acquire(9001), 0); // the same finger keeps its identifier
    EXPECT_EQ(ids.Release(9001), 0);
    EXPECT_EQ(ids.Acquire(7), 0); // the first finger's identifier is free again
    // 7 took over identifier 0 and 42 still holds 1, so the lowest free one is 2.
    EXPECT_EQ(ids.Acquire(8), 2);
    EXPECT_EQ(ids.Find(42), 1);
    // Releasing a finger that was never acquired gives no value, not some identifier that another
    // finger may hold.
    EXPECT_FALSE(ids.Release(12345).has_value());
}

TEST(Scancodes, NamesReadBackToTheSameKey) {
    for (int code = 0; code < engine::kScancodeCount; ++code) {
        const auto key = static_cast<Scancode>(code);
        const std::string_view name = engine::ScancodeName(key);
        // Codes without a name have nothing to read back.
        if (name.empty()) continue;
        EXPECT_EQ(engine::ParseScancode(name), key) << name;
    }
    EXPECT_EQ(engine::ParseScancode("enter"), Scancode::Return);
    EXPECT_FALSE(engine::ParseScancode("Hyper").has_value());
}

TEST(Pointers, MovesQueuedFasterThanFramesRunArriveAsTheirLastPosition) {
    InputWorld w;
    std::vector<glm::vec2> moves;
    w.input.events.Add([&](const InputEvent& e) {
        if (e.type == InputEvent::Type::PointerMove) moves.push_back(e.position);
    });
    w.input.Push(InputEvent::PointerDown(0, {0, 0}));
    for (int i = 1; i <= 1000; ++i)
        w.input.Push(InputEvent::PointerMove(0, {static_cast<float>(i), 0}));
    w.input.Push(InputEvent::PointerMove(1, {5, 5})); // another pointer's move is its own
    w.input.Push(InputEvent::PointerMove(0, {7, 7}));
    w.Step();
    // Only a run of neighbouring moves by the same pointer collapses into its last. Moves 1 to
    // 1000 become (1000, 0); pointer 1's move ends that run, so (7, 7) stands as a new entry and
    // the order between the pointers is kept.
    EXPECT_EQ(moves, (std::vector<glm::vec2>{{1000, 0}, {5, 5}, {7, 7}}));
}
