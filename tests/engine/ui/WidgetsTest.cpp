// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

using namespace uitest;
using engine::InputEvent;
using engine::Scancode;
using namespace engine::ui;

namespace {

// Lists one operation for scene bindings, and counts its calls.
class Counter final : public engine::Component {
public:
    int hits = 0;
    float last = 0;
    void Hit() { ++hits; }
    void Set(float v) {
        ++hits;
        last = v;
    }
    void DescribeMessages(engine::MessageTable& t) override {
        t.Add<Counter>("Hit", &Counter::Hit);
        t.Add<Counter>("Set", &Counter::Set);
    }
};

struct Widgets {
    Button* button = nullptr;
    Slider* slider = nullptr;
    Toggle* toggle = nullptr;
    InputField* field = nullptr;
    Image* checkmark = nullptr;
    Text* fieldText = nullptr;
    Image* placeholder = nullptr;
    RectTransform* fill = nullptr;
    Counter* counter = nullptr;
    UiWorld world{[this](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        counter = &s.CreateObject("Menu").AddComponent<Counter>();
        button = &MakeImage(s, canvas, "Button", {0, 0}, {200, 100}).gameObject().AddComponent<Button>();
        // Slider: 400 wide at x 100; the fill is stretched by the slider.
        auto& sliderImage = MakeImage(s, canvas, "Slider", {100, 200}, {400, 40});
        auto& fillObject = s.CreateObject("Fill", &sliderImage.gameObject());
        fill = &fillObject.AddComponent<RectTransform>();
        fill->Stretch();
        slider = &sliderImage.gameObject().AddComponent<Slider>();
        slider->fillRect = fill;
        slider->SetRange(0, 10);
        auto& box = MakeImage(s, canvas, "Toggle", {0, 300}, {60, 60});
        checkmark = &MakeImage(s, box.gameObject(), "Check", {10, 10}, {40, 40});
        toggle = &box.gameObject().AddComponent<Toggle>();
        toggle->graphic = checkmark;
        auto& fieldImage = MakeImage(s, canvas, "Field", {0, 400}, {600, 80});
        fieldText = &s.CreateObject("Text", &fieldImage.gameObject()).AddComponent<Text>();
        placeholder = &MakeImage(s, fieldImage.gameObject(), "Placeholder", {0, 0}, {10, 10});
        field = &fieldImage.gameObject().AddComponent<InputField>();
        field->textComponent = fieldText;
        field->placeholder = placeholder;
    }};
    void Type(std::string_view text) {
        world.input.Push(InputEvent::TextTyped(text));
        world.Step();
    }
    void Key(Scancode key, bool repeat = false) {
        world.input.Push(InputEvent::Key(key, true, repeat));
        world.input.Push(InputEvent::Key(key, false));
        world.Step();
    }
};

} // namespace

TEST(Button, ClickHandlersCanBeAddedAndAllRemoved) {
    Widgets w;
    int first = 0, second = 0;
    w.button->AddListener([&] { ++first; });
    w.button->onClick.Add([&] { ++second; });
    w.world.Tap(0, {100, 50});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    w.button->RemoveAllListeners();
    w.world.Tap(0, {100, 50});
    EXPECT_EQ(first + second, 2);
}

TEST(Button, ANonClickableButtonIsGreyedAndIgnoresClicks) {
    Widgets w;
    int clicks = 0;
    w.button->AddListener([&] { ++clicks; });
    auto* image = w.button->gameObject().GetComponent<Image>();
    w.button->SetInteractable(false);
    EXPECT_EQ(image->stateTint, w.button->disabledTint);
    w.world.Tap(0, {100, 50});
    EXPECT_EQ(clicks, 0);
    w.button->SetInteractable(true);
    EXPECT_EQ(image->stateTint, w.button->normalTint);
    w.world.Down(0, {100, 50});
    w.world.Step();
    EXPECT_EQ(image->stateTint, w.button->pressedTint);
    w.world.Up(0, {100, 50});
    w.world.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->stateTint, w.button->normalTint);
}

TEST(Button, ASceneBindingSendsItsMessageByName) {
    Widgets w;
    w.button->BindMessage(w.counter->gameObject(), "Hit");
    w.world.Tap(-1, {20, 20});
    w.world.Tap(-1, {20, 20});
    EXPECT_EQ(w.counter->hits, 2);
}

TEST(Slider, PressAndDragSetTheValueAndEveryRealChangeIsReported) {
    Widgets w;
    std::vector<float> changes;
    w.slider->onValueChanged.Add([&](float v) { changes.push_back(v); });
    w.world.Down(0, {300, 220}); // halfway along
    w.world.Step();
    for (glm::vec2 p : {glm::vec2(400, 900),     // three quarters; height does not matter while dragging
                        glm::vec2(1500, 220),    // past the end
                        glm::vec2(1600, 220)}) { // still past the end: no change
        w.world.Drag(0, p);
        w.world.Step();
    }
    w.world.Up(0, {1600, 220});
    w.world.Step();
    EXPECT_EQ(changes, (std::vector<float>{5, 7.5f, 10}));
    EXPECT_FLOAT_EQ(w.fill->anchorMax.x, 1);
}

TEST(Slider, CodeChangesAreReportedOnlyWhenTheValueReallyChanges) {
    Widgets w;
    std::vector<float> changes;
    w.slider->onValueChanged.Add([&](float v) { changes.push_back(v); });
    w.slider->SetValue(3);
    w.slider->SetValue(3);
    w.slider->SetValue(-5); // kept at the minimum
    w.slider->SetValue(-1); // still the minimum: nothing changed
    w.slider->SetValueWithoutNotify(8);
    w.slider->SetRange(0, 5); // the value is kept inside: a real change
    w.slider->SetWholeNumbers(true);
    w.slider->SetValue(2.4f);
    EXPECT_EQ(changes, (std::vector<float>{3, 0, 5, 2}));
    EXPECT_FLOAT_EQ(w.slider->value(), 2);
    EXPECT_FLOAT_EQ(w.fill->anchorMax.x, 0.4f);
}

TEST(Slider, ASceneBindingReceivesTheNewValue) {
    Widgets w;
    w.slider->BindMessage(w.counter->gameObject(), "Set");
    w.slider->SetValue(6);
    EXPECT_EQ(w.counter->hits, 1);
    EXPECT_FLOAT_EQ(w.counter->last, 6);
}

TEST(Slider, ANonInteractableSliderIgnoresThePointer) {
    Widgets w;
    w.slider->SetInteractable(false);
    w.world.Tap(0, {300, 220});
    EXPECT_FLOAT_EQ(w.slider->value(), 0);
}

TEST(Toggle, AClickFlipsItAndCodeChangesAreReportedOnlyWhenReal) {
    Widgets w;
    std::vector<bool> changes;
    w.toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(w.checkmark->enabled());
    w.world.Tap(0, {30, 330});
    EXPECT_TRUE(w.toggle->isOn());
    EXPECT_TRUE(w.checkmark->enabled());
    w.toggle->SetIsOn(true); // no change
    w.toggle->SetIsOn(false);
    w.toggle->SetIsOnWithoutNotify(true);
    w.world.Tap(0, {30, 330});
    EXPECT_EQ(changes, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(w.checkmark->enabled());
}

TEST(Toggle, ABoxThatIsNotUsableCannotBeFlippedByThePointer) {
    Widgets w;
    w.toggle->SetInteractable(false);
    w.world.Tap(0, {30, 330});
    EXPECT_FALSE(w.toggle->isOn());
    // Code can still set it (the settings screen shows the stored choice).
    w.toggle->SetIsOn(true);
    EXPECT_TRUE(w.toggle->isOn());
}

// The player's presses are told apart from code's changes: what a press sounds like hangs on
// onClick, which code setting the box never raises, nor a press on a box that is not usable.
TEST(Toggle, OnlyThePlayersPressesRaiseItsClick) {
    Widgets w;
    int clicks = 0;
    bool onAtTheClick = true;
    w.toggle->onClick.Add([&] {
        ++clicks;
        onAtTheClick = w.toggle->isOn();
    });
    w.world.Tap(0, {30, 330});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(onAtTheClick) << "raised before the flip";
    w.toggle->OnNavigationPress(); // Return or a pad's A on the focused box
    EXPECT_EQ(clicks, 2);
    w.toggle->SetIsOn(true);
    w.toggle->SetIsOnWithoutNotify(false);
    w.toggle->SetInteractable(false);
    w.world.Tap(0, {30, 330});
    w.toggle->OnNavigationPress();
    EXPECT_EQ(clicks, 2);
}

TEST(InputField, TypesCyrillicWithinItsCharacterLimit) {
    Widgets w;
    w.field->characterLimit = 8;
    std::vector<std::string> changes;
    w.field->onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    w.world.Tap(0, {300, 440});
    ASSERT_TRUE(w.field->isFocused());
    w.Type("Иван");
    w.Type(" Петров"); // only four of these seven fit
    EXPECT_EQ(w.field->text(), "Иван Пет");
    EXPECT_EQ(w.fieldText->text(), "Иван Пет");
    w.Type("ы"); // full: nothing changes
    w.Key(Scancode::Backspace);
    w.Key(Scancode::Backspace, true); // a held Backspace repeats
    EXPECT_EQ(w.field->text(), "Иван П");
    EXPECT_EQ(changes, (std::vector<std::string>{"Иван", "Иван Пет", "Иван Пе", "Иван П"}));
}

TEST(InputField, AcceptsOnlyPrintableText) {
    Widgets w;
    w.world.Tap(0, {300, 440});
    w.Type("a\tb\x01\x7f\n");
    w.Type("\xD0");     // half a Cyrillic letter
    w.Type("\xC2\x85"); // a control character written in two bytes
    w.Type("ё");
    EXPECT_EQ(w.field->text(), "abё");
    w.field->SetText("x\ty");
    EXPECT_EQ(w.field->text(), "xy");
}

TEST(InputField, ReturnConfirmsAndEndsTheEdit) {
    Widgets w;
    std::string submitted, ended;
    w.field->onSubmit.Add([&](const std::string& t) { submitted = t; });
    w.field->onEndEdit.Add([&](const std::string& t) { ended = t; });
    EXPECT_TRUE(w.placeholder->enabled());
    w.world.Tap(0, {300, 440});
    EXPECT_FALSE(w.placeholder->enabled());
    EXPECT_EQ(w.world.ui.focusedField(), w.field);
    EXPECT_TRUE(w.world.input.textInputWanted());
    w.Type("Zoë");
    w.Key(Scancode::Return);
    EXPECT_EQ(submitted, "Zoë");
    EXPECT_EQ(ended, "Zoë");
    EXPECT_FALSE(w.field->isFocused());
    EXPECT_FALSE(w.world.input.textInputWanted());
    w.Type("more"); // no focus: typing goes nowhere
    EXPECT_EQ(w.field->text(), "Zoë");
}

// A form that asks one thing gives its field the keyboard as it shows: the platform is told at
// that moment (not at its next event, after which the first key's character was lost), and the
// first character typed is the field's.
TEST(InputField, AFieldThatTakesTheFocusWhenShownHasTheKeyboardAtOnce) {
    Widgets w;
    std::vector<bool> told;
    w.world.input.textInputChanged.Add([&](bool wanted) { told.push_back(wanted); });
    w.field->focusWhenShown = true;
    w.field->gameObject().SetActive(false);
    w.world.Step();
    EXPECT_TRUE(told.empty()) << "hidden unfocused, nothing changed";
    w.field->gameObject().SetActive(true);
    EXPECT_TRUE(w.field->isFocused());
    EXPECT_EQ(w.world.ui.focusedField(), w.field);
    EXPECT_EQ(told, (std::vector<bool>{true})) << "told as it shows, before any frame";
    w.Type("T");
    w.Type("ester");
    EXPECT_EQ(w.field->text(), "Tester");
    w.field->gameObject().SetActive(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false})) << "hidden, the text entry ends at once";
    // Without the flag a field waits to be pressed.
    w.field->focusWhenShown = false;
    w.field->gameObject().SetActive(true);
    EXPECT_FALSE(w.field->isFocused());
}

TEST(InputField, PressingElsewhereOrEscapeEndsTheEditWithoutConfirming) {
    for (bool byEscape : {false, true}) {
        Widgets w;
        int submits = 0, ends = 0;
        w.field->onSubmit.Add([&](const std::string&) { ++submits; });
        w.field->onEndEdit.Add([&](const std::string&) { ++ends; });
        w.world.Tap(0, {300, 440});
        w.Type("Ann");
        if (byEscape) {
            w.Key(Scancode::Escape);
        } else {
            w.world.Tap(0, {1500, 900});
        }
        EXPECT_FALSE(w.field->isFocused()) << byEscape;
        EXPECT_EQ(submits, 0);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(w.field->text(), "Ann");
    }
}

// A field removed at once runs no hook, so it never gave the focus back; the
// platform's text entry (the on-screen keyboard on a phone) used to stay up.
TEST(InputField, AFocusedFieldRemovedAtOnceEndsTheTextEntry) {
    Widgets w;
    w.world.Tap(0, {300, 440});
    ASSERT_TRUE(w.world.input.textInputWanted());
    w.world.engine.scene().DestroyImmediate(w.field->gameObject());
    w.world.Step();
    EXPECT_EQ(w.world.ui.focusedField(), nullptr);
    EXPECT_FALSE(w.world.input.textInputWanted());
}

namespace {
// Notes, in its frame hook, whether the keyboard belonged to a text field.
class TakenReader final : public engine::Component {
public:
    std::vector<bool> seen;
    void OnFrame() override { seen.push_back(engine().GetSystem<UiSystem>()->keyboardTaken()); }
};
} // namespace

// Keys typed into the field in the frame its edit ends are still the field's.
// Only the last key event counted, so a release arriving after the Return gave
// every key of that frame back to the game (a typed "e" struck with the sword).
TEST(InputField, KeysOfTheFrameTheEditEndsStayTheFields) {
    Widgets w;
    auto& reader = w.world.engine.scene().CreateObject("Reader").AddComponent<TakenReader>();
    w.world.Tap(0, {300, 440});
    ASSERT_TRUE(w.field->isFocused());
    for (const InputEvent& e :
         {InputEvent::Key(Scancode::E, true), InputEvent::TextTyped("e"), InputEvent::Key(Scancode::E, false),
          InputEvent::Key(Scancode::Return, true), InputEvent::Key(Scancode::Return, false)}) {
        w.world.input.Push(e);
    }
    w.world.Step(2);
    EXPECT_FALSE(w.field->isFocused());
    ASSERT_GE(reader.seen.size(), 2u);
    EXPECT_TRUE(reader.seen[reader.seen.size() - 2]) << "the frame the edit ended";
    EXPECT_FALSE(reader.seen.back()) << "the frame after";
}

// The button kept the hidden finger's capture, so a button shown again under
// a finger that was already down clicked when that finger lifted.
TEST(Button, ShownAgainUnderAFingerThatWasAlreadyDownItDoesNotClick) {
    Widgets w;
    int clicks = 0;
    w.button->AddListener([&] { ++clicks; });
    w.world.Down(0, {100, 50});
    w.world.Step();
    w.button->gameObject().SetActive(false);
    w.world.Step();
    w.button->gameObject().SetActive(true);
    w.world.Step();
    w.world.Up(0, {100, 50});
    w.world.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(w.button->isPressed());
    w.world.Tap(0, {100, 50});
    EXPECT_EQ(clicks, 1);
}
