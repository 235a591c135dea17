// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/DesktopControls.h"
#include "Code/World/Game.h"
#include "Code/World/SaveLoadSettings.h"
#include "UiGameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace gametest;
using UiKey = InputManager::UiKey;
using engine::GamepadButton;
using engine::InputEvent;
using engine::Scancode;

namespace {

// The position here is the button's index in Panel: its `buttons`, `names` and `fields` lists and
// On() all follow this order, so a change to one needs the same change in the others. Sword, for
// instance, is index 5 everywhere.
constexpr std::array<UiKey, 9> kPanelOrder{UiKey::Jump,       UiKey::Squat,     UiKey::LeftArrow,
                                           UiKey::RightArrow, UiKey::DownArrow, UiKey::Sword,
                                           UiKey::Dron,       UiKey::Ulty,      UiKey::Pause};

// Reads one virtual key every frame, as a player state does, and notes what it saw.
class KeyWatcher final : public engine::Component {
public:
    // Looked up afresh each frame, so a test may change it between two steps; entries already
    // noted stay as they are.
    UiKey key = UiKey::Sword;
    std::vector<std::string> seen;
    void OnFrame() override {
        // Adds one entry for each frame, even when nothing happens. "down " and "held " end in a
        // space and "up" does not, so a fresh press reads "down held ", a tap within one frame
        // "down up", and an idle frame is an empty string.
        seen.push_back(std::string(InputManager::GetUiKeyDown(key) ? "down " : "") +
                       (InputManager::GetUiKey(key) ? "held " : "") +
                       (InputManager::GetUiKeyUp(key) ? "up" : ""));
    }
};

// The control panel: nine buttons along the bottom, 200 apart, and the service binding them.
struct Panel {
    std::array<GuiPointerListener*, 9> buttons{};
    KeyWatcher* first = nullptr;
    // A second reader of the same key shows that reading a press does not use it up for whoever
    // reads next.
    KeyWatcher* second = nullptr;
    Game* game = nullptr;
    // Index of the button whose handle is left empty; -1 matches no index, so all nine are set.
    int skip = -1;
    // Must stay the last member. Its constructor runs Build, which writes the pointers above;
    // declared earlier, it would run before their initialisers, which would then set those
    // pointers back to null.
    UiGameWorld world;

    explicit Panel(int unsetListener = -1)
        : skip(unsetListener), world([this](engine::Scene& s) { Build(s); }) {}

    void Build(engine::Scene& s) {
        s.CreateObject("Services").AddComponent<SaveLoadSettings>();
        game = &s.CreateObject("Game").AddComponent<Game>();
        auto& canvas = MakeCanvas(s);
        const char* names[] = {"Jump", "Squat", "Left", "Right", "Down", "Sword", "Dron", "Ulty", "Pause"};
        for (size_t i = 0; i < buttons.size(); ++i) {
            // Button i starts at x = i * 200 and is 150 wide, which leaves a gap of 50 before the
            // next one, so no point lies on two buttons.
            buttons[i] = &MakeArea(s, canvas, names[i], {static_cast<float>(i) * 200, 900}, {150, 150})
                              .AddComponent<GuiPointerListener>();
        }
        auto& service = s.CreateObject("Panel").AddComponent<UiPanelControler>();
        // The addresses of the service's handles, in the order of kPanelOrder, so that the loop
        // below can pair handle i with button i.
        engine::Handle<GuiPointerListener>* fields[] = {
            &service.jump,  &service.sqaut, &service.leftArrow, &service.rightArrow, &service.downArrow,
            &service.sword, &service.dron,  &service.ulty,      &service.pause};
        // The handles are filled in once the component has been added. The service binds them in
        // its OnCreate, which therefore has to run later than this loop.
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (static_cast<int>(i) != skip) *fields[i] = buttons[i];
        }
        first = &s.CreateObject("FirstReader").AddComponent<KeyWatcher>();
        second = &s.CreateObject("SecondReader").AddComponent<KeyWatcher>();
    }
    // The middle of a button: index 5 gives x = 5 * 200 + 75 = 1075, and y is 900 + 75 = 975.
    static glm::vec2 On(size_t button) { return {static_cast<float>(button) * 200 + 75, 975}; }
};

} // namespace

// Comparing addresses proves that each key leads to its own static record and not merely to one
// with equal contents.
TEST(InputManager, EachKeyHasItsRecordAndValuesOutsideTheKeysReadFalse) {
    EXPECT_EQ(InputManager::Record(UiKey::Jump), &InputManager::jump);
    EXPECT_EQ(InputManager::Record(UiKey::LeftArrow), &InputManager::leftArrow);
    EXPECT_EQ(InputManager::Record(UiKey::RightArrow), &InputManager::rightArrow);
    EXPECT_EQ(InputManager::Record(UiKey::DownArrow), &InputManager::downArrow);
    EXPECT_EQ(InputManager::Record(UiKey::Sword), &InputManager::sword);
    EXPECT_EQ(InputManager::Record(UiKey::Ulty), &InputManager::ulty);
    EXPECT_EQ(InputManager::Record(UiKey::Dron), &InputManager::dron);
    EXPECT_EQ(InputManager::Record(UiKey::Pause), &InputManager::pause);
    EXPECT_EQ(InputManager::Record(UiKey::Squat), &InputManager::sqaut);
    InputManager::ResetAll();
    // One key is held during the checks below, so a false for a value outside the keys is not just
    // the answer of an idle panel.
    InputManager::Press(InputManager::pause);
    for (int outside : {-1, 9, 1000}) {
        const auto key = static_cast<UiKey>(outside);
        EXPECT_EQ(InputManager::Record(key), nullptr);
        EXPECT_FALSE(InputManager::GetUiKey(key));
        EXPECT_FALSE(InputManager::GetUiKeyDown(key));
        EXPECT_FALSE(InputManager::GetUiKeyUp(key));
    }
    // There is no UiGameWorld here to clear the static records at the end, so the test lets go of
    // Pause itself.
    InputManager::ResetAll();
}

TEST(UiPanelControler, EachOfTheNineButtonsWritesItsOwnKey) {
    for (size_t b = 0; b < kPanelOrder.size(); ++b) {
        // A new panel for each button: the world's constructor and destructor clear the keys, so
        // the press from the round before cannot count in this one.
        Panel p;
        p.world.Down(0, Panel::On(b));
        p.world.Step();
        for (UiKey k : kPanelOrder) {
            // All nine keys are checked for each button, so two handles bound crosswise would fail
            // as surely as one that is not bound.
            const bool mine = k == kPanelOrder[b];
            EXPECT_EQ(InputManager::GetUiKey(k), mine) << b;
            // By the time Step returns, the press has been cleared, while the held state remains.
            // That is why the tests on presses and releases read through a KeyWatcher, which looks
            // during the frame.
            EXPECT_EQ(InputManager::GetUiKeyDown(k), false) << "cleared at the end of the frame";
        }
    }
}

TEST(UiPanelControler, AButtonHeldAcrossFramesReportsItsPressAndReleaseOnceToEveryReader) {
    Panel p;
    p.world.Down(0, Panel::On(5)); // Sword
    p.world.Step(3);
    p.world.Up(0, Panel::On(5));
    p.world.Step(2);
    // One entry for each of the five frames: the press, two frames of holding, the release, and an
    // idle frame to show that the release is not reported again.
    const std::vector<std::string> expected{"down held ", "held ", "held ", "up", ""};
    EXPECT_EQ(p.first->seen, expected);
    EXPECT_EQ(p.second->seen, expected);
}

TEST(UiPanelControler, APressAndReleaseInOneFrameLeaveDownAndUpButNotHeld) {
    Panel p;
    p.world.Down(0, Panel::On(5));
    p.world.Up(0, Panel::On(5));
    p.world.Step(2);
    // Both events are handled before the watcher reads, so the key is no longer held by then, yet
    // the press and the release are both still reported for that frame.
    EXPECT_EQ(p.first->seen, (std::vector<std::string>{"down up", ""}));
}

TEST(UiPanelControler, AReleaseOffTheButtonStillReleasesTheKey) {
    Panel p;
    p.world.Down(0, Panel::On(5));
    p.world.Step();
    // The buttons begin at y = 900, so {960, 100} is well clear of all of them. The release still
    // has to reach the button on which the finger went down.
    p.world.Drag(0, {960, 100});
    p.world.Up(0, {960, 100});
    p.world.Step();
    EXPECT_EQ(p.first->seen, (std::vector<std::string>{"down held ", "up"}));
}

// A button hidden under the finger never hears that finger's release; its key
// used to stay held while hidden, and the release came once it was shown again.
TEST(UiPanelControler, HidingAHeldButtonReleasesItsKeyOnce) {
    Panel p;
    p.world.Down(0, Panel::On(5));
    p.world.Step();
    p.buttons[5]->gameObject().SetActive(false);
    p.world.Step();
    // Shown again before the finger lifts, so the late release could reach the button. The last,
    // empty entry proves that the key is not released a second time.
    p.buttons[5]->gameObject().SetActive(true);
    p.world.Up(0, Panel::On(5));
    p.world.Step();
    EXPECT_EQ(p.first->seen, (std::vector<std::string>{"down held ", "up", ""}));
}

TEST(UiPanelControler, TwoTouchesHoldTwoButtonsAtOnce) {
    Panel p;
    p.world.Down(0, Panel::On(0)); // Jump
    p.world.Down(1, Panel::On(5)); // Sword
    p.world.Step();
    EXPECT_TRUE(InputManager::GetUiKey(UiKey::Jump));
    EXPECT_TRUE(InputManager::GetUiKey(UiKey::Sword));
    // Only finger 0 lifts. Sword must stay held, so a release has to be matched to its own pointer
    // and not applied to whatever is down.
    p.world.Up(0, Panel::On(0));
    p.world.Step();
    EXPECT_FALSE(InputManager::GetUiKey(UiKey::Jump));
    EXPECT_TRUE(InputManager::GetUiKey(UiKey::Sword));
}

// A key held by two hands at once is let go when the second lets go, not the first: the squat
// goes on while any finger, key or pad button still holds it.
TEST(UiPanelControler, AKeyHeldByTwoHandsStaysHeldUntilBothLetGo) {
    // Keeps a source's press and release together, so that the loop can pair sources of different
    // kinds and choose which lets go first.
    struct Hand {
        const char* name;
        InputEvent down;
        InputEvent up;
    };
    const glm::vec2 squat = Panel::On(1);
    const Hand finger0{"finger 0", InputEvent::PointerDown(0, squat), InputEvent::PointerUp(0, squat)};
    const Hand finger1{"finger 1", InputEvent::PointerDown(1, squat), InputEvent::PointerUp(1, squat)};
    const Hand mouse{"the mouse", InputEvent::PointerDown(-1, squat), InputEvent::PointerUp(-1, squat)};
    const Hand keyC{"C", InputEvent::Key(Scancode::C, true), InputEvent::Key(Scancode::C, false)};
    const Hand ctrl{"Left Ctrl", InputEvent::Key(Scancode::LeftCtrl, true),
                    InputEvent::Key(Scancode::LeftCtrl, false)};
    const Hand pad0{"pad 0 B", InputEvent::GamepadButtonChange(0, GamepadButton::B, true),
                    InputEvent::GamepadButtonChange(0, GamepadButton::B, false)};
    const Hand pad1{"pad 1 B", InputEvent::GamepadButtonChange(1, GamepadButton::B, true),
                    InputEvent::GamepadButtonChange(1, GamepadButton::B, false)};
    // Seven pairs, some of one kind and some mixed, each run with both orders of release: fourteen
    // runs. Mixed pairs matter because touches and keys reach the same record by different ways.
    const std::pair<Hand, Hand> cases[] = {{finger0, finger1}, {finger0, keyC},  {keyC, ctrl},   {pad0, pad1},
                                           {keyC, pad0},       {mouse, finger0}, {pad0, finger1}};
    for (const auto& [a, b] : cases) {
        for (bool firstLetsGoFirst : {true, false}) {
            SCOPED_TRACE(std::string(a.name) + " and " + b.name +
                         (firstLetsGoFirst ? ", first up first" : ", last up first"));
            Panel p;
            p.first->key = UiKey::Squat;
            // Both pads are connected in all cases, even those that use none. No Step follows at
            // once, so this adds no entry to what the watcher saw.
            p.world.Push(InputEvent::GamepadConnection(0, true));
            p.world.Push(InputEvent::GamepadConnection(1, true));
            p.world.Push(a.down);
            p.world.Step();
            p.world.Push(b.down);
            p.world.Step();
            // The first of the two releases. The key must read just "held " in this frame,
            // whichever hand lets go; "up" belongs to the next frame, when the other hand follows.
            p.world.Push(firstLetsGoFirst ? a.up : b.up);
            p.world.Step();
            p.world.Push(firstLetsGoFirst ? b.up : a.up);
            p.world.Step(2);
            // Each new hand is a press; only the last release lets go.
            EXPECT_EQ(p.first->seen,
                      (std::vector<std::string>{"down held ", "down held ", "held ", "up", ""}));
        }
    }
}

// A thousand presses a second come many to a frame: the frame sees one press and one release,
// and nothing stays held after them; a hand still holding the key keeps it held through them.
TEST(UiPanelControler, ManyPressesInOneFrameAreOnePressAndNothingStaysHeld) {
    struct Case {
        const char* name;
        InputEvent down;
        InputEvent up;
        UiKey key;
    };
    // The key is stored with the events, since the watcher has to be pointed at it and the second
    // finger has to find its button.
    const Case cases[] = {
        {"a finger on Jump", InputEvent::PointerDown(0, Panel::On(0)), InputEvent::PointerUp(0, Panel::On(0)),
         UiKey::Jump},
        {"the mouse on Sword", InputEvent::PointerDown(-1, Panel::On(5)),
         InputEvent::PointerUp(-1, Panel::On(5)), UiKey::Sword},
        {"C", InputEvent::Key(Scancode::C, true), InputEvent::Key(Scancode::C, false), UiKey::Squat},
        {"R", InputEvent::Key(Scancode::R, true), InputEvent::Key(Scancode::R, false), UiKey::Ulty},
        {"pad B", InputEvent::GamepadButtonChange(0, GamepadButton::B, true),
         InputEvent::GamepadButtonChange(0, GamepadButton::B, false), UiKey::Squat},
    };
    for (const Case& c : cases) {
        for (bool otherHandHolds : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (otherHandHolds ? ", another hand on it" : ""));
            Panel p;
            p.first->key = c.key;
            p.world.Push(InputEvent::GamepadConnection(0, true));
            // The other hand: a second finger on the same control.
            const size_t button = static_cast<size_t>(
                std::find(kPanelOrder.begin(), kPanelOrder.end(), c.key) - kPanelOrder.begin());
            // Pointer 7 is used by none of the cases, which have 0 and -1, so their releases
            // cannot be taken for this finger's. Button is the key's index in kPanelOrder, for
            // example 1 for Squat.
            if (otherHandHolds) p.world.Down(7, Panel::On(button));
            p.world.Step();
            // All 34 events are queued before the next Step, so they land in a single frame.
            for (int i = 0; i < 17; ++i) {
                p.world.Push(c.down);
                p.world.Push(c.up);
            }
            p.world.Step(2);
            if (otherHandHolds) {
                // The second frame has a new press but no "up": after all 17 releases finger 7
                // still holds the key. The third is plain holding.
                EXPECT_EQ(p.first->seen, (std::vector<std::string>{"down held ", "down held ", "held "}));
                p.world.Up(7, Panel::On(button));
                p.world.Step();
                EXPECT_EQ(p.first->seen.back(), "up");
            } else {
                // The first frame comes before the burst and is empty. The burst then gives a
                // single "down up", and nothing is left over for the last frame.
                EXPECT_EQ(p.first->seen, (std::vector<std::string>{"", "down up", ""}));
            }
            EXPECT_FALSE(InputManager::GetUiKey(c.key)) << "nothing stays held";
        }
    }
}

TEST(UiPanelControler, AListenerThatIsNotSetFailsWhenTheServiceRegisters) {
    // Must exist before the panel: the scene is loaded inside Panel's constructor, so the message
    // is written there and a later capture would miss it.
    engine::LogCapture log;
    Panel p(2); // leftArrow left empty
    EXPECT_EQ(log.Count("Panel/UiPanelControler.OnCreate: empty handle to GuiPointerListener"), 1);
    // The keys bound before it work; the ones after it were never bound.
    p.world.Down(0, Panel::On(0));
    // Sword is index 5, past the empty handle at 2, while Jump at index 0 comes before it.
    // Together they show that binding stops at the empty handle and keeps what was bound already.
    p.world.Down(1, Panel::On(5));
    p.world.Step();
    EXPECT_TRUE(InputManager::GetUiKey(UiKey::Jump));
    EXPECT_FALSE(InputManager::GetUiKey(UiKey::Sword));
}

TEST(DesktopInput, KeysAndGamepadButtonsFeedTheVirtualKeysTheTouchScreenLacks) {
    struct Case {
        InputEvent down;
        InputEvent up;
        UiKey key;
    };
    const Case cases[] = {
        {InputEvent::Key(Scancode::C, true), InputEvent::Key(Scancode::C, false), UiKey::Squat},
        {InputEvent::Key(Scancode::LeftCtrl, true), InputEvent::Key(Scancode::LeftCtrl, false), UiKey::Squat},
        {InputEvent::Key(Scancode::R, true), InputEvent::Key(Scancode::R, false), UiKey::Ulty},
        {InputEvent::Key(Scancode::Escape, true), InputEvent::Key(Scancode::Escape, false), UiKey::Pause},
        {InputEvent::Key(Scancode::P, true), InputEvent::Key(Scancode::P, false), UiKey::Pause},
        {InputEvent::GamepadButtonChange(0, GamepadButton::B, true),
         InputEvent::GamepadButtonChange(0, GamepadButton::B, false), UiKey::Squat},
        {InputEvent::GamepadButtonChange(0, GamepadButton::RightShoulder, true),
         InputEvent::GamepadButtonChange(0, GamepadButton::RightShoulder, false), UiKey::Ulty},
        {InputEvent::GamepadButtonChange(0, GamepadButton::Start, true),
         InputEvent::GamepadButtonChange(0, GamepadButton::Start, false), UiKey::Pause},
    };
    // The same events are run with desktop input on and off. With it off, none of these keys or
    // buttons may reach a virtual key.
    for (bool desktop : {true, false}) {
        for (const Case& c : cases) {
            Panel p;
            p.world.input.SetDesktopInput(desktop);
            p.world.Push(InputEvent::GamepadConnection(0, true));
            // Connects the pad in a frame of its own, which is the leading empty entry in both
            // expected lists. The watcher still reads Sword then, and nothing is pressed.
            p.world.Step();
            p.first->key = c.key;
            p.world.Push(c.down);
            // Two frames, so that the list holds both the press and a frame of plain holding:
            // "down held ", then "held ".
            p.world.Step(2);
            p.world.Push(c.up);
            p.world.Step();
            const std::vector<std::string> played{"", "down held ", "held ", "up"};
            const std::vector<std::string> ignored{"", "", "", ""};
            EXPECT_EQ(p.first->seen, desktop ? played : ignored)
                << static_cast<int>(c.key) << " desktop " << desktop;
        }
    }
}

namespace {

// Reads the three actions the player's states read directly: by default Space, E and Q.
class DirectReader final : public engine::Component {
public:
    std::vector<std::string> seen;
    void OnFrame() override {
        // Asks only for fresh presses. "Space " and "E " end in a space and "Q" does not, so the
        // expected strings have to match that.
        seen.push_back(std::string(InputManager::GetActionDown(PlayAction::Jump) ? "Space " : "") +
                       (InputManager::GetActionDown(PlayAction::Sword) ? "E " : "") +
                       (InputManager::GetActionDown(PlayAction::Drone) ? "Q" : ""));
    }
};

} // namespace

TEST(DesktopInput, SpaceEAndQAreReadDirectlyForTheFrameTheyWerePressed) {
    DirectReader* reader = nullptr;
    // The lambda runs within this constructor, so `reader` is set by the time the first event is
    // pushed.
    UiGameWorld world(
        [&](engine::Scene& s) { reader = &s.CreateObject("Reader").AddComponent<DirectReader>(); });
    world.Push(InputEvent::GamepadConnection(0, true));
    world.Key(Scancode::Space, true);
    world.Step();
    world.Key(Scancode::E, true);
    world.Key(Scancode::E, false);
    // Space was still down from the frame before, yet this frame must read only "E ": a held key
    // is not a new press. E itself goes down and up within the frame and still counts.
    world.Key(Scancode::Space, false);
    world.Step();
    // The gamepad's face buttons stand for the same keys.
    world.Push(InputEvent::GamepadButtonChange(0, GamepadButton::Y, true));
    world.Step();
    world.input.SetDesktopInput(false);
    // Pad A and the Q key go down in the same frame with desktop input off. The entry is "Q"
    // alone, so the key got through and the pad did not.
    world.Push(InputEvent::GamepadButtonChange(0, GamepadButton::A, true));
    world.Key(Scancode::Q, true);
    world.Step();
    // Keys the touch original read stay on without desktop input; the pad does not count then.
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"Space ", "E ", "Q", "Q"}));
}

TEST(DesktopInput, UnpluggingTheGamepadPausesARunningGameThroughThePauseKey) {
    for (bool paused : {false, true}) {
        Panel p;
        p.first->key = UiKey::Pause;
        p.world.Push(InputEvent::GamepadConnection(0, true));
        // Held through the unplugging, so that a button whose release can no longer come is tested
        // too.
        p.world.Push(InputEvent::GamepadButtonChange(0, GamepadButton::B, true)); // squatting
        p.world.Step();
        // Set straight on the game, between the two steps, so that the state is known when the pad
        // goes away.
        p.game->isPause = paused;
        engine::LogCapture log;
        p.world.Push(InputEvent::GamepadConnection(0, false));
        p.world.Step();
        // A tap of the pause key when the run was going, nothing when it was paused already.
        EXPECT_EQ(p.first->seen.back(), paused ? "" : "down up") << paused;
        EXPECT_TRUE(log.Contains("Gamepad 0 was unplugged; the run pauses"));
        // The button held when it went is let go.
        EXPECT_FALSE(InputManager::GetUiKey(UiKey::Squat));
    }
}

TEST(DesktopInput, TypingIntoATextFieldPlaysNothing) {
    Panel p;
    // Stands in for a focused name field.
    p.world.ui.SetFocus(nullptr);
    auto& fieldObject = p.world.engine.scene().CreateObject("Field", p.world.engine.scene().Find("Canvas"));
    // Covers x 0 to 600 and y 0 to 100, far from the panel's buttons at y = 900. The click at
    // {300, 50} hits its middle and can press no button.
    fieldObject.AddComponent<engine::ui::RectTransform>().Place({0, 0}, {0, 0}, {600, 100}, {0, 0});
    fieldObject.AddComponent<engine::ui::Image>();
    auto& field = fieldObject.AddComponent<engine::ui::InputField>();
    p.world.Down(0, {300, 50});
    p.world.Up(0, {300, 50});
    p.world.Step();
    // Stops the test here if the click gave no focus, since everything below is about a field
    // being edited.
    ASSERT_TRUE(field.isFocused());
    // Pause is the key to watch because both P and Escape lead to it on the desktop, and both are
    // used below.
    p.first->key = UiKey::Pause;
    // A keystroke arrives as two events: the key, which would pause the game, and the typed text
    // on the next line, which the field takes in.
    p.world.Key(Scancode::P, true);
    p.world.Push(InputEvent::TextTyped("p"));
    p.world.Step();
    p.world.Key(Scancode::P, false);
    p.world.Key(Scancode::Escape, true); // ends the edit, and is not a pause
    p.world.Step();
    EXPECT_EQ(p.first->seen.back(), "");
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(InputManager::GetUiKey(UiKey::Pause));
    // Escape ends the edit but does not undo it: the letter typed before it is still there.
    EXPECT_EQ(field.text(), "p");
}

// A key held as the typing begins is let go when it comes up, typing or not: C held into the
// name form does not leave the squat held for good.
TEST(DesktopInput, AKeyHeldWhenTheTypingBeginsStillLetsGo) {
    Panel p;
    p.first->key = UiKey::Squat;
    p.world.Key(Scancode::C, true);
    p.world.Step();
    auto& fieldObject = p.world.engine.scene().CreateObject("Field", p.world.engine.scene().Find("Canvas"));
    fieldObject.AddComponent<engine::ui::RectTransform>().Place({0, 0}, {0, 0}, {600, 100}, {0, 0});
    fieldObject.AddComponent<engine::ui::Image>();
    auto& field = fieldObject.AddComponent<engine::ui::InputField>();
    // Focus is given directly instead of by a click, so no extra frame or pointer event comes
    // between holding C and letting it go.
    p.world.ui.SetFocus(&field);
    // The field has the focus when C comes up. Presses are kept from the game at this point, but
    // the release must get through, or nothing would end the squat.
    p.world.Key(Scancode::C, false);
    p.world.Step();
    p.world.Key(Scancode::C, true); // typed into the field: no squat
    p.world.Step();
    // Three steps, three entries: C pressed before the typing, C let go during it, and C pressed
    // again as text, which leaves the key untouched.
    EXPECT_EQ(p.first->seen, (std::vector<std::string>{"down held ", "up", ""}));
    EXPECT_FALSE(InputManager::GetUiKey(UiKey::Squat));
}
