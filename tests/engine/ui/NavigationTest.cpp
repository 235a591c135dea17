// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestWorld.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NavigationScope.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace uitest;
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::Scancode;
using namespace engine::ui;

namespace {

// One screen: a 3 x 3 grid of buttons (100 x 60, 200 apart across, 150 down),
// a check box, a slider and a text field in a row under it, and a second
// screen on a canvas above, hidden at first.
struct Menu {
    // Cell i sits in column i % 3 and row i / 3, so 0 to 2 are the top row and 4 is the middle.
    // The tests name buttons by this index.
    std::array<Button*, 9> grid{};
    std::array<int, 9> clicks{};
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    InputField* field = nullptr;
    NavigationScope* scope = nullptr;
    engine::GameObject* screen = nullptr;
    NavigationScope* window = nullptr;
    Button* windowButton = nullptr;
    int backs = 0;
    int windowBacks = 0;
    // Declared last, because its lambda fills the members above while Menu is constructed; were it
    // declared before them, their own initialisers would then reset the pointers to null. The
    // lambdas keep this, so a Menu has to stay where it was built.
    UiWorld world{[this](engine::Scene& s) {
        auto& canvas = MakeCanvas(s, "Canvas", 0);
        screen = &MakeElement(s, canvas, "Screen", {0, 0}, {1920, 1080});
        scope = &screen->AddComponent<NavigationScope>();
        scope->onBack.Add([this] { ++backs; });
        for (int i = 0; i < 9; ++i) {
            // Whole-number division picks the row: cell 5 lands at (100 + 200 * 2, 100 + 150 * 1)
            // = (500, 250), its centre at (550, 280).
            const glm::vec2 at{100 + 200 * (i % 3), 100 + 150 * (i / 3)};
            const std::string name = "Button" + std::to_string(i);
            grid[i] = &MakeImage(s, *screen, name.c_str(), at, {100, 60}).gameObject().AddComponent<Button>();
            grid[i]->onClick.Add([this, i] { ++clicks[i]; });
        }
        auto& box = MakeImage(s, *screen, "Toggle", {100, 550}, {60, 60});
        toggle = &box.gameObject().AddComponent<Toggle>();
        auto& bar = MakeImage(s, *screen, "Slider", {300, 560}, {200, 40});
        slider = &bar.gameObject().AddComponent<Slider>();
        slider->SetRange(0, 1);
        auto& fieldImage = MakeImage(s, *screen, "Field", {550, 550}, {300, 60});
        s.CreateObject("Text", &fieldImage.gameObject()).AddComponent<Text>();
        field = &fieldImage.gameObject().AddComponent<InputField>();
        field->textComponent = fieldImage.gameObject().GetComponentInChildren<Text>();

        auto& top = MakeCanvas(s, "Top", 10);
        auto& windowObject = MakeElement(s, top, "Window", {600, 300}, {600, 400});
        window = &windowObject.AddComponent<NavigationScope>();
        window->onBack.Add([this] { ++windowBacks; });
        windowButton =
            &MakeImage(s, windowObject, "Ok", {200, 200}, {200, 80}).gameObject().AddComponent<Button>();
        // Hidden from the start, so that the screen's scope is current until a test shows the
        // window.
        windowObject.SetActive(false);
    }};

    // One frame lets the interface choose its scope and first focus, which tests check right after
    // construction.
    Menu() { world.Step(); }
    // Press and release arrive in the same frame, so one call is one move and nothing stays held
    // to repeat in later frames.
    void Key(Scancode key) {
        world.input.Push(InputEvent::Key(key, true));
        world.input.Push(InputEvent::Key(key, false));
        world.Step();
    }
    void Pad(GamepadButton button) {
        world.input.Push(InputEvent::GamepadButtonChange(0, button, true));
        world.input.Push(InputEvent::GamepadButtonChange(0, button, false));
        world.Step();
    }
    void ConnectPad() {
        world.input.Push(InputEvent::GamepadConnection(0, true));
        world.Step();
    }
    // -1 means no cell has the focus: either nothing is focused or another control is, such as the
    // slider or the window's button.
    int FocusedCell() const {
        for (int i = 0; i < 9; ++i) {
            if (world.ui.focused() == grid[i]) return i;
        }
        return -1;
    }
    // Counts the quads drawn in the focus colour; this works as long as nothing else on screen
    // uses that colour. A visible ring gives 4.
    size_t RingQuads() {
        engine::ScreenDrawList list;
        world.ui.SubmitScreenItems(list);
        size_t n = 0;
        for (const auto& q : list.items())
            n += q.color == world.ui.focusColor ? 1 : 0;
        return n;
    }
};

// Presses: the keyboard's key for a direction, or the pad's button for it.
struct MoveCase {
    int from;
    Scancode key;
    GamepadButton pad;
    int to;
};

} // namespace

TEST(NavigationFocus, StartsOnTheTopLeftControlOrTheScopesFirst) {
    Menu m;
    EXPECT_EQ(m.world.ui.currentScope(), m.scope);
    EXPECT_EQ(m.FocusedCell(), 0);

    // The screen is hidden and shown again so that its scope opens anew and goes by firstSelected.
    // The frame between also shows that without a scope there is no focus.
    m.scope->firstSelected = m.grid[4];
    m.screen->SetActive(false);
    m.world.Step();
    EXPECT_EQ(m.world.ui.focused(), nullptr);
    m.screen->SetActive(true);
    m.world.Step();
    EXPECT_EQ(m.FocusedCell(), 4);
}

TEST(NavigationFocus, ControlsOutOfNavigationAreSkipped) {
    Menu m;
    // The focus already stands on cell 0, so the next frame has to move it: 0 and 1 are both out,
    // each for a reason of its own, and 2 is the first left.
    m.grid[0]->navigable = false;
    m.grid[1]->SetInteractable(false);
    m.world.Step();
    EXPECT_EQ(m.FocusedCell(), 2);
    // From the centre of 2, (550, 130), to that of 4, (350, 280), is 200 left and 150 down, about
    // 37 degrees off. Cell 3 is within the angle too, but farther.
    m.Key(Scancode::Left);
    EXPECT_EQ(m.FocusedCell(), 4) << "nothing usable to the left in the row: the nearest within 45 degrees";
    // Cell 1 is out, and 2 lies 200 across but only 150 up from 4, beyond 45 degrees, so there is
    // nowhere to go.
    m.Key(Scancode::Up);
    EXPECT_EQ(m.FocusedCell(), 4);
}

TEST(NavigationFocus, ArrowsAndThePadsCrossMoveToTheNearestControlThatWay) {
    const MoveCase cases[] = {
        {4, Scancode::Up, GamepadButton::DpadUp, 1},
        {4, Scancode::Down, GamepadButton::DpadDown, 7},
        {4, Scancode::Left, GamepadButton::DpadLeft, 3},
        {4, Scancode::Right, GamepadButton::DpadRight, 5},
        {2, Scancode::Left, GamepadButton::DpadLeft, 1},
        {6, Scancode::Up, GamepadButton::DpadUp, 3},
        // Nothing that way: the focus stays.
        {0, Scancode::Up, GamepadButton::DpadUp, 0},
        {0, Scancode::Left, GamepadButton::DpadLeft, 0},
        {5, Scancode::Right, GamepadButton::DpadRight, 5},
    };
    for (const MoveCase& c : cases) {
        for (bool pad : {false, true}) {
            Menu m;
            m.ConnectPad();
            m.world.ui.Focus(m.grid[c.from]);
            if (pad) {
                m.Pad(c.pad);
            } else {
                m.Key(c.key);
            }
            EXPECT_EQ(m.FocusedCell(), c.to) << "from " << c.from << (pad ? " by pad" : " by key");
        }
    }
}

TEST(NavigationFocus, TheLeftStickMovesOncePastHalfway) {
    Menu m;
    m.ConnectPad();
    m.world.ui.Focus(m.grid[4]);
    // An axis keeps its last value until another event changes it, so each call is one frame with
    // the stick held there.
    const auto stick = [&](GamepadAxis axis, float value) {
        m.world.input.Push(InputEvent::GamepadAxisChange(0, axis, value));
        m.world.Step();
    };
    stick(GamepadAxis::LeftX, 0.4f);
    EXPECT_EQ(m.FocusedCell(), 4);
    stick(GamepadAxis::LeftX, 0.8f);
    EXPECT_EQ(m.FocusedCell(), 5);
    stick(GamepadAxis::LeftX, 0.9f);
    EXPECT_EQ(m.FocusedCell(), 5) << "still past halfway: no new move";
    stick(GamepadAxis::LeftX, 0);
    stick(GamepadAxis::LeftY, 0.7f);
    EXPECT_EQ(m.FocusedCell(), 8) << "the pad's y points down";
    // The stick swings from one side to the other with no frame at rest between; the new direction
    // counts as a new push.
    stick(GamepadAxis::LeftY, -0.7f);
    EXPECT_EQ(m.FocusedCell(), 5);

    // Held through the opening of a screen, the stick waits to be pushed again.
    m.screen->SetActive(false);
    stick(GamepadAxis::LeftX, 0.8f);
    m.screen->SetActive(true);
    m.world.ui.Focus(m.grid[4]);
    // 0.85 is a new event but not a new push: the stick has been past halfway since the screen was
    // hidden. A move here would land on 5.
    stick(GamepadAxis::LeftX, 0.85f);
    EXPECT_EQ(m.FocusedCell(), 4);
}

TEST(NavigationFocus, AHiddenOrUnusableFocusedControlGivesTheFocusToTheFirst) {
    for (int way = 0; way < 4; ++way) {
        Menu m;
        m.world.ui.Focus(m.grid[4]);
        // Way 3 destroys the button, so b must not be used after the step. FocusedCell only
        // compares grid[4] as an address, and stops at 0 when the test passes.
        Button& b = *m.grid[4];
        if (way == 0) b.gameObject().SetActive(false);
        if (way == 1) b.SetEnabled(false);
        if (way == 2) b.SetInteractable(false);
        if (way == 3) b.scene().Destroy(b.gameObject());
        // A destroyed object goes at the frame's end; the next frame finds the focus gone.
        m.world.Step(2);
        EXPECT_EQ(m.FocusedCell(), 0) << "way " << way;
    }
}

TEST(NavigationScopes, TheWindowOnTheHigherCanvasTakesTheFocusAndTheBack) {
    Menu m;
    m.window->gameObject().SetActive(true);
    m.world.Step();
    EXPECT_EQ(m.world.ui.currentScope(), m.window);
    EXPECT_EQ(m.world.ui.focused(), m.windowButton);
    m.Key(Scancode::Backspace);
    m.ConnectPad();
    m.Pad(GamepadButton::B);
    EXPECT_EQ(m.windowBacks, 2);
    EXPECT_EQ(m.backs, 0);
    m.Key(Scancode::Down);
    EXPECT_EQ(m.world.ui.focused(), m.windowButton) << "the screen under the window takes no focus";

    m.window->gameObject().SetActive(false);
    m.world.Step();
    EXPECT_EQ(m.FocusedCell(), 0);
    m.Key(Scancode::Backspace);
    EXPECT_EQ(m.backs, 1);
}

TEST(NavigationScopes, OnOneCanvasTheLastActivatedIsCurrent) {
    int firstBacks = 0;
    int secondBacks = 0;
    NavigationScope* first = nullptr;
    NavigationScope* second = nullptr;
    UiWorld world([&](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        // Neither scope holds a control, so Back has to work without a focus. The second is added
        // last and starts out as current.
        first = &MakeElement(s, canvas, "First", {0, 0}, {500, 500}).AddComponent<NavigationScope>();
        second = &MakeElement(s, canvas, "Second", {600, 0}, {500, 500}).AddComponent<NavigationScope>();
        first->onBack.Add([&] { ++firstBacks; });
        second->onBack.Add([&] { ++secondBacks; });
    });
    const auto back = [&] {
        world.input.Push(InputEvent::Key(Scancode::Backspace, true));
        world.input.Push(InputEvent::Key(Scancode::Backspace, false));
        world.Step();
    };
    back();
    EXPECT_EQ(secondBacks, 1);
    // No frame passes between hiding and showing, so the order has to follow the activation itself
    // and not just what the next frame finds changed.
    first->gameObject().SetActive(false);
    first->gameObject().SetActive(true);
    back();
    EXPECT_EQ(firstBacks, 1);
    EXPECT_EQ(secondBacks, 1);
}

TEST(NavigationScopes, BackMessageIsABindingByName) {
    struct Target final : engine::Component {
        int closes = 0;
        void Close() { ++closes; }
        // Maps the name "Close" to the method; BindBackMessage below has only the object and that
        // string to find it by.
        void DescribeMessages(engine::MessageTable& t) override { t.Add<Target>("Close", &Target::Close); }
    };
    Target* target = nullptr;
    UiWorld world([&](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        target = &s.CreateObject("Menu").AddComponent<Target>();
        canvas.AddComponent<NavigationScope>().BindBackMessage(target->gameObject(), "Close");
    });
    world.input.Push(InputEvent::Key(Scancode::Backspace, true));
    world.Step();
    EXPECT_EQ(target->closes, 1);
}

TEST(NavigationPress, ReturnAndThePadsAWorkTheFocusedControl) {
    Menu m;
    m.ConnectPad();
    m.world.ui.Focus(m.grid[3]);
    m.Key(Scancode::Return);
    m.Key(Scancode::KeypadEnter);
    m.Pad(GamepadButton::A);
    EXPECT_EQ(m.clicks[3], 3);
    EXPECT_EQ(m.clicks[0], 0);

    m.world.ui.Focus(m.toggle);
    m.Key(Scancode::Return);
    EXPECT_TRUE(m.toggle->isOn());
    m.Pad(GamepadButton::A);
    EXPECT_FALSE(m.toggle->isOn());
}

TEST(NavigationPress, AFocusedFieldTakesTheKeysUntilItsEditEnds) {
    Menu m;
    m.world.ui.Focus(m.field);
    m.Key(Scancode::Return);
    ASSERT_TRUE(m.field->isFocused());
    // Letters reach the field as typed text, not as keys, while Backspace arrives as a key: "Ada"
    // becomes "Ad".
    m.world.input.Push(InputEvent::TextTyped("Ada"));
    m.world.Step();
    m.Key(Scancode::Backspace);
    m.Key(Scancode::Up);
    EXPECT_EQ(m.field->text(), "Ad");
    EXPECT_EQ(m.backs, 0) << "Backspace edits the field";
    EXPECT_EQ(m.world.ui.focused(), m.field) << "arrows wait while the field is edited";

    m.Key(Scancode::Return);
    EXPECT_FALSE(m.field->isFocused()) << "the Return that ends the edit does not start it again";
    m.Key(Scancode::Backspace);
    EXPECT_EQ(m.backs, 1);
    EXPECT_EQ(m.field->text(), "Ad");
}

// A field that takes the keyboard as its form shows would hold a player who has only a pad:
// the pad types nothing, so its button ends the edit and then works the screen as always.
TEST(NavigationPress, APadsButtonEndsAFieldsEditAndThenWorksTheScreen) {
    const struct {
        GamepadButton button;
        int backs;
        bool editing;
        bool focusOnTheField;
    } cases[] = {
        {GamepadButton::B, 1, false, true},       // ends the edit and goes back
        {GamepadButton::DpadUp, 0, false, false}, // ends the edit and moves the focus off the field
        {GamepadButton::A, 0, true, true},        // ends the edit and presses the field: editing again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        Menu m;
        m.ConnectPad();
        m.world.ui.Focus(m.field);
        m.Key(Scancode::Return);
        ASSERT_TRUE(m.field->isFocused());
        m.world.input.Push(InputEvent::TextTyped("Ada"));
        m.world.Step();
        // For DpadUp: from the field's centre (700, 580), cell 5 at (550, 280) lies within 45
        // degrees of straight up, so the focus has a place to go.
        m.Pad(c.button);
        EXPECT_EQ(m.field->isFocused(), c.editing);
        EXPECT_EQ(m.world.input.textInputWanted(), c.editing);
        EXPECT_EQ(m.backs, c.backs);
        EXPECT_EQ(m.field->text(), "Ada") << "nothing typed is lost";
        EXPECT_EQ(m.world.ui.focused() == m.field, c.focusOnTheField);
    }
}

TEST(NavigationPress, LeftAndRightStepAFocusedSliderWithinItsRange) {
    struct Case {
        float min, max;
        bool whole;
        float start;
        int steps; // negative: left
        float expected;
    };
    // A step is a twentieth of the range: 0.05 for 0 to 1, 5 for 0 to 100, 2 for -20 to 20. In
    // whole numbers 0 to 10 moves by 1, as a twentieth would be 0.5. The rows from 0.95 and from 1
    // run into an end and stay there.
    const Case cases[] = {
        {0, 1, false, 0.5f, 1, 0.55f}, {0, 1, false, 0.5f, -2, 0.4f}, {0, 1, false, 0.95f, 3, 1},
        {0, 100, true, 50, 2, 60},     {0, 10, true, 5, -1, 4},       {0, 10, true, 1, -4, 0},
        {-20, 20, false, 0, 1, 2},
    };
    for (const Case& c : cases) {
        Menu m;
        m.slider->SetWholeNumbers(c.whole);
        m.slider->SetRange(c.min, c.max);
        // Set after the range, since a start such as 50 lies outside the 0 to 1 that Menu gave the
        // slider.
        m.slider->SetValue(c.start);
        m.world.ui.Focus(m.slider);
        for (int i = 0; i < std::abs(c.steps); ++i)
            m.Key(c.steps > 0 ? Scancode::Right : Scancode::Left);
        EXPECT_NEAR(m.slider->value(), c.expected, 1e-4f) << c.min << ".." << c.max << " from " << c.start;
        // Holds at the end of the range too: a press that cannot change the value still does not
        // move the focus.
        EXPECT_EQ(m.world.ui.focused(), m.slider);
    }
    // Up from the slider's centre (400, 580): cell 7, at (350, 430), is 50 aside and 150 up,
    // nearer than cell 8 at (550, 430).
    Menu m;
    m.world.ui.Focus(m.slider);
    m.Key(Scancode::Up);
    EXPECT_EQ(m.FocusedCell(), 7) << "up and down still move from a slider";
}

// A screen that asks "press the key you want" takes the next key or pad button itself: the
// navigation neither moves nor presses with it, nor with anything else until then, and those
// who ask whether the keys are taken (the game's play controls) hear so for that frame too.
TEST(NavigationTakenPress, TheNextKeyOrButtonGoesToTheTakerAndNotToTheScreen) {
    const struct {
        const char* what;
        InputEvent press;
        InputEvent::Type taken;
    } cases[] = {
        {"a key", InputEvent::Key(Scancode::Return, true), InputEvent::Type::KeyDown},
        {"an arrow", InputEvent::Key(Scancode::Right, true), InputEvent::Type::KeyDown},
        {"Backspace", InputEvent::Key(Scancode::Backspace, true), InputEvent::Type::KeyDown},
        {"a pad's A", InputEvent::GamepadButtonChange(0, GamepadButton::A, true),
         InputEvent::Type::GamepadButtonDown},
        {"a pad's B", InputEvent::GamepadButtonChange(0, GamepadButton::B, true),
         InputEvent::Type::GamepadButtonDown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Menu m;
        m.ConnectPad();
        m.world.ui.Focus(m.grid[4]);
        std::vector<InputEvent::Type> taken;
        m.world.ui.TakeNextPress([&](const InputEvent& e) { taken.push_back(e.type); });
        EXPECT_TRUE(m.world.ui.inputTaken());
        // Waiting, a stick pushed, a key repeated and a release move nothing and are not taken.
        m.world.input.Push(InputEvent::GamepadAxisChange(0, GamepadAxis::LeftX, 1));
        m.world.input.Push(InputEvent::Key(Scancode::Left, true, true));
        m.world.input.Push(InputEvent::Key(Scancode::Down, false));
        m.world.Step();
        EXPECT_TRUE(taken.empty());
        EXPECT_EQ(m.FocusedCell(), 4);
        m.world.input.Push(InputEvent::GamepadAxisChange(0, GamepadAxis::LeftX, 0));
        m.world.input.Push(c.press);
        bool takenInItsFrame = false;
        // Runs for each event of the frame and keeps the last answer, which is the one for the
        // press, pushed after the stick.
        m.world.input.events.Add([&](const InputEvent&) { takenInItsFrame = m.world.ui.inputTaken(); });
        m.world.Step();
        EXPECT_EQ(taken, std::vector<InputEvent::Type>{c.taken});
        EXPECT_TRUE(takenInItsFrame) << "the press is no play for the rest of its frame";
        EXPECT_EQ(m.FocusedCell(), 4);
        // Return and A would have clicked cell 4, Backspace and B would have gone back, and Right
        // would have moved to 5.
        EXPECT_EQ(m.clicks[4], 0);
        EXPECT_EQ(m.backs, 0);
        // Two separate states: the wait ends with the press, while inputTaken holds until the next
        // frame.
        EXPECT_FALSE(m.world.ui.takingPresses());
        m.world.Step();
        EXPECT_FALSE(m.world.ui.inputTaken());
        // Taken once: the next key works the screen again.
        m.Key(Scancode::Right);
        EXPECT_EQ(m.FocusedCell(), 5);
    }
}

TEST(NavigationTakenPress, APointerEndsTheWaitAndThenWorksTheScreen) {
    Menu m;
    int calls = 0;
    InputEvent::Type seen = InputEvent::Type::KeyUp;
    m.world.ui.TakeNextPress([&](const InputEvent& e) {
        ++calls;
        seen = e.type;
    });
    // (300, 250) is the top-left corner of cell 4, which counts as inside. The release follows in
    // the same frame, and only the press is reported.
    m.world.input.Push(InputEvent::PointerDown(0, {300, 250}));
    m.world.input.Push(InputEvent::PointerUp(0, {300, 250}));
    m.world.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, InputEvent::Type::PointerDown);
    EXPECT_EQ(m.clicks[4], 1) << "the tap still clicks what it was on";
    EXPECT_FALSE(m.world.ui.takingPresses());
    // A wait stopped by the screen's own going hears nothing more.
    m.world.ui.TakeNextPress([&](const InputEvent&) { ++calls; });
    m.world.ui.StopTakingPresses();
    m.Key(Scancode::Return);
    EXPECT_EQ(calls, 1);
}

TEST(NavigationWithoutScope, KeysDoNothingAndStillReachTheOtherReaders) {
    Menu m;
    m.screen->SetActive(false);
    m.world.Step();
    std::vector<Scancode> seen;
    m.world.input.events.Add([&](const InputEvent& e) {
        if (e.type == InputEvent::Type::KeyDown) seen.push_back(e.key);
    });
    // Pressed without a release, so that Right is still held when the keyboard is asked.
    m.world.input.Push(InputEvent::Key(Scancode::Right, true));
    m.world.input.Push(InputEvent::Key(Scancode::Return, true));
    m.world.input.Push(InputEvent::Key(Scancode::Backspace, true));
    m.world.Step();
    EXPECT_EQ(seen, (std::vector<Scancode>{Scancode::Right, Scancode::Return, Scancode::Backspace}));
    EXPECT_TRUE(m.world.input.keyboard().IsHeld(Scancode::Right));
    EXPECT_EQ(m.world.ui.focused(), nullptr);
    EXPECT_EQ(m.world.ui.currentScope(), nullptr);
    EXPECT_FALSE(m.world.ui.focusShown());
    EXPECT_EQ(m.backs, 0);
    for (int c : m.clicks)
        EXPECT_EQ(c, 0);
}

TEST(NavigationRing, ShowsForKeysAndHidesForAnyPointerEvent) {
    Menu m;
    EXPECT_FALSE(m.world.ui.focusShown());
    EXPECT_EQ(m.RingQuads(), 0u);
    // Cell 0 has the focus before any ring is seen. This first key shows the ring and moves as
    // well, so it is cell 1 that gets the tint.
    m.Key(Scancode::Right);
    EXPECT_TRUE(m.world.ui.focusShown());
    EXPECT_EQ(m.RingQuads(), 4u);
    EXPECT_EQ(m.grid[1]->targetGraphic->stateTint, m.grid[1]->focusTint);
    EXPECT_EQ(m.grid[0]->targetGraphic->stateTint, m.grid[0]->normalTint);

    // The point is clear of all the controls, so the pointer's event by itself hides the ring.
    m.world.Drag(engine::InputEvent::kMousePointer, {5, 5});
    m.world.Step();
    EXPECT_FALSE(m.world.ui.focusShown());
    EXPECT_EQ(m.RingQuads(), 0u);
    EXPECT_EQ(m.grid[1]->targetGraphic->stateTint, m.grid[1]->normalTint);
    EXPECT_EQ(m.FocusedCell(), 1) << "the focus is remembered";
    m.Key(Scancode::Right);
    EXPECT_EQ(m.FocusedCell(), 2);
}

TEST(NavigationRing, OutlinesTheControlJustOutside) {
    Menu m;
    m.Key(Scancode::Down);
    engine::ScreenDrawList list;
    m.world.ui.SubmitScreenItems(list);
    // The button at (100, 250), 100 x 60: a 6-pixel frame around it, after the canvas's own quads.
    std::vector<glm::vec4> frame;
    for (const auto& q : list.items()) {
        if (q.color == m.world.ui.focusColor) frame.push_back({q.position, q.size});
    }
    // Top, bottom, left, right. The long sides start at 100 - 6 = 94 and are 100 + 2 * 6 = 112
    // wide, so they hold the corners; the upright ones cover just the button's 60 and no point is
    // drawn twice. The lower one begins at 250 + 60 = 310. The order counts, as the vectors are
    // compared item by item.
    const std::vector<glm::vec4> expected{
        {94, 244, 112, 6}, {94, 310, 112, 6}, {94, 250, 6, 60}, {200, 250, 6, 60}};
    EXPECT_EQ(frame, expected);
    EXPECT_EQ(list.items().back().color, m.world.ui.focusColor) << "over the top canvas's empty tree";
}

TEST(NavigationRepeat, AHeldDirectionRepeatsAfterADelayThenSteadily) {
    std::vector<Button*> column;
    UiWorld world([&](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        canvas.AddComponent<NavigationScope>();
        // Ten rows leave room below the last one reached, so a surplus repeat would show as a
        // further row.
        for (int i = 0; i < 10; ++i) {
            column.push_back(&MakeImage(s, canvas, "Row", {0, 100.0f * static_cast<float>(i)}, {100, 50})
                                  .gameObject()
                                  .AddComponent<Button>());
        }
    });
    const auto row = [&] {
        for (size_t i = 0; i < column.size(); ++i) {
            if (world.ui.focused() == column[i]) return static_cast<int>(i);
        }
        return -1;
    };
    // No release follows until the end, so the key counts as held through each of the steps below.
    world.input.Push(InputEvent::Key(Scancode::Down, true));
    world.Step();
    EXPECT_EQ(row(), 1);
    // At 60 frames a second: the first repeat 0.4 s (24 frames) on, then every 0.12 s.
    world.Step(23);
    EXPECT_EQ(row(), 1);
    world.Step(1);
    EXPECT_EQ(row(), 2);
    // 0.12 s is 7.2 frames, so seven are too few and the eighth brings the repeat.
    world.Step(7);
    EXPECT_EQ(row(), 2);
    world.Step(1);
    EXPECT_EQ(row(), 3);
    world.input.Push(InputEvent::Key(Scancode::Down, false));
    // A full second, long enough for several repeats if the key still counted as held.
    world.Step(60);
    EXPECT_EQ(row(), 3);
}
