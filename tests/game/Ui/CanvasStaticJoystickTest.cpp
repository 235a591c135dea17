// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/CanvasStaticJoystick.h"
#include "UiGameWorld.h"
#include "engine/platform/InputScript.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace gametest;
using engine::InputEvent;
using engine::Scancode;

namespace {

// A camera at the origin showing 5 units up and down (108 design pixels per
// unit), and the stick's area on the lower left, 600 pixels square, with its knob.
struct Stick {
    CanvasStaticJoystick* stick = nullptr;
    engine::ui::RectTransform* knob = nullptr;
    engine::Camera* camera = nullptr;
    UiGameWorld world;

    explicit Stick(float knobDistance = 1)
        : world([this, knobDistance](engine::Scene& s) {
              camera = &s.CreateObject("Camera").AddComponent<engine::Camera>();
              auto& canvas = MakeCanvas(s);
              auto& area = MakeArea(s, canvas, "Stick", {0, 480}, {600, 600});
              auto& knobObject = s.CreateObject("Knob", &area);
              knob = &knobObject.AddComponent<engine::ui::RectTransform>();
              knob->Place({0.5f, 0.5f}, {0, 0}, {120, 120}, {0.5f, 0.5f});
              knobObject.AddComponent<engine::ui::Image>().raycastTarget = false;
              stick = &area.AddComponent<CanvasStaticJoystick>();
              stick->joystickKnob = knob;
              stick->knobDistance = knobDistance;
          }) {
        world.Step();
    }
    // The design position that shows this world point.
    glm::vec2 At(float x, float y) const { return camera->WorldToDesignPoint({x, y, 0}); }
    // Inside the stick's area, in world units: its centre is about (-6.1, -2.8).
    glm::vec2 Start() const { return At(-6, -3); }
    glm::vec2 From(glm::vec2 start, float dx, float dy) const {
        const glm::vec3 w = camera->DesignToWorldPoint(start, 0);
        return At(w.x + dx, w.y + dy);
    }
};

void ExpectDirection(const CanvasStaticJoystick& s, float x, float y, const char* what) {
    EXPECT_NEAR(s.direction.x, x, 1e-3f) << what;
    EXPECT_NEAR(s.direction.y, y, 1e-3f) << what;
}

} // namespace

TEST(CanvasStaticJoystick, DirectionIsTheDragFromWhereThePointerWentDownPerAxisClamped) {
    struct Case {
        glm::vec2 drag;
        glm::vec2 expect;
    };
    const Case cases[] = {
        {{0.5f, 0}, {0.5f, 0}},
        {{2, 0}, {1, 0}}, // twice knobDistance: 1, not 2
        {{-0.25f, 0.75f}, {-0.25f, 0.75f}},
        {{3, -3}, {1, -1}}, // each axis clamped on its own: longer than 1 together
    };
    for (const Case& c : cases) {
        Stick t(2); // a full deflection takes 2 units: a drag of 4 is twice that
        t.world.Down(1, t.Start());
        t.world.Drag(1, t.From(t.Start(), c.drag.x * 2, c.drag.y * 2));
        t.world.Step();
        ExpectDirection(*t.stick, c.expect.x, c.expect.y, "drag");
        // The knob sits at the start point plus the direction, in world units.
        const glm::vec3 knob = t.knob->position();
        const glm::vec3 start = t.camera->DesignToWorldPoint(t.Start(), 0);
        EXPECT_NEAR(knob.x, start.x + c.expect.x, 1e-3f);
        EXPECT_NEAR(knob.y, start.y + c.expect.y, 1e-3f);
    }
}

TEST(CanvasStaticJoystick, AReleaseOutsideTheStickStillReleasesIt) {
    Stick t;
    t.world.Down(1, t.Start());
    t.world.Drag(1, {1800, 100});
    t.world.Step();
    ExpectDirection(*t.stick, 1, 1, "dragged far");
    t.world.Up(1, {1800, 100});
    t.world.Step();
    ExpectDirection(*t.stick, 0, 0, "released");
    EXPECT_EQ(t.stick->firstPointerId(), 0);
}

TEST(CanvasStaticJoystick, ReleasingAnotherPointerLeavesTheDirection) {
    Stick t;
    t.world.Down(1, t.Start());
    t.world.Drag(1, t.From(t.Start(), 0.5f, 0));
    t.world.Down(2, t.From(t.Start(), -1, 1)); // a second finger on the stick: ignored
    t.world.Step();
    t.world.Up(2, t.From(t.Start(), -1, 1));
    t.world.Step();
    ExpectDirection(*t.stick, 0.5f, 0, "after the other finger");
    EXPECT_EQ(t.stick->firstPointerId(), 1);
}

TEST(CanvasStaticJoystick, TheMouseDragIsAlwaysAccepted) {
    Stick t;
    t.world.Down(1, t.Start()); // a finger tracks the stick
    t.world.Step();
    // The mouse goes down on the stick too (ignored: a pointer is tracked), then drags.
    t.world.Down(-1, t.From(t.Start(), 1, 1));
    t.world.Drag(-1, t.From(t.Start(), 0.25f, 0));
    t.world.Step();
    EXPECT_EQ(t.stick->firstPointerId(), 1);
    ExpectDirection(*t.stick, 0.25f, 0, "measured from the finger's start");
}

TEST(CanvasStaticJoystick, TheFirstFingerLeavesTheStickFreeForASecondToTakeOver) {
    Stick t;
    t.world.Down(0, t.Start()); // identifier 0 reads as "none"
    t.world.Drag(0, t.From(t.Start(), 0.5f, 0));
    t.world.Step();
    EXPECT_EQ(t.stick->firstPointerId(), 0);
    ExpectDirection(*t.stick, 0.5f, 0, "first finger");
    const glm::vec2 second = t.From(t.Start(), -1, 1);
    t.world.Down(1, second);
    t.world.Drag(1, t.From(second, 0, -0.5f));
    t.world.Step();
    EXPECT_EQ(t.stick->firstPointerId(), 1);
    ExpectDirection(*t.stick, 0, -0.5f, "measured from the second finger's start");
    EXPECT_NEAR(t.stick->startPosition().x, t.camera->DesignToWorldPoint(second, 0).x, 1e-3f);
}

TEST(CanvasStaticJoystick, KnobDistanceIsScaledByTheCanvasOnce) {
    Stick t(2);
    EXPECT_FLOAT_EQ(t.stick->knobDistance, 2); // design area = reference: scale 1
    UiGameWorld world([](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        auto& area = MakeArea(s, canvas, "Stick", {0, 0}, {100, 100});
        area.AddComponent<CanvasStaticJoystick>().knobDistance = 2;
    });
    world.ui.SetDesignSize({960, 540});
    world.Step(3);
    auto* stick = world.engine.scene().Find("Stick")->GetComponent<CanvasStaticJoystick>();
    EXPECT_FLOAT_EQ(stick->knobDistance, 1);
}

TEST(CanvasStaticJoystick, DesktopKeysAndTheGamepadMoveItWhileNoPointerHoldsIt) {
    Stick t;
    t.world.Key(Scancode::D, true);
    t.world.Step();
    ExpectDirection(*t.stick, 1, 0, "D");
    t.world.Key(Scancode::Up, true);
    t.world.Key(Scancode::Left, true); // D and Left cancel out
    t.world.Step();
    ExpectDirection(*t.stick, 0, 1, "Up with D and Left");
    t.world.Key(Scancode::Up, false);
    t.world.Key(Scancode::Left, false);
    t.world.Key(Scancode::D, false);
    t.world.Step();
    ExpectDirection(*t.stick, 0, 0, "let go");
    // The left stick, past its dead zone; the device's y points down.
    t.world.Push(InputEvent::GamepadConnection(0, true));
    t.world.Push(InputEvent::GamepadAxisChange(0, engine::GamepadAxis::LeftX, 0.1f));
    t.world.Push(InputEvent::GamepadAxisChange(0, engine::GamepadAxis::LeftY, 1.0f));
    t.world.Step();
    ExpectDirection(*t.stick, 0, -1, "pad");
    // A finger on the stick wins while it is down.
    t.world.Down(1, t.Start());
    t.world.Drag(1, t.From(t.Start(), 0.5f, 0));
    t.world.Push(InputEvent::GamepadAxisChange(0, engine::GamepadAxis::LeftY, 0.9f));
    t.world.Step();
    ExpectDirection(*t.stick, 0.5f, 0, "finger");
}

TEST(CanvasStaticJoystick, WithoutDesktopInputOnlyAScriptsStickDirectionMovesIt) {
    Stick t;
    t.world.input.SetDesktopInput(false);
    t.world.Key(Scancode::D, true);
    t.world.Step();
    ExpectDirection(*t.stick, 0, 0, "keys are off");
    t.world.input.SetScript(engine::InputScript::Parse("3 stick -1 0.5\n5 stick 0 0\n", "t"));
    t.world.Step();
    ExpectDirection(*t.stick, -1, 0.5f, "scripted");
    t.world.Step(2);
    ExpectDirection(*t.stick, 0, 0, "scripted release");
}

TEST(CanvasStaticJoystick, KeysStillHeldTakeOverWhenTheFingerLifts) {
    Stick t;
    t.world.Key(Scancode::A, true);
    t.world.Down(1, t.Start());
    t.world.Drag(1, t.From(t.Start(), 0.5f, 0.5f));
    t.world.Step();
    ExpectDirection(*t.stick, 0.5f, 0.5f, "finger");
    t.world.Up(1, t.Start());
    t.world.Step();
    ExpectDirection(*t.stick, -1, 0, "A still held");
}

// A screen's scene data can hide the control panel while a finger holds the
// stick; the finger's release then goes nowhere. The stick used to keep
// its deflection and its tracked pointer, so the player ran on by itself when
// the panel came back and new fingers on the stick were ignored.
TEST(CanvasStaticJoystick, HidingItMidDragLetsGo) {
    Stick t;
    t.world.Down(1, t.Start());
    t.world.Drag(1, t.From(t.Start(), 0.5f, 0));
    t.world.Step();
    ExpectDirection(*t.stick, 0.5f, 0, "held");
    t.stick->gameObject().SetActive(false);
    t.world.Drag(1, t.From(t.Start(), -0.5f, 0));
    t.world.Up(1, t.Start());
    t.world.Step();
    t.stick->gameObject().SetActive(true);
    t.world.Step();
    ExpectDirection(*t.stick, 0, 0, "after showing it again");
    EXPECT_EQ(t.stick->firstPointerId(), 0);
    const glm::vec2 second = t.From(t.Start(), 0.5f, 0.5f);
    t.world.Down(2, second);
    t.world.Drag(2, t.From(second, 0, 0.25f));
    t.world.Step();
    EXPECT_EQ(t.stick->firstPointerId(), 2);
    ExpectDirection(*t.stick, 0, 0.25f, "a new finger");
}

// The hidden stick let go, but the interface still sent it the old finger's
// drags once it was shown again; the first finger's identifier 0 reads as
// "none" to the stick, so those drags steered it with no new down.
TEST(CanvasStaticJoystick, ShownAgainUnderAFingerThatWasAlreadyDownItStaysAtRest) {
    Stick t;
    t.world.Down(0, t.Start());
    t.world.Drag(0, t.From(t.Start(), 0.5f, 0));
    t.world.Step();
    ExpectDirection(*t.stick, 0.5f, 0, "held");
    t.stick->gameObject().SetActive(false);
    t.world.Step();
    t.stick->gameObject().SetActive(true);
    t.world.Step();
    t.world.Drag(0, t.From(t.Start(), 0, 0.75f));
    t.world.Step();
    ExpectDirection(*t.stick, 0, 0, "the old finger drags");
    t.world.Up(0, t.Start());
    t.world.Step();
    const glm::vec2 again = t.From(t.Start(), 0.5f, 0.5f);
    t.world.Down(0, again);
    t.world.Drag(0, t.From(again, -0.25f, 0));
    t.world.Step();
    ExpectDirection(*t.stick, -0.25f, 0, "a new down");
}

// The stick's start point used to be kept in world units: a camera following the runner moved
// the world under a finger held still, and the direction drifted.
TEST(CanvasStaticJoystick, AFingerHeldStillKeepsItsDirectionWhileTheCameraMoves) {
    Stick s;
    const glm::vec2 start = s.Start();
    const glm::vec2 held = s.From(start, 0.5f, 0);
    s.world.Down(0, start);
    s.world.Drag(0, held);
    s.world.Step();
    ExpectDirection(*s.stick, 0.5f, 0, "before the camera moves");
    s.camera->gameObject().SetPosition({3, 1, -10});
    s.world.Drag(0, held); // the finger has not moved on the screen
    s.world.Step();
    ExpectDirection(*s.stick, 0.5f, 0, "after it has moved");
}

// The mouse is one hand for the stick and the buttons: let go, it leaves the stick where it
// was, so the runner runs on while the mouse clicks Jump; a finger lifted lets go as ever.
TEST(CanvasStaticJoystick, LetGoByTheMouseItStaysWhereItWasLeft) {
    for (int pointer : {-1, 0, 1}) {
        SCOPED_TRACE(pointer);
        Stick t;
        t.world.Down(pointer, t.Start());
        t.world.Drag(pointer, t.From(t.Start(), 0.5f, 0));
        t.world.Step();
        t.world.Up(pointer, t.From(t.Start(), 0.5f, 0));
        // The mouse goes on to press something else on the screen.
        t.world.Down(pointer, {1700, 900});
        t.world.Up(pointer, {1700, 900});
        t.world.Step();
        const bool mouse = pointer == InputEvent::kMousePointer;
        ExpectDirection(*t.stick, mouse ? 0.5f : 0, 0, "let go");
        EXPECT_EQ(t.stick->heldByTheMouseLetGo(), mouse);
    }
}

// What takes the stick back from where the mouse left it: the mouse pressing it again (a click
// stops the runner, a drag steers anew), a finger, the keys, a pad, the stick hidden.
TEST(CanvasStaticJoystick, WhereTheMouseLeftItTheNextHandTakesItBack) {
    struct Case {
        const char* what;
        std::function<void(Stick&)> act;
        glm::vec2 expect;
    };
    const Case cases[] = {
        {"a click on the stick",
         [](Stick& t) {
             t.world.Down(-1, t.Start());
             t.world.Up(-1, t.Start());
         },
         {0, 0}},
        {"the mouse dragging it left",
         [](Stick& t) {
             t.world.Down(-1, t.Start());
             t.world.Drag(-1, t.From(t.Start(), -0.25f, 0));
             t.world.Step();
             t.world.Up(-1, t.From(t.Start(), -0.25f, 0));
         },
         {-0.25f, 0}},
        {"a finger on it, lifted",
         [](Stick& t) {
             t.world.Down(0, t.Start());
             t.world.Drag(0, t.From(t.Start(), 0, 0.5f));
             t.world.Step();
             ExpectDirection(*t.stick, 0, 0.5f, "the finger steers");
             t.world.Up(0, t.Start());
         },
         {0, 0}},
        {"A held and let go",
         [](Stick& t) {
             t.world.Key(Scancode::A, true);
             t.world.Step();
             ExpectDirection(*t.stick, -1, 0, "the key steers");
             t.world.Key(Scancode::A, false);
         },
         {0, 0}},
        {"a pad's stick pushed and let go",
         [](Stick& t) {
             t.world.Push(InputEvent::GamepadConnection(0, true));
             t.world.Push(InputEvent::GamepadAxisChange(0, engine::GamepadAxis::LeftX, -1));
             t.world.Step();
             ExpectDirection(*t.stick, -1, 0, "the pad steers");
             t.world.Push(InputEvent::GamepadAxisChange(0, engine::GamepadAxis::LeftX, 0));
         },
         {0, 0}},
        {"the stick hidden and shown again",
         [](Stick& t) {
             t.stick->gameObject().SetActive(false);
             t.world.Step();
             t.stick->gameObject().SetActive(true);
         },
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stick t;
        t.world.Down(-1, t.Start());
        t.world.Drag(-1, t.From(t.Start(), 0.5f, 0));
        t.world.Step();
        t.world.Up(-1, t.From(t.Start(), 0.5f, 0));
        t.world.Step();
        ASSERT_TRUE(t.stick->heldByTheMouseLetGo());
        c.act(t);
        t.world.Step();
        ExpectDirection(*t.stick, c.expect.x, c.expect.y, c.what);
    }
}

// Two hands on the stick: when the one steering lets go, the other, still down, steers on from
// where it went down; the stick is at rest only once both are up.
TEST(CanvasStaticJoystick, HeldByTwoPointersLetGoByOneTheOtherSteersOn) {
    struct Case {
        int first;
        int second;
    };
    for (const Case& c : {Case{1, 2}, Case{0, 1}, Case{-1, 3}, Case{2, -1}}) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        Stick t;
        const glm::vec2 firstStart = t.Start();
        const glm::vec2 secondStart = t.From(firstStart, 1, 1);
        t.world.Down(c.first, firstStart);
        t.world.Drag(c.first, t.From(firstStart, 0.5f, 0));
        t.world.Step();
        t.world.Down(c.second, secondStart);
        t.world.Drag(c.second, t.From(secondStart, -0.25f, 0));
        t.world.Step();
        // Whichever steers now (the finger 0 leaves the stick free for the next), one lets go ...
        const int steering = t.stick->firstPointerId() == c.second ? c.second : c.first;
        const int other = steering == c.first ? c.second : c.first;
        t.world.Up(steering, t.Start());
        t.world.Step();
        // ... and the other steers from its own start and where it is.
        const float dx = other == c.first ? 0.5f : -0.25f;
        ExpectDirection(*t.stick, dx, 0, "the other hand");
        EXPECT_EQ(t.stick->firstPointerId(), other);
        t.world.Up(other, t.Start());
        t.world.Step();
        const bool mouseLast = other == InputEvent::kMousePointer;
        ExpectDirection(*t.stick, mouseLast ? dx : 0, 0, "both up");
    }
}
