// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu tells the player, once a launch, that progress will not be kept when the
// preference file cannot be written or another running copy of the game holds it; when saving
// works it says nothing.
#include "game/GameFixture.h"
#include "support/SilentAudio.h"

#include "Code/Ui/SavingNotice.h"
#include "Scene/GameScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

namespace {

class TheSavingNotice : public GameFixture {
protected:
    enum class Saving { Works, CannotSave, UsedElsewhere };

    // A launch whose store saves, one on a folder's path, which is never written, or one on a
    // file another store (another running copy) holds.
    void Launch(Saving saving) {
        if (saving == Saving::CannotSave) {
            store = std::make_shared<engine::PreferenceStore>(dir.path().string());
            engine.SetService(store);
        } else if (saving == Saving::UsedElsewhere) {
            firstCopy = std::make_unique<engine::PreferenceStore>(dir.File("prefs.json"));
            store = std::make_shared<engine::PreferenceStore>(dir.File("prefs.json"));
            engine.SetService(store);
        }
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        testsupport::AddSilentAudio(engine);
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        Frames(1);
    }

    bool NoticeShown() {
        engine::GameObject* notice = Named("Notice");
        return notice && notice->activeInHierarchy();
    }

    // The words the notice shows: its own Text, not another screen's.
    std::string NoticeText() {
        engine::GameObject* notice = Named("Notice");
        std::string shown;
        engine.scene().ForEachObject(
            [&](engine::GameObject& o) {
                if (o.parent() == notice && o.name() == "Text")
                    shown = o.GetComponent<engine::ui::Text>()->text();
                return shown.empty();
            },
            true);
        return shown;
    }

    // The main menu hidden and shown again, as going to the options and back does.
    void LeaveAndComeBack() {
        engine::GameObject* menu = Named("MainMenu");
        menu->SetActive(false);
        Frames(1);
        menu->SetActive(true);
        Frames(1);
    }

    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferenceStore> firstCopy;
};

TEST_F(TheSavingNotice, ShowsOnTheFirstMainMenuOfALaunchThatCannotSave) {
    Launch(Saving::CannotSave);
    ASSERT_NE(Named("Notice"), nullptr);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), SavingNotice::kText);
    LeaveAndComeBack();
    EXPECT_FALSE(NoticeShown());
    // A restarted game builds its menu anew; the player has been told already.
    engine.LoadSceneNow(0);
    Frames(1);
    EXPECT_FALSE(NoticeShown());
}

// A second copy of the game on the same file ran on as if it saved, and its saves and the first
// copy's took each other's progress away.
TEST_F(TheSavingNotice, SaysSoWhenAnotherCopyOfTheGameHoldsTheFile) {
    Launch(Saving::UsedElsewhere);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), SavingNotice::kInUseText);
    LeaveAndComeBack();
    EXPECT_FALSE(NoticeShown());
}

TEST_F(TheSavingNotice, StaysHiddenWhenSavingWorks) {
    Launch(Saving::Works);
    ASSERT_NE(Named("Notice"), nullptr);
    EXPECT_FALSE(NoticeShown());
    LeaveAndComeBack();
    EXPECT_FALSE(NoticeShown());
}

} // namespace
