// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestWorld.h"

#include "engine/core/Log.h"
#include "engine/platform/InputScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace uitest;
using Log = std::vector<std::string>;

namespace {

// "Go" (100,100)-(300,200) and "Other" elsewhere, both recording; "Hidden" switched off; two
// elements named "Twin"; "Away" placed wholly off the design area.
struct Panel {
    Log log;
    engine::GameObject* go = nullptr;
    UiWorld world{[this](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        auto& g = MakeImage(s, canvas, "Go", {100, 100}, {200, 100});
        g.gameObject().AddComponent<PointerRecorder>().log = &log;
        go = &g.gameObject();
        MakeImage(s, canvas, "Other", {1000, 600}, {200, 100})
            .gameObject()
            .AddComponent<PointerRecorder>()
            .log = &log;
        MakeImage(s, canvas, "Hidden", {500, 500}, {50, 50}).gameObject().SetActive(false);
        MakeImage(s, canvas, "Twin", {700, 100}, {50, 50});
        MakeImage(s, canvas, "Twin", {800, 100}, {50, 50});
        MakeImage(s, canvas, "Away", {3000, 2000}, {50, 50});
        auto& left = MakeElement(s, canvas, "Left", {0, 800}, {400, 200});
        MakeImage(s, left, "Twin", {0, 0}, {100, 100}).gameObject().AddComponent<PointerRecorder>().log =
            &log;
        auto& spaced = MakeImage(s, canvas, "Show me how", {1600, 100}, {200, 100});
        spaced.gameObject().AddComponent<PointerRecorder>().log = &log;
        // Not an interface element: a world object of a control's name does not count.
        s.CreateObject("Plain");
    }};

    void Play(const char* text) {
        world.input.SetScript(engine::InputScript::Parse(text, "taps.txt"));
        world.Step(4);
    }
};

} // namespace

TEST(ScriptedControls, ATapByNamePressesTheControlAtItsCentreWhereverTheLayoutPutsIt) {
    Panel t;
    t.Play("1 pointer tap -1 @Go\n");
    EXPECT_EQ(t.log, (Log{"Go down -1", "Go up -1", "Go click -1"}));
    // Moved by the layout: the same line still finds it.
    Panel moved;
    moved.go->GetComponent<engine::ui::RectTransform>()->Place({0, 0}, {1500, 800}, {200, 100}, {0, 0});
    moved.Play("1 pointer tap 0 @Go\n");
    EXPECT_EQ(moved.log, (Log{"Go down 0", "Go up 0", "Go click 0"}));
}

TEST(ScriptedControls, APathAQuotedNameOrAnOffsetSaysWhereThePressLands) {
    struct Case {
        const char* line;
        Log expect;
    };
    const Case cases[] = {
        {"1 pointer tap -1 @Left/Twin\n", {"Twin down -1", "Twin up -1", "Twin click -1"}},
        {"1 pointer tap -1 @Canvas/Left/Twin\n", {"Twin down -1", "Twin up -1", "Twin click -1"}},
        // Ancestors in between may be left out.
        {"1 pointer tap -1 @Canvas/Twin\n", {}},
        {"1 pointer tap -1 @\"Show me how\"\n",
         {"Show me how down -1", "Show me how up -1", "Show me how click -1"}},
        {"1 pointer tap -1 @\"Show me how\" -90 0\n",
         {"Show me how down -1", "Show me how up -1", "Show me how click -1"}},
        {"1 pointer tap -1 @Right/Twin\n", {}},
        {"1 pointer down 2 @Go 90 40\n2 pointer up 2 @Go 90 40\n", {"Go down 2", "Go up 2", "Go click 2"}},
        // Off its right edge: the press misses it.
        {"1 pointer tap 2 @Go 110 0\n", {}},
        {"1 pointer down 3 @Go\n2 pointer drag 3 @Go 500 0\n3 pointer up 3 @Go 500 0\n",
         {"Go down 3", "Go drag 3", "Go up 3"}},
    };
    for (const Case& c : cases) {
        engine::LogCapture capture;
        Panel t;
        t.Play(c.line);
        EXPECT_EQ(t.log, c.expect) << c.line;
    }
}

TEST(ScriptedControls, AControlThatCannotBePressedIsReportedWithItsLineAndTheScriptGoesOn) {
    struct Case {
        const char* target;
        const char* warning;
    };
    const Case cases[] = {
        {"Missing",
         "Input script taps.txt line 1: no control \"Missing\" in the interface; the line is skipped"},
        {"Plain", "Input script taps.txt line 1: no control \"Plain\" in the interface; the line is skipped"},
        {"Hidden", "Input script taps.txt line 1: the control \"Hidden\" is hidden; the line is skipped"},
        {"Twin", "Input script taps.txt line 1: 3 shown controls are named \"Twin\"; the line is skipped"},
        {"Canvas/Twin",
         "Input script taps.txt line 1: 3 shown controls are named \"Canvas/Twin\"; the line is skipped"},
        {"Right/Twin",
         "Input script taps.txt line 1: no control \"Right/Twin\" in the interface; the line is skipped"},
        {"Away", "Input script taps.txt line 1: the control \"Away\" is off the screen; the line is skipped"},
    };
    for (const Case& c : cases) {
        engine::LogCapture capture;
        Panel t;
        const std::string script =
            std::string("1 pointer tap -1 @") + c.target + "\n2 pointer tap -1 @Other\n";
        t.Play(script.c_str());
        EXPECT_TRUE(capture.Contains(c.warning)) << c.target;
        // One warning for the tap's down and up together.
        EXPECT_EQ(capture.WarningCount(), 1) << c.target;
        EXPECT_EQ(t.log, (Log{"Other down -1", "Other up -1", "Other click -1"})) << c.target;
    }
}

// A release aimed at a control that cannot be pressed lets go of the pointer it releases, off the
// screen as a lost focus does (so it clicks nothing): a press left held would hold its control for
// the rest of the run. With nothing held, the line is skipped. The warning names the script's own
// line, comments and blank lines counted.
TEST(ScriptedControls, AReleaseThatMissesItsControlStillLetsGoOfThePointer) {
    struct Case {
        const char* script;
        int pointer;
        Log expect;
        const char* warning;
    };
    const Case cases[] = {
        {"1 pointer down -1 @Go\n2 pointer up -1 @Hidden\n",
         -1,
         {"Go down -1", "Go up -1"},
         "Input script taps.txt line 2: the control \"Hidden\" is hidden; the pointer is let go off the "
         "screen"},
        {"1 pointer down 0 @Go\n2 pointer drag 0 @Go 40 0\n2 pointer up 0 @Missing\n",
         0,
         {"Go down 0", "Go drag 0", "Go up 0"},
         "Input script taps.txt line 3: no control \"Missing\" in the interface; the pointer is let go off "
         "the screen"},
        // Pressed and released in the same frame, from two lines.
        {"1 pointer down 2 @Go\n1 pointer up 2 @Twin\n",
         2,
         {"Go down 2", "Go up 2"},
         "Input script taps.txt line 2: 3 shown controls are named \"Twin\"; the pointer is let go off the "
         "screen"},
        {"1 pointer up 3 @Away\n",
         3,
         {},
         "Input script taps.txt line 1: the control \"Away\" is off the screen; the line is skipped"},
        {"# a tap at the start\n\n1 pointer tap 4 @Missing\n",
         4,
         {},
         "Input script taps.txt line 3: no control \"Missing\" in the interface; the line is skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        engine::LogCapture capture;
        Panel t;
        // The script goes on: a tap after the line presses as it should.
        t.Play((std::string(c.script) + "3 pointer tap 5 @Other\n").c_str());
        Log expect = c.expect;
        for (const char* e : {"Other down 5", "Other up 5", "Other click 5"})
            expect.push_back(e);
        EXPECT_EQ(t.log, expect);
        EXPECT_TRUE(capture.Contains(c.warning));
        EXPECT_EQ(capture.WarningCount(), 1);
        EXPECT_FALSE(t.world.input.IsPointerDown(c.pointer));
    }
}

TEST(ScriptedControls, AnUnreadableNameIsABadLine) {
    engine::LogCapture capture;
    auto script = engine::InputScript::Parse(
        "1 pointer tap -1 @\n2 pointer tap -1 @Go 5\n3 pointer tap -1 @Go 5 x\n4 pointer tap -1 @\"Open\n"
        "5 pointer tap -1 @\"\"\n",
        "t");
    std::vector<int> lines;
    for (const auto& p : script.problems())
        lines.push_back(p.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(script.entries().empty());
}

// A recording names the control a press lands on by the shortest name that finds it alone.
TEST(ScriptedControls, APressIsNamedByTheControlItLandsOn) {
    struct Case {
        glm::vec2 at;
        const char* name; // nullptr: no name
    };
    const Case cases[] = {
        {{200, 150}, "Go"},
        {{110, 190}, "Go"},
        // One of three "Twin"s: the one under "Left" is told apart by its parent.
        {{50, 850}, "Left/Twin"},
        {{1700, 150}, "Show me how"},
        // An image that takes no press, and no image at all.
        {{725, 125}, nullptr},
        {{1900, 1000}, nullptr},
    };
    for (const Case& c : cases) {
        Panel t;
        std::string name;
        glm::vec2 centre{0, 0};
        const bool named = t.world.ui.NameControlAt(c.at, name, centre);
        EXPECT_EQ(named, c.name != nullptr) << c.at.x << "," << c.at.y;
        if (!c.name || !named) continue;
        EXPECT_EQ(name, c.name);
        glm::vec2 located{0, 0};
        std::string problem;
        ASSERT_TRUE(t.world.ui.LocateControl(name, located, problem)) << problem;
        EXPECT_EQ(centre, located) << name;
    }
}

// Presses recorded through the interface play again on the same controls, by their names.
TEST(ScriptedControls, RecordedPressesPlayAgainOnTheSameControls) {
    engine::LogCapture capture;
    const std::string path = ::testing::TempDir() + "/recorded-presses.txt";
    std::string recorded;
    Log played;
    {
        Panel t;
        t.world.input.RecordTo(path, "# recorded");
        t.world.Tap(-1, {200, 150});
        t.world.Down(0, {60, 820});
        t.world.Step();
        t.world.Drag(0, {90, 830});
        t.world.Step();
        t.world.Up(0, {90, 830});
        t.world.Step();
        t.world.Tap(1, {1650, 120});
        ASSERT_TRUE(t.world.input.FinishRecording());
        played = t.log;
        std::ifstream in(path);
        recorded.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_NE(recorded.find(" pointer tap -1 @Go\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find(" pointer down 0 @Left/Twin 10 -30\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find(" pointer tap 1 @\"Show me how\" -50 -30\n"), std::string::npos) << recorded;
    Panel again;
    again.Play(recorded.c_str());
    again.world.Step(4);
    EXPECT_EQ(again.log, played);
    EXPECT_EQ(played.size(), 10u);
    EXPECT_EQ(capture.WarningCount(), 0);
}
