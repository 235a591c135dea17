// SPDX-License-Identifier: GPL-3.0-or-later
// The options' general page and controls page in the real game scene: the saved window settings
// reach the window before it opens, each box applies and saves at once, the frame-rate counter
// counts, and a key or pad button remapped on the controls page plays at once and is saved.
#include "game/GameFixture.h"
#include "support/SilentAudio.h"

#include "Code/Ui/ControlsSettings.h"
#include "Code/Ui/FrameRateCounter.h"
#include "Code/Ui/GeneralSettings.h"
#include "Code/Ui/InputManager.h"
#include "Code/Ui/MenuControler.h"
#include "Code/World/Data.h"
#include "Scene/GameScene.h"
#include "Scene/Screens/ScreenKit.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/NullWindowControl.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <functional>
#include <memory>
#include <string>

namespace {

using engine::GamepadButton;
using engine::InputEvent;
using engine::Scancode;

// Counts the frames the jump is pressed in, as the player's controller reads it.
class JumpReader final : public engine::Component {
public:
    // Public, so that the test can set it back to zero after a first frame and judge only the taps
    // that follow.
    int jumps = 0;
    // Adds one for a frame in which the jump is newly reported down. A tap spans two frames, press
    // and release, and must add exactly one.
    void OnFrame() override { jumps += InputManager::GetActionDown(PlayAction::Jump) ? 1 : 0; }
};

// Runs the real first scene with a window control that only records what it is asked. A test calls
// Launch first, then works the pages through the accessors below and checks three places: the live
// state in Data or the window, the page's own labels, and the preference store.
class OptionsInTheScene : public GameFixture {
protected:
    // Sets up systems and services but loads nothing, so that a test can still fill the store
    // through Launch. The window control has to be in place by then, because the saved settings
    // are applied to it while the first scene loads.
    OptionsInTheScene() {
        input = &engine.AddSystem<engine::InputSystem>();
        engine.AddSystem<engine::AnimationSystem>();
        engine.AddSystem<engine::RenderSystem>();
        ui = &engine.AddSystem<engine::ui::UiSystem>(engine);
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        testsupport::AddSilentAudio(engine);
        engine.SetService<engine::WindowControl>(window);
        GameScene::Register(engine);
    }
    // The input state is static and outlives the engine, so it is cleared here; otherwise a key or
    // binding from one test could be seen by the next.
    ~OptionsInTheScene() override { InputManager::ResetAll(); }

    // A launch on what the store holds, plus what `stored` adds.
    void Launch(const std::function<void(engine::PreferenceStore&)>& stored = {}) {
        // The order matters: the running scene goes first, then the static Data is cleared, then
        // the store is filled, and only then does the scene load. What the test finds afterwards
        // has therefore come from the store and not from an earlier run.
        engine.Shutdown();
        Data::ResetForTests();
        // An empty std::function tests false, so a plain Launch() leaves the store as it stands.
        if (stored) stored(*store);
        engine.LoadSceneNow(0);
        Frames(1);
    }
    // These accessors dereference what the loaded scene holds, so they are valid only after
    // Launch. They look the service up at each call, which keeps them right after a scene is
    // loaded again.
    GeneralSettings& General() { return *SceneService<GeneralSettings>::Get(false); }
    ControlsSettings& Controls() { return *SceneService<ControlsSettings>::Get(false); }
    MenuControler& Menus() { return *SceneService<MenuControler>::Get(false); }
    engine::GameObject& Counter() { return *General().frameRate.Get(); }
    std::string Message() { return Controls().message->text(); }
    // A key or a pad's button pressed and let go, read in the next frame.
    void Tap(Scancode key) {
        // Press and release go into separate frames, so the game has one frame in which the key is
        // down.
        input->Push(InputEvent::Key(key, true));
        Frames(1);
        input->Push(InputEvent::Key(key, false));
        Frames(1);
    }
    void Tap(GamepadButton button) {
        input->Push(InputEvent::GamepadButtonChange(0, button, true));
        Frames(1);
        input->Push(InputEvent::GamepadButtonChange(0, button, false));
        Frames(1);
    }

    // Initialised with the members, hence already set when the constructor's body hands it to the
    // engine. The test keeps its share to ask what was applied.
    std::shared_ptr<engine::NullWindowControl> window = std::make_shared<engine::NullWindowControl>();
    // Belongs to the engine. It is fetched once and still used after Launch has shut the engine
    // down, so the systems must survive a Shutdown.
    engine::InputSystem* input = nullptr;
    engine::ui::UiSystem* ui = nullptr;
};

TEST_F(OptionsInTheScene, TheSavedWindowSettingsReachTheWindowAsTheFirstSceneLoadsAndOnlyThen) {
    Launch([](engine::PreferenceStore& s) {
        s.SetInt("Fullscreen", 1);
        // The scale is stored in hundredths: 200 becomes a scale of 2.
        s.SetInt("WindowScale", 200);
        s.SetInt("ShowFrameRate", 1);
    });
    EXPECT_TRUE(window->fullscreen());
    EXPECT_FLOAT_EQ(window->scale(), 2);
    EXPECT_TRUE(Counter().activeSelf());
    // A restart loads the scene again; the window is left as the player (or --fullscreen) has it.
    const int asks = window->asks();
    window->SetFullscreen(false);
    engine.LoadSceneNow(0);
    Frames(1);
    // The one ask more is the test's own SetFullscreen(false). If the second load applied the
    // settings again, the count would rise further.
    EXPECT_EQ(window->asks(), asks + 1);
    EXPECT_FALSE(window->fullscreen());
    EXPECT_TRUE(Counter().activeSelf());
}

TEST_F(OptionsInTheScene, TheGeneralPageAppliesAndSavesEachChangeAtOnce) {
    Launch();
    // With nothing stored the game starts in a window at scale 1 with the counter hidden.
    EXPECT_FALSE(window->fullscreen());
    EXPECT_FLOAT_EQ(window->scale(), 1);
    EXPECT_FALSE(Counter().activeSelf());
    Menus().GeneralMenuOpen();
    EXPECT_EQ(General().windowSizeLabel->text(), "Window size: 1x");

    General().fullscreenToggle->SetIsOn(true);
    EXPECT_TRUE(window->fullscreen());
    // The fallback of -1 is no value the setting stores, so a key that was never written fails the
    // check. For a setting saved as 0, such as the rumble below, a fallback of 0 would hide that.
    EXPECT_EQ(store->GetInt("Fullscreen", -1), 1);

    // The sizes in the order the button goes through them from 1x, ending where it began. The
    // stored number is the scale times 100, so 1.5 is kept as 150; Fit is 0 in both forms.
    const struct {
        float scale;
        int32_t stored;
        const char* label;
    } steps[] = {{1.5f, 150, "Window size: 1.5x"},
                 {2, 200, "Window size: 2x"},
                 {0, 0, "Window size: Fit"},
                 {1, 100, "Window size: 1x"}};
    for (const auto& step : steps) {
        // The button is pressed instead of calling the setting, so the message bound to it is
        // tested too.
        General().windowSizeButton->OnNavigationPress();
        EXPECT_FLOAT_EQ(window->scale(), step.scale);
        EXPECT_EQ(store->GetInt("WindowScale", -1), step.stored);
        EXPECT_EQ(General().windowSizeLabel->text(), step.label);
    }

    General().rumbleToggle->SetIsOn(false);
    EXPECT_FALSE(Data::rumble);
    EXPECT_EQ(store->GetInt("Rumble", -1), 0);

    General().frameRateToggle->SetIsOn(true);
    EXPECT_TRUE(Counter().activeInHierarchy());
    EXPECT_EQ(store->GetInt("ShowFrameRate", -1), 1);
    // Forty frames of 1/60 s are two thirds of a second, time for the counter to arrive at a
    // figure.
    Frames(40);
    FrameRateCounter& counter = *Counter().GetComponentInChildren<FrameRateCounter>();
    EXPECT_EQ(counter.shown(), 60) << "frames of 1/60 s";
    std::string shown;
    // The highest place is read first, as the number is written. Each place holds several texts
    // and only the enabled ones are on show: for 60, place 1 gives "6" and place 0 gives "0",
    // while a place with none enabled adds nothing.
    for (int place = FrameRateCounter::kPlaces - 1; place >= 0; --place)
        for (const auto& digit : counter.digits[place])
            if (digit->enabled()) shown += digit->text();
    EXPECT_EQ(shown, "60");
    General().frameRateToggle->SetIsOn(false);
    EXPECT_FALSE(Counter().activeInHierarchy());
}

TEST_F(OptionsInTheScene, TheFullscreenKeyIsFollowedBySettingAndPage) {
    Launch();
    Menus().GeneralMenuOpen();
    // This change starts at the window and not on the page, so the setting, the toggle and the
    // store all have to follow it.
    window->SwitchByKey();
    EXPECT_TRUE(Data::fullscreen);
    EXPECT_TRUE(General().fullscreenToggle->isOn());
    EXPECT_EQ(store->GetInt("Fullscreen", -1), 1);
    window->SwitchByKey();
    EXPECT_EQ(store->GetInt("Fullscreen", -1), 0);
}

TEST_F(OptionsInTheScene, AKeyChosenOnTheControlsPagePlaysAtOnceAndIsSaved) {
    Launch();
    Menus().ControlsMenuOpen();
    ControlsSettings::Row& jump = Controls().rows[ControlBindings::Index(PlayAction::Jump)];
    EXPECT_EQ(jump.keyLabel->text(), "Space");
    EXPECT_EQ(Message(), ControlsSettings::kHint);

    jump.key->OnNavigationPress();
    EXPECT_TRUE(Controls().waiting());
    // The UI system must know of the wait as well; the Escape test checks that closing the page
    // clears this again.
    EXPECT_TRUE(ui->takingPresses());
    Tap(Scancode::K);
    EXPECT_FALSE(Controls().waiting());
    EXPECT_EQ(Data::controls.FirstKey(PlayAction::Jump), Scancode::K);
    EXPECT_EQ(jump.keyLabel->text(), "K");
    EXPECT_EQ(Message(), "Jump: K");
    // Keys stand before the slash and pad buttons after it. Only the key was chosen, so the pad's
    // A stays.
    EXPECT_NE(store->GetString("Controls").find("Jump: K / A"), std::string::npos);

    // The run reads the new key, and no longer the old one.
    JumpReader& reader = engine.scene().CreateObject("Reader").AddComponent<JumpReader>();
    // One frame passes before the count is cleared, so nothing left over from choosing the key is
    // counted.
    Frames(1);
    reader.jumps = 0;
    Tap(Scancode::Space);
    EXPECT_EQ(reader.jumps, 0);
    Tap(Scancode::K);
    EXPECT_EQ(reader.jumps, 1);
}

TEST_F(OptionsInTheScene, AKeyAnotherActionHasIsRefusedWithAVisibleMessage) {
    Launch();
    Menus().ControlsMenuOpen();
    ControlsSettings::Row& jump = Controls().rows[ControlBindings::Index(PlayAction::Jump)];
    jump.key->OnNavigationPress();
    Tap(Scancode::E);
    // The whole set is compared, because a refusal must leave Sword as untouched as Jump.
    EXPECT_EQ(Data::controls, ControlBindings::Defaults());
    EXPECT_EQ(jump.keyLabel->text(), "Space");
    EXPECT_EQ(Message(), "E is already the key for Sword: choose another for Jump");
    EXPECT_EQ(Controls().message->color, ScreenKit::kWarning);
    EXPECT_TRUE(Controls().message->gameObject().activeInHierarchy());

    // A pad's button likewise, by its own cell.
    jump.pad->OnNavigationPress();
    Tap(GamepadButton::B);
    EXPECT_EQ(Message(), "B is already the button for Squat: choose another for Jump");
    // A refused choice is tried again by pressing the cell anew.
    jump.pad->OnNavigationPress();
    Tap(GamepadButton::RightStick);
    EXPECT_TRUE(Data::controls.buttons(PlayAction::Jump).Has(GamepadButton::RightStick));
    // The chosen button takes the place of A and does not join it.
    EXPECT_FALSE(Data::controls.buttons(PlayAction::Jump).Has(GamepadButton::A));
}

TEST_F(OptionsInTheScene, EscapeOrThePadsBackEndsTheWaitWithNothingChangedOrPaused) {
    Launch();
    input->Push(InputEvent::GamepadConnection(0, true));
    Frames(1);
    Menus().ControlsMenuOpen();
    const struct {
        const char* what;
        bool padCell;
        std::function<void()> press;
    } cases[] = {
        {"Escape on a key cell", false, [this] { Tap(Scancode::Escape); }},
        {"Back on a key cell", false, [this] { Tap(GamepadButton::Back); }},
        {"Escape on a pad cell", true, [this] { Tap(Scancode::Escape); }},
        {"Back on a pad cell", true, [this] { Tap(GamepadButton::Back); }},
    };
    // Pause is the telling row: Escape is one of its own keys, so the press that ends the wait
    // could also be taken as an answer or pause the game.
    ControlsSettings::Row& pause = Controls().rows[ControlBindings::Index(PlayAction::Pause)];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        (c.padCell ? pause.pad : pause.key)->OnNavigationPress();
        bool paused = false;
        // Looks at the pause at each input event, since a tap ends with the release and a short
        // press would be gone by the time it returns.
        const int watch =
            input->events.Add([&](const InputEvent&) { paused = paused || InputManager::pause.isDown; });
        c.press();
        // The listener refers to this round's local flag, so it has to go before the round ends.
        input->events.Remove(watch);
        EXPECT_FALSE(Controls().waiting());
        EXPECT_EQ(Data::controls, ControlBindings::Defaults());
        EXPECT_EQ(Message(), "No change to Pause");
        EXPECT_FALSE(paused || InputManager::pause.isDo) << "the key that ends the wait pauses nothing";
        EXPECT_EQ(pause.keyLabel->text(), "Esc / P");
    }
    // A key while a button is waited for is no answer: the wait goes on.
    pause.pad->OnNavigationPress();
    Tap(Scancode::K);
    EXPECT_TRUE(Controls().waiting());
    Menus().ControlsMenuClose();
    EXPECT_FALSE(Controls().waiting()) << "closing the page ends the wait";
    EXPECT_FALSE(ui->takingPresses());
}

TEST_F(OptionsInTheScene, TheResetPutsEveryControlBackAsAtFirstAndSavesIt) {
    Launch([](engine::PreferenceStore& s) {
        // Both actions differ from their defaults in key, and Jump in its button too, so the reset
        // has something to undo.
        s.SetString("Controls", "version 1; Jump: K / RightStick; Pause: Backspace / Start");
    });
    EXPECT_EQ(Data::controls.FirstKey(PlayAction::Jump), Scancode::K);
    Menus().ControlsMenuOpen();
    EXPECT_EQ(Controls().rows[ControlBindings::Index(PlayAction::Pause)].keyLabel->text(), "Bksp");
    // The button is reached by the names of the objects on its path; renaming one of them means
    // changing this chain.
    engine.scene()
        .Find("ControlsMenu")
        ->FindChild("Window")
        ->FindChild("Reset to defaults")
        ->GetComponent<engine::ui::Button>()
        ->OnNavigationPress();
    EXPECT_EQ(Data::controls, ControlBindings::Defaults());
    // The reset writes the defaults out in full instead of removing the entry.
    EXPECT_EQ(store->GetString("Controls"), ControlBindings::Defaults().Text());
    EXPECT_EQ(Controls().rows[ControlBindings::Index(PlayAction::Jump)].keyLabel->text(), "Space");
}

} // namespace
