// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameFixture.h"

#include "Autoplay/AttractDemo.h"
#include "Autoplay/AutoPlaySession.h"
#include "Autoplay/AutoPlayer.h"
#include "Autoplay/VirtualHands.h"
#include "Code/Ui/MenuControler.h"
#include "Code/World/Game.h"
#include "Scene/GameScene.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <string>
#include <vector>

namespace {

// The game's scene as a launch builds it, with the input and interface systems the built-in
// player's keys go through, on the main menu.
class AttractDemoTest : public GameFixture {
protected:
    AttractDemoTest() {
        AutoPlaySession::ResetForTests();
        input = &engine.AddSystem<engine::InputSystem>();
        engine.AddSystem<engine::ui::UiSystem>(engine);
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        engine.random().Seed(3);
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        Frames(1);
    }
    ~AttractDemoTest() override { AutoPlaySession::ResetForTests(); }

    void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
    bool Demo() const { return AutoPlaySession::mode() == AutoPlaySession::Mode::Demo; }
    bool BuiltInPlayer() { return engine.scene().FindFirstOfType<AutoPlayer>() != nullptr; }
    engine::PreferenceStore* Store() const { return engine.GetService<engine::PreferenceStore>(); }
    void IntoTheDemo() {
        Seconds(AttractDemo::kIdleSeconds + 1);
        ASSERT_TRUE(Demo());
    }

    engine::InputSystem* input = nullptr;
};

TEST_F(AttractDemoTest, HalfAMinuteOnTheMainMenuStartsTheDemoOnAThrowawayStore) {
    Seconds(AttractDemo::kIdleSeconds - 1);
    EXPECT_FALSE(Demo());
    EXPECT_FALSE(BuiltInPlayer());
    Seconds(2);
    EXPECT_TRUE(Demo());
    EXPECT_TRUE(BuiltInPlayer());
    EXPECT_NE(Store(), store.get());
    EXPECT_TRUE(Store()->path().empty());
}

TEST_F(AttractDemoTest, AnInputOnTheMenuStartsTheWaitAgain) {
    Seconds(AttractDemo::kIdleSeconds - 5);
    input->Push(engine::InputEvent::PointerMove(engine::InputEvent::kMousePointer, {400, 300}));
    Seconds(10);
    EXPECT_FALSE(Demo());
    Seconds(AttractDemo::kIdleSeconds);
    EXPECT_TRUE(Demo());
}

// Any hand on the game ends the demo: the main menu comes back on the player's own store.
TEST_F(AttractDemoTest, AnyInputOfAPersonEndsTheDemo) {
    const std::vector<std::pair<const char*, std::vector<engine::InputEvent>>> cases = {
        {"key", {engine::InputEvent::Key(engine::Scancode::Escape, true)}},
        {"mouse", {engine::InputEvent::PointerDown(engine::InputEvent::kMousePointer, {900, 500})}},
        {"touch", {engine::InputEvent::PointerDown(0, {900, 500})}},
        {"pad",
         {engine::InputEvent::GamepadConnection(0, true),
          engine::InputEvent::GamepadButtonChange(0, engine::GamepadButton::A, true)}},
    };
    for (const auto& [name, events] : cases) {
        SCOPED_TRACE(name);
        IntoTheDemo();
        Seconds(3);
        for (const engine::InputEvent& e : events)
            input->Push(e);
        Frames(3);
        EXPECT_FALSE(Demo());
        EXPECT_FALSE(BuiltInPlayer());
        EXPECT_EQ(Store(), store.get());
        const MenuControler* menus = SceneService<MenuControler>::Find();
        ASSERT_NE(menus, nullptr);
        EXPECT_TRUE(menus->menu->activeInHierarchy());
        // Let go of what was pressed before the next case.
        input->Push(engine::InputEvent::PointerUp(engine::InputEvent::kMousePointer, {900, 500}));
        input->Push(engine::InputEvent::PointerUp(0, {900, 500}));
        input->Push(engine::InputEvent::Key(engine::Scancode::Escape, false));
        input->Push(engine::InputEvent::GamepadConnection(0, false));
        Frames(1);
    }
}

// The built-in player's own keys and stick are marked as its own: they do not end the demo, and
// it plays on through the menu into a run.
TEST_F(AttractDemoTest, TheBuiltInPlayersOwnKeysDoNotEndTheDemo) {
    IntoTheDemo();
    VirtualHands hands;
    hands.Attach(input);
    hands.Tap(engine::Scancode::Space);
    hands.Stick({1, 0});
    Frames(2);
    hands.BeginFrame();
    Seconds(5);
    EXPECT_TRUE(Demo());
    EXPECT_TRUE(SceneService<Game>::Get(false)->isGameStarted) << "the built-in player pressed Start";
}

// The name form takes the keyboard as it shows, so its back key would only edit the field: the
// built-in player ends the edit first (Escape, which the field keeps from the pause), then skips
// the form, and no score of its own is entered.
TEST_F(AttractDemoTest, TheBuiltInPlayerSkipsANameFormThatTookTheKeyboard) {
    IntoTheDemo();
    Frames(2);
    SceneService<Game>::Get(false)->score = 500;
    SceneService<MenuControler>::Get(false)->ShowNameForm();
    ASSERT_TRUE(engine.GetSystem<engine::ui::UiSystem>()->keyboardTaken());
    Seconds(2);
    EXPECT_TRUE(Demo());
    const MenuControler* menus = SceneService<MenuControler>::Find();
    ASSERT_NE(menus, nullptr);
    EXPECT_FALSE(menus->nameForm->activeInHierarchy()) << "skipped: the game started again";
    EXPECT_FALSE(menus->gameMenu->activeInHierarchy()) << "Escape ended the edit; it paused nothing";
    EXPECT_TRUE(Data::leaderBoard.empty());
}

// Coins and scores the demo's runs make stay in its throwaway store.
TEST_F(AttractDemoTest, TheDemoLeavesThePlayersStoreAlone) {
    // The player's coins, as the menu's scene holds them and saves them when it goes.
    Data::coins = 321;
    IntoTheDemo();
    ASSERT_EQ(store->GetInt("Coins"), 321);
    Store()->SetInt("Coins", 5);
    Data::coins = 5;
    Seconds(20);
    input->Push(engine::InputEvent::Key(engine::Scancode::Return, true));
    Frames(3);
    ASSERT_FALSE(Demo());
    EXPECT_EQ(store->GetInt("Coins"), 321);
    EXPECT_EQ(Data::coins, 321) << "the main menu reads the player's store again";
}

// The demo says what it is and how to leave it, over its play, the menus and the windows; the
// game of a person shows no such words.
TEST_F(AttractDemoTest, TheDemoSaysSoAndHowToLeaveIt) {
    const auto label = [this]() -> engine::GameObject* {
        engine::GameObject* found = nullptr;
        engine.scene().ForEachObject(
            [&](engine::GameObject& o) {
                if (o.name() == "DemoLabel") found = &o;
                return found == nullptr;
            },
            true);
        return found;
    };
    EXPECT_EQ(label(), nullptr) << "on the main menu";
    IntoTheDemo();
    Seconds(5);
    engine::GameObject* shown = label();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->activeInHierarchy());
    std::vector<engine::ui::Text*> texts;
    shown->GetComponentsInChildren<engine::ui::Text>(texts, true);
    std::vector<std::string> words;
    words.reserve(texts.size());
    for (const engine::ui::Text* t : texts)
        words.push_back(t->text());
    EXPECT_EQ(words, (std::vector<std::string>{"Demo", "Press any key or tap to play"}));
    const engine::ui::Canvas* canvas = shown->parent()->GetComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // Above every other canvas: the screens, the effects, the name form and the advertisements.
    std::vector<engine::ui::Canvas*> canvases;
    engine.scene().ForEachObject(
        [&](engine::GameObject& o) {
            if (auto* c = o.GetComponent<engine::ui::Canvas>(); c && c != canvas) canvases.push_back(c);
            return true;
        },
        true);
    for (const engine::ui::Canvas* other : canvases)
        EXPECT_GT(canvas->sortOrder, other->sortOrder) << other->gameObject().name();
    input->Push(engine::InputEvent::PointerDown(0, {900, 500}));
    Frames(3);
    ASSERT_FALSE(Demo());
    EXPECT_EQ(label(), nullptr) << "gone with the demo";
    input->Push(engine::InputEvent::PointerUp(0, {900, 500}));
}

} // namespace
