// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestWorld.h"

#include <gtest/gtest.h>

using namespace uitest;
using Log = std::vector<std::string>;

namespace {

// Two overlapping elements: "Back" (0,0)-(400,400) and "Front" (200,200)-(600,600) drawn over it,
// both recording; and a "Cover" image over part of Front that the test switches about.
struct Stack {
    // The order of these members matters. Fields are initialised top to bottom and the setup
    // lambda runs while world is being built, so a pointer declared below world would be reset to
    // null after the lambda had set it. The recorders also keep the address of log, so log has to
    // be destroyed after world.
    Log log;
    engine::ui::Image* cover = nullptr;
    engine::GameObject* front = nullptr;
    // The lambda captures this and the recorders hold a pointer into the struct, so a Stack must
    // stay where it was built: a copy or a move would leave them pointing at the old one.
    UiWorld world{[this](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        auto& back = MakeImage(s, canvas, "Back", {0, 0}, {400, 400});
        back.gameObject().AddComponent<PointerRecorder>().log = &log;
        // The two pairs are position and size, not two corners: 200 + 400 puts the far corner at
        // (600,600).
        auto& f = MakeImage(s, canvas, "Front", {200, 200}, {400, 400});
        f.gameObject().AddComponent<PointerRecorder>().log = &log;
        front = &f.gameObject();
        // Cover spans (250,250)-(350,350) and gets no recorder, so a press that it takes shows up
        // as an empty log.
        cover = &MakeImage(s, canvas, "Cover", {250, 250}, {100, 100});
    }};
};

} // namespace

TEST(PointerRouting, ADownGoesToTheTopMostElementUnderThePointer) {
    struct Case {
        glm::vec2 at;
        const char* expect;
    };
    const Case cases[] = {
        {{100, 100}, "Back down 0"},  // only Back there
        {{300, 220}, "Front down 0"}, // both: Front is drawn later, on top
        {{500, 500}, "Front down 0"},
    };
    for (const Case& c : cases) {
        // A fresh Stack for each case keeps the log to one press and leaves no pointer held from
        // the case before.
        Stack t;
        t.world.Down(0, c.at);
        t.world.Step();
        EXPECT_EQ(t.log, Log{c.expect}) << c.at.x << "," << c.at.y;
    }
}

TEST(PointerRouting, AnEnabledImageBlocksButADisabledOrNonTargetImageLetsThePointerThrough) {
    struct Case {
        bool enabled;
        bool raycastTarget;
        Log expect;
    };
    const Case cases[] = {
        {true, true, {}},                // the cover takes the press and has no handler: nobody gets it
        {false, true, {"Front down 0"}}, // disabled: passes through
        {true, false, {"Front down 0"}}, // not a raycast target: passes through
    };
    for (const Case& c : cases) {
        Stack t;
        t.cover->SetEnabled(c.enabled);
        t.cover->raycastTarget = c.raycastTarget;
        // (300,300) lies inside Back, Front and Cover alike, so a press that passes through Cover
        // has to stop at Front and not fall on to Back.
        t.world.Down(0, {300, 300});
        t.world.Step();
        EXPECT_EQ(t.log, c.expect) << c.enabled << c.raycastTarget;
        // Raycast tells what was hit, whether or not it handles events: with Cover on and a target
        // it returns Cover, although the log stays empty.
        EXPECT_EQ(t.world.ui.Raycast({300, 300}),
                  c.enabled && c.raycastTarget ? &t.cover->gameObject() : t.front);
    }
}

TEST(PointerRouting, APointerEventOutsideEveryElementDoesNothing) {
    Stack t;
    // x = 1500 is far past Front's right edge at 600, so the down finds no element to hold the
    // pointer. The drag and up then have no one to go to, even though they fall inside the
    // elements' rectangles.
    t.world.Down(0, {1500, 900});
    t.world.Drag(0, {300, 300});
    t.world.Up(0, {300, 300});
    t.world.Step();
    EXPECT_TRUE(t.log.empty());
    EXPECT_EQ(t.world.ui.Raycast({1500, 900}), nullptr);
}

TEST(PointerRouting, DragsAndTheUpGoToTheElementThatTookTheDownWhereverThePointerIs) {
    Stack t;
    t.world.Down(0, {100, 100});
    t.world.Step();
    t.world.Drag(0, {500, 500}); // over Front now
    t.world.Step();
    t.world.Drag(0, {1800, 1000}); // over nothing
    t.world.Step();
    // The up is still logged by Back, which holds the pointer, while the element under it is
    // Front, as (500,500) is past Back's edge at 400.
    t.world.Up(0, {500, 500});
    t.world.Step();
    // No click: the pointer came up on another element.
    EXPECT_EQ(t.log, (Log{"Back down 0", "Back drag 0", "Back drag 0", "Back up 0"}));
}

TEST(PointerRouting, AClickIsADownAndAnUpOnTheSameElement) {
    Stack t;
    t.world.Down(-1, {100, 100});
    t.world.Drag(-1, {300, 100});
    // The pointer has travelled 250 to the right. Distance does not cancel a click; what counts is
    // the element under the up, and at y = 150 that is Back, since Front begins at 200.
    t.world.Up(-1, {350, 150}); // moved, but still on Back
    t.world.Step();
    EXPECT_EQ(t.log, (Log{"Back down -1", "Back drag -1", "Back up -1", "Back click -1"}));
}

TEST(PointerRouting, AMouseThatIsNotHeldDragsNothing) {
    Stack t;
    // Both points lie within Back, so a drag routed by position alone would have something to hit
    // here; without a down before it, no element holds the pointer.
    t.world.Drag(-1, {100, 100});
    t.world.Drag(-1, {300, 300});
    t.world.Step();
    EXPECT_TRUE(t.log.empty());
}

TEST(PointerRouting, TwoTouchesAtOnceAreFollowedEachOnItsOwn) {
    Stack t;
    t.world.Down(0, {100, 100});
    t.world.Down(1, {500, 500});
    t.world.Step();
    // The two fingers swap places: 1 drags over Back and 0 over Front, yet each drag is logged by
    // the element its own finger pressed. Both return before lifting, so both click.
    t.world.Drag(1, {100, 100});
    t.world.Drag(0, {500, 500});
    t.world.Up(0, {110, 110});
    t.world.Up(1, {510, 510});
    t.world.Step();
    EXPECT_EQ(t.log, (Log{"Back down 0", "Front down 1", "Front drag 1", "Back drag 0", "Back up 0",
                          "Back click 0", "Front up 1", "Front click 1"}));
}

TEST(PointerRouting, AHandlerUpTheHierarchyTakesTheEventForItsChildren) {
    Log log;
    UiWorld world([&](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        auto& button = MakeImage(s, canvas, "Button", {0, 0}, {300, 100});
        button.gameObject().AddComponent<PointerRecorder>().log = &log;
        // The label sits on the button and catches the pointer; the button takes the press.
        MakeImage(s, button.gameObject(), "Label", {10, 10}, {280, 80});
    });
    world.Tap(0, {150, 50});
    EXPECT_EQ(log, (Log{"Button down 0", "Button up 0", "Button click 0"}));
}

TEST(PointerRouting, HigherCanvasesAreOnTopAndInactiveOnesCatchNothing) {
    Log log;
    engine::GameObject* top = nullptr;
    UiWorld world([&](engine::Scene& s) {
        // High is made first but has the larger order, 5 against 0, so the first tap would go to
        // OnLow if creation order decided.
        auto& high = MakeCanvas(s, "High", 5);
        auto& low = MakeCanvas(s, "Low", 0);
        MakeImage(s, high, "OnHigh", {0, 0}, {100, 100}).gameObject().AddComponent<PointerRecorder>().log =
            &log;
        MakeImage(s, low, "OnLow", {0, 0}, {100, 100}).gameObject().AddComponent<PointerRecorder>().log =
            &log;
        top = &high;
    });
    world.Tap(0, {50, 50});
    // Switching off the canvas object takes OnHigh out of the running with it, so the same tap now
    // reaches OnLow.
    top->SetActive(false);
    world.Tap(0, {50, 50});
    EXPECT_EQ(log, (Log{"OnHigh down 0", "OnHigh up 0", "OnHigh click 0", "OnLow down 0", "OnLow up 0",
                        "OnLow click 0"}));
}

namespace {
// Handles the down only, so on the up and the click the recorder beside it is the sole handler.
class Thrower final : public engine::Component, public engine::ui::PointerDownHandler {
public:
    void OnPointerDown(const engine::ui::PointerEventData&) override {
        throw std::runtime_error("Service Game not found");
    }
};
} // namespace

TEST(PointerRouting, AHandlerThatThrowsIsReportedAndTheOthersStillRun) {
    Log log;
    engine::LogCapture captured;
    UiWorld world([&](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        auto& e = MakeImage(s, canvas, "Panel", {0, 0}, {100, 100}).gameObject();
        // Added ahead of the recorder, so that handlers run in component order would meet the
        // exception first. The recorder must still get the down, and the press must stay held for
        // its up and click.
        e.AddComponent<Thrower>();
        e.AddComponent<PointerRecorder>().log = &log;
    });
    world.Tap(0, {50, 50});
    EXPECT_EQ(log, (Log{"Panel down 0", "Panel up 0", "Panel click 0"}));
    EXPECT_TRUE(captured.Contains("Panel/Thrower: the pointer down handler failed: Service Game not found"));
}

TEST(PointerRouting, AnElementDestroyedWhileHeldGetsNothingMore) {
    Log log;
    engine::GameObject* back = nullptr;
    UiWorld world([&](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        auto& b = MakeImage(s, canvas, "Back", {0, 0}, {100, 100});
        b.gameObject().AddComponent<PointerRecorder>().log = &log;
        back = &b.gameObject();
    });
    world.Down(0, {50, 50});
    world.Step();
    // back must not be used after this. The pointer is still down, and the drag and up below fall
    // where the element stood, so a target remembered from the down would be one that no longer
    // exists.
    world.engine.scene().Destroy(*back);
    world.Step();
    world.Drag(0, {60, 60});
    world.Up(0, {60, 60});
    world.Step();
    EXPECT_EQ(log, (Log{"Back down 0"}));
}

// A capture named only the object that took the down: an element hidden under
// the finger and shown again before the finger lifted took the old press's drag,
// up and click as if the press had never been interrupted.
TEST(PointerRouting, AnElementHiddenWhileHeldLetsGoOfThatPointerForGood) {
    enum class Hide { Object, Ancestor, Handler };
    struct Case {
        Hide how;
        bool showAtOnce; // shown again before the frame ends, with no event between
        const char* what;
    };
    const Case cases[] = {
        {Hide::Object, false, "object deactivated"},
        {Hide::Ancestor, false, "parent deactivated"},
        {Hide::Handler, false, "handler disabled"},
        {Hide::Object, true, "object off and on at once"},
        {Hide::Ancestor, true, "parent off and on at once"},
        {Hide::Handler, true, "handler off and on at once"},
    };
    for (const Case& c : cases) {
        Log log;
        engine::GameObject* panel = nullptr;
        PointerRecorder* button = nullptr;
        UiWorld world([&](engine::Scene& s) {
            auto& canvas = MakeCanvas(s);
            panel = &MakeElement(s, canvas, "Panel", {0, 0}, {400, 400});
            button = &MakeImage(s, *panel, "Button", {0, 0}, {100, 100})
                          .gameObject()
                          .AddComponent<PointerRecorder>();
            button->log = &log;
            // The control for the test: finger 1 holds this one throughout, and its drag, up and
            // click show that letting go of finger 0 leaves other pointers alone.
            MakeImage(s, canvas, "Other", {500, 0}, {100, 100})
                .gameObject()
                .AddComponent<PointerRecorder>()
                .log = &log;
        });
        // The three ways differ in what changes: the button's own active flag, only its parent's,
        // or just the recorder while the object and its image stay active and can still be hit.
        const auto show = [&](bool on) {
            if (c.how == Hide::Object)
                button->gameObject().SetActive(on);
            else if (c.how == Hide::Ancestor)
                panel->SetActive(on);
            else
                button->SetEnabled(on);
        };
        world.Down(0, {50, 50});
        world.Down(1, {550, 50}); // another finger on another element
        world.Step();
        show(false);
        // When showAtOnce is set no frame passes between off and on, so comparing the state once a
        // frame would see no change; the interruption has to be noticed all the same.
        if (!c.showAtOnce) world.Step();
        show(true);
        world.Step();
        // The button is back and (60,60) is on it, but finger 0 no longer belongs to it. The
        // expected log therefore has neither a drag nor an up for it, let alone a click.
        world.Drag(0, {60, 60});
        world.Drag(1, {560, 60});
        world.Up(0, {60, 60});
        world.Up(1, {560, 60});
        world.Step();
        EXPECT_EQ(log, (Log{"Button down 0", "Other down 1", "Other drag 1", "Other up 1", "Other click 1"}))
            << c.what;
        // Only a new down starts a new press.
        log.clear();
        // The same pointer number works again, because the hold ended for good and the up above
        // finished the old press.
        world.Down(0, {50, 50});
        world.Drag(0, {55, 55});
        world.Up(0, {55, 55});
        world.Step();
        EXPECT_EQ(log, (Log{"Button down 0", "Button drag 0", "Button up 0", "Button click 0"})) << c.what;
    }
}
