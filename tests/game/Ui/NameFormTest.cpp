// SPDX-License-Identifier: GPL-3.0-or-later
// The name form of the real scene, opened by its two openers (the restart after a run, for a
// score that enters; the end of the game, whatever the score): what its title says, whether it
// asks for a name, and what the leaderboard holds once the player has gone on.
#include "game/GameFixture.h"

#include "Code/Ui/MenuControler.h"
#include "Code/Ui/NameForm.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "Scene/GameScene.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Scores = std::vector<int32_t>;

Scores Ten() {
    return {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
}

std::vector<std::string> NamesFor(const Scores& scores) {
    std::vector<std::string> names;
    for (int32_t s : scores)
        names.push_back("n" + std::to_string(s));
    return names;
}

class NameFormInTheScene : public GameFixture {
protected:
    NameFormInTheScene() {
        input = &engine.AddSystem<engine::InputSystem>();
        ui = &engine.AddSystem<engine::ui::UiSystem>(engine);
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        Frames(1);
    }

    MenuControler& Menus() { return *SceneService<MenuControler>::Get(false); }
    engine::GameObject& Form() { return *Menus().nameForm.Get(); }
    engine::GameObject* Part(const char* name) { return Form().FindPath(std::string("Window/") + name); }
    bool Shown(const char* name) {
        engine::GameObject* o = Part(name);
        return o && o->activeInHierarchy();
    }
    std::string Text(const char* name) {
        engine::GameObject* o = Part(name);
        const engine::ui::Text* text = o ? o->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text() : "(no " + std::string(name) + ")";
    }
    engine::ui::InputField& Field() { return *Part("nameField")->GetComponent<engine::ui::InputField>(); }
    void Key(engine::Scancode key) {
        input->Push(engine::InputEvent::Key(key, true));
        input->Push(engine::InputEvent::Key(key, false));
        Frames(1);
    }

    engine::InputSystem* input = nullptr;
    engine::ui::UiSystem* ui = nullptr;
};

// A score that enters is a new high score and the name typed is entered whole; one that does
// not is told so with its score, no name is asked for, and the board stays as it was.
TEST_F(NameFormInTheScene, TheTitleTellsWhetherTheScoreEntersAndOnlyThenIsANameAsked) {
    const struct {
        const char* what;
        Scores table;
        int32_t score;
        bool byRestart;
        std::string title;
        Scores stored;
    } cases[] = {
        {"0 at the end of the game", {}, 0, false, "Score 0: not on the leaderboard", {}},
        {"0 beside a board with room", {300, 200}, 0, false, "Score 0: not on the leaderboard", {300, 200}},
        {"below the tenth of a full board", Ten(), 5, false, "Score 5: not on the leaderboard", Ten()},
        {"equal to the tenth of a full board", Ten(), 10, false, "Score 10: not on the leaderboard", Ten()},
        {"above the tenth, at the end of the game",
         Ten(),
         55,
         false,
         NameForm::kNewHighScore,
         {100, 90, 80, 70, 60, 55, 50, 40, 30, 20}},
        {"above the tenth, by the restart",
         Ten(),
         55,
         true,
         NameForm::kNewHighScore,
         {100, 90, 80, 70, 60, 55, 50, 40, 30, 20}},
        {"the first score of an empty board", {}, 120, false, NameForm::kNewHighScore, {120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.LoadSceneNow(0);
        Frames(1);
        Data::leaderBoard = c.table;
        Data::leaderName = NamesFor(c.table);
        SceneService<Game>::Get(false)->score = c.score;
        if (c.byRestart)
            Menus().ResetGame();
        else
            Menus().ShowNameForm();
        ASSERT_TRUE(Form().activeInHierarchy());
        EXPECT_EQ(Text("Title"), c.title);
        const bool enters = c.title == NameForm::kNewHighScore;
        EXPECT_EQ(Shown("nameField"), enters);
        EXPECT_EQ(Shown("Confirm"), enters);
        EXPECT_EQ(Shown("Skip"), enters);
        EXPECT_EQ(Shown("Star"), enters);
        EXPECT_EQ(Shown("Continue"), !enters);
        EXPECT_EQ(Shown("Reason"), !enters);
        EXPECT_EQ(input->textInputWanted(), enters) << "the keyboard is the field's only when it asks";
        if (enters) {
            EXPECT_TRUE(Field().isFocused());
            // Typed straight away: the form has the keyboard from the moment it shows.
            input->Push(engine::InputEvent::TextTyped("Tester"));
            Frames(1);
            Key(engine::Scancode::Return);
            Part("Confirm")->GetComponent<engine::ui::Button>()->OnNavigationPress();
        } else {
            EXPECT_EQ(Text("Reason"), NameForm::ReasonFor(c.table, c.score));
            // The back key goes on, as the Continue button does.
            Key(engine::Scancode::Backspace);
        }
        Frames(1);
        EXPECT_FALSE(Menus().nameForm.Get()->activeInHierarchy()) << "the game starts again";
        EXPECT_EQ(Data::leaderBoard, c.stored);
        EXPECT_EQ(store->GetInt("LeaderCount", -1), static_cast<int>(c.stored.size()));
        const auto tester = std::find(Data::leaderName.begin(), Data::leaderName.end(), "Tester");
        EXPECT_EQ(tester != Data::leaderName.end(), enters);
        if (enters && tester != Data::leaderName.end()) {
            EXPECT_EQ(Data::leaderBoard[static_cast<size_t>(tester - Data::leaderName.begin())], c.score);
        }
    }
}

TEST(NameFormWords, WhyAScoreStaysOffTheBoard) {
    EXPECT_EQ(NameForm::TitleFor(70, true), "New high score!");
    EXPECT_EQ(NameForm::TitleFor(0, false), "Score 0: not on the leaderboard");
    EXPECT_EQ(NameForm::ReasonFor({}, 0), "Only a score above 0 enters the leaderboard.");
    EXPECT_EQ(NameForm::ReasonFor({300}, 0), "Only a score above 0 enters the leaderboard.");
    EXPECT_EQ(NameForm::ReasonFor(Ten(), 5), "The leaderboard is full: beat its lowest score, 10, to enter.");
}

} // namespace
