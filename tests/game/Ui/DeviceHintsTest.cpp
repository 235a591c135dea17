// SPDX-License-Identifier: GPL-3.0-or-later
// The tutorial speaks of the hand in use: the keys, a pad's buttons, the touch screen or the
// mouse, whichever pressed last.
#include "game/GameFixture.h"

#include "Autoplay/AutoPlaySession.h"
#include "Code/Ui/DeviceHints.h"
#include "Code/Ui/DeviceInUse.h"
#include "Code/Ui/TutorialControler.h"
#include "Scene/GameScene.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::Scancode;
using Device = DeviceInUse::Device;

namespace {

// The game's scene as a launch builds it, with the tutorial open.
class DeviceHintsTest : public GameFixture {
protected:
    // Brings up the systems, registers the game's scenes, loads scene 0 and runs a frame before
    // looking for the DeviceInUse component. The pointer stays null if there is none, which the
    // first test asserts on.
    DeviceHintsTest() {
        // The autoplay session's state outlives a single test, so it is reset both before the
        // scene is built and again in the destructor.
        AutoPlaySession::ResetForTests();
        input = &engine.AddSystem<engine::InputSystem>();
        engine.AddSystem<engine::ui::UiSystem>(engine);
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        Frames(1);
        device = engine.scene().FindFirstOfType<DeviceInUse>();
    }
    ~DeviceHintsTest() override { AutoPlaySession::ResetForTests(); }

    // Looks at the page's direct children alone and takes the one named "Text"; without such a
    // child the answer is "". The page itself must exist, as it is used unchecked.
    std::string Words(const char* page) {
        engine::GameObject* p = Named(page);
        for (engine::GameObject* child : p->children())
            if (child->name() == "Text") return child->GetComponent<engine::ui::Text>()->text();
        return "";
    }
    // A key cap's text, or "" while it is hidden.
    std::string Cap(const char* name) {
        engine::GameObject* cap = Named(name);
        // activeInHierarchy is also false when a parent is switched off, so a cap on a closed page
        // reads as hidden. A name that is not found gives "" as well.
        if (!cap || !cap->activeInHierarchy()) return "";
        // The label is expected on the cap's first child.
        return cap->children().front()->GetComponent<engine::ui::Text>()->text();
    }
    // Queues all the events before any frame runs, so a press and its release arrive together,
    // then runs two frames before the caller reads the result.
    void Press(const std::vector<InputEvent>& events) {
        for (const InputEvent& e : events)
            input->Push(e);
        Frames(2);
    }

    engine::InputSystem* input = nullptr;
    DeviceInUse* device = nullptr;
};

} // namespace

// The rows run in order in one scene and build on each other. A row about something that must not
// count, such as a mouse move, expects the device the row before it left, so reordering the rows
// changes what they prove.
TEST_F(DeviceHintsTest, TheHandThatPressedLastIsTheOneInUse) {
    ASSERT_NE(device, nullptr);
    // An ordinary Return press except for the automatic flag, which marks it as the built-in
    // player's. It must not count as a hand.
    InputEvent automatic = InputEvent::Key(Scancode::Return, true);
    automatic.automatic = true;
    struct Case {
        const char* what;
        std::vector<InputEvent> events;
        Device expect;
    };
    // Pointer -1 is the mouse and pointers from 0 up are fingers. For the stick the size of the
    // push decides, not its direction: 0.3 is taken as rest and leaves Keys, while -0.8 switches
    // to Pad.
    const Case cases[] = {
        {"the mouse down",
         {InputEvent::PointerDown(-1, {10, 10}), InputEvent::PointerUp(-1, {10, 10})},
         Device::Mouse},
        {"a key down",
         {InputEvent::Key(Scancode::Left, true), InputEvent::Key(Scancode::Left, false)},
         Device::Keys},
        {"a finger down",
         {InputEvent::PointerDown(0, {10, 10}), InputEvent::PointerUp(0, {10, 10})},
         Device::Touch},
        {"a key's release alone", {InputEvent::Key(Scancode::Left, false)}, Device::Touch},
        // (A button the main menu does nothing with: B there would leave the game.)
        {"a pad's button",
         {InputEvent::GamepadConnection(0, true),
          InputEvent::GamepadButtonChange(0, GamepadButton::RightStick, true)},
         Device::Pad},
        {"the mouse moved, not pressed", {InputEvent::PointerMove(-1, {50, 50})}, Device::Pad},
        {"a key typed as text", {InputEvent::TextTyped("a")}, Device::Pad},
        {"the built-in player's key", {automatic}, Device::Pad},
        {"a key",
         {InputEvent::Key(Scancode::Space, true), InputEvent::Key(Scancode::Space, false)},
         Device::Keys},
        {"a pad's stick resting off centre",
         {InputEvent::GamepadAxisChange(0, GamepadAxis::LeftX, 0.3f)},
         Device::Keys},
        {"a pad's stick pushed", {InputEvent::GamepadAxisChange(0, GamepadAxis::LeftX, -0.8f)}, Device::Pad},
    };
    // The first row therefore has to change the answer, from Touch to Mouse.
    EXPECT_EQ(device->device(), Device::Touch) << "until a press comes";
    for (const Case& c : cases) {
        Press(c.events);
        EXPECT_EQ(device->device(), c.expect) << c.what;
    }
    // Without desktop input the keys and pads play nothing: they are not the hand in use.
    Press({InputEvent::PointerDown(0, {10, 10}), InputEvent::PointerUp(0, {10, 10})});
    // The finger press before this moved the answer from Pad to Touch, so either of the next two
    // events, if it counted, would show as a change.
    input->SetDesktopInput(false);
    Press(
        {InputEvent::Key(Scancode::Space, true), InputEvent::GamepadButtonChange(0, GamepadButton::A, true)});
    EXPECT_EQ(device->device(), Device::Touch);
}

// One tutorial page is read again after a press from each kind of device, so its words and caps
// must change while it stays open.
TEST_F(DeviceHintsTest, TheTutorialsPagesSpeakOfTheKeysThePadOrTheTouchControls) {
    // The pages and caps are looked at after this opens the tutorial; caps that are not active
    // would read as "".
    SceneService<TutorialControler>::Find()->StartTutorial();
    struct Case {
        const char* what;
        InputEvent press;
        std::vector<std::string> firstPage; // words it must say
        // Given in the order in which the caps are read below. Touch and mouse expect three empty
        // strings: there the caps are hidden and the words alone explain.
        std::vector<std::string> caps;      // stick, jump, squat
    };
    const Case cases[] = {
        {"keys",
         InputEvent::Key(Scancode::Down, true),
         {"D or", "Space", "C to duck"},
         {"A / D", "Space", "C"}},
        {"pad",
         InputEvent::GamepadButtonChange(0, GamepadButton::DpadDown, true),
         {"left stick", "A leaps", "B to duck"},
         {"L stick", "A", "B"}},
        {"touch", InputEvent::PointerDown(3, {10, 10}), {"Drag the stick", "Tap Jump"}, {"", "", ""}},
        {"mouse",
         InputEvent::PointerDown(-1, {10, 10}),
         {"let go and the runner runs on", "click the stick to stop"},
         {"", "", ""}},
    };
    // Only queued here; it is handled in the frames of the first Press, so the pad is connected
    // before the row that uses it.
    input->Push(InputEvent::GamepadConnection(0, true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Press({c.press});
        const std::string words = Words("Page1");
        for (const std::string& w : c.firstPage)
            EXPECT_NE(words.find(w), std::string::npos) << w << " in: " << words;
        // Compared as one list, so a failure prints the three caps together.
        EXPECT_EQ((std::vector<std::string>{Cap("StickKeys"), Cap("JumpKeys"), Cap("SquatKeys")}), c.caps);
    }
    // The second page follows the same hand.
    Press({InputEvent::GamepadButtonChange(0, GamepadButton::X, true)});
    // The pages are swapped by hand instead of played through, and the frame after it lets the
    // newly opened page settle before it is read.
    Named("Page1")->SetActive(false);
    Named("Page2")->SetActive(true);
    Frames(1);
    EXPECT_NE(Words("Page2").find("X swings the sword"), std::string::npos);
    // The ultimate is bound to both shoulder buttons by default; its cap names one of them, by the
    // short form RB.
    EXPECT_EQ((std::vector<std::string>{Cap("SwordKeys"), Cap("DronKeys"), Cap("UltyKeys")}),
              (std::vector<std::string>{"X", "Y", "RB"}));
}
