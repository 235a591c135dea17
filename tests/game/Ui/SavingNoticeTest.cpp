// The main menu tells the player, once a launch, that progress will not be kept when the
// preference file cannot be written; when saving works it says nothing.
#include "game/GameFixture.h"

#include "Scene/GameScene.h"
#include "engine/audio/AudioSystem.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

namespace {

class TheSavingNotice : public GameFixture {
protected:
    // A launch whose store saves, or one on a folder's path, which is never written.
    void Launch(bool saves) {
        if (!saves) {
            store = std::make_shared<engine::PreferenceStore>(dir.path().string());
            engine.SetService(store);
        }
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        engine::AudioSystemOptions options;
        options.output = engine::AudioOutputKind::Null;
        options.rendering = engine::SampleRendering::Never;
        engine.AddSystem<engine::AudioSystem>(options).LoadBanks(std::string(LL_TEST_ASSET_DIR) + "/Sounds");
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        Frames(1);
    }

    engine::GameObject* Named(const std::string& name) {
        engine::GameObject* found = nullptr;
        engine.scene().ForEachObject(
            [&](engine::GameObject& o) {
                if (o.name() == name) found = &o;
                return found == nullptr;
            },
            true);
        return found;
    }

    bool NoticeShown() {
        engine::GameObject* notice = Named("Notice");
        return notice && notice->activeInHierarchy();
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
};

TEST_F(TheSavingNotice, ShowsOnTheFirstMainMenuOfALaunchThatCannotSave) {
    Launch(false);
    ASSERT_NE(Named("Notice"), nullptr);
    EXPECT_TRUE(NoticeShown());
    LeaveAndComeBack();
    EXPECT_FALSE(NoticeShown());
    // A restarted game builds its menu anew; the player has been told already.
    engine.LoadSceneNow(0);
    Frames(1);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(TheSavingNotice, StaysHiddenWhenSavingWorks) {
    Launch(true);
    ASSERT_NE(Named("Notice"), nullptr);
    EXPECT_FALSE(NoticeShown());
    LeaveAndComeBack();
    EXPECT_FALSE(NoticeShown());
}

} // namespace
