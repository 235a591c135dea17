// SPDX-License-Identifier: GPL-3.0-or-later
// The real game scene's sound: its loops start once, and a reload leaves nothing of the old run playing.
#include "game/GameFixture.h"
#include "support/SilentAudio.h"

#include "Scene/GameScene.h"
#include "engine/audio/AudioSystem.h"

namespace {

class SceneSound : public GameFixture {
protected:
    SceneSound() {
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        audio = &testsupport::AddSilentAudio(engine);
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
    }
    engine::AudioSystem* audio = nullptr;
};

TEST_F(SceneSound, AReloadLeavesOnlyTheNewScenesLoopsPlaying) {
    Frames(1);
    // The laser's hum, the music and the start zone's ambience.
    const int loops = audio->liveInstanceCount();
    EXPECT_EQ(loops, 3);
    Frames(600);
    engine.LoadScene(0); // at the end of the next frame; the new scene starts its loops in the one after
    Frames(3);
    EXPECT_EQ(audio->liveInstanceCount(), loops) << "the old run's sounds all stopped with it";
    engine.Shutdown();
    Frames(1);
    EXPECT_EQ(audio->liveInstanceCount(), 0);
}

} // namespace
