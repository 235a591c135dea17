// SPDX-License-Identifier: GPL-3.0-or-later
// The sprites an animator controller's clips key are loaded with the controller.
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TempResources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

using namespace engine;

namespace {

// An idle state of one frame, a run of two in a clip file of its own, and a
// track that keys the sprite away (""), which names no picture.
constexpr const char* kController = R"({
  "defaultState": "Idle",
  "clips": [
    {"name": "Idle", "length": 1, "tracks": [{"property": "sprite", "fps": 1, "frames": ["Pics/Idle"]}]},
    "Clips/Run",
    {"name": "Gone", "length": 1, "tracks": [{"property": "sprite", "keys": [[0, ""]]}]}
  ],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run"}, {"name": "Gone", "clip": "Gone"}]
})";

constexpr const char* kRunClip = R"({
  "name": "Run", "length": 0.2,
  "tracks": [{"property": "sprite", "interpolation": "step", "keys": [[0, "Pics/Run1"], [0.1, "Pics/Run2"]]},
             {"property": "alpha", "keys": [[0, 1]]}]
})";

class AnimatorSpritesTest : public ::testing::Test {
protected:
    AnimatorSpritesTest() {
        engine.resources().SetAssetRoot(files.root());
        files.Write("Animators/Runner", ".json", kController);
        files.Write("Clips/Run", ".json", kRunClip);
        for (const char* name : {"Idle", "Run1", "Run2"})
            files.Write(std::string("Pics/") + name, ".svg",
                        TempResources::Svg(40, 20, "#ff0000", "#00ff00"));
    }
    TempResources files;
    Engine engine;
};

} // namespace

TEST_F(AnimatorSpritesTest, AControllerLoadsEverySpriteItsClipsKey) {
    const auto controller = AnimatorController::Load(engine, "Animators/Runner");
    ASSERT_TRUE(controller);
    const SpriteLibrary& library = SpriteLibrary::Of(engine);
    for (const char* path : {"Pics/Idle", "Pics/Run1", "Pics/Run2"}) {
        auto it = library.sprites().find(std::string(path));
        ASSERT_NE(it, library.sprites().end()) << path;
        EXPECT_TRUE(it->second) << path;
    }
    EXPECT_EQ(library.cachedCount(), 3u);
}

TEST_F(AnimatorSpritesTest, AFramePlayedForTheFirstTimeIsNotRasterisedOnTheDrawingThread) {
    // Run frames entered the sprite library only as their key first played, after the scene's first
    // frame had queued its pictures, so the frame that first drew them made them itself.
    engine.AddSystem<AnimationSystem>();
    RenderSystem& render = engine.AddSystem<RenderSystem>(RenderSystem::SoftwareBackend(320, 180));
    Animator* animator = nullptr;
    int index = engine.AddScene([&](Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>();
        GameObject& runner = scene.CreateObject("Runner");
        runner.AddComponent<SpriteRenderer>();
        animator = &runner.AddComponent<Animator>();
        animator->LoadController("Animators/Runner");
    });
    engine.LoadSceneNow(index);
    engine.StepFrames(3, 1.0 / 60);
    for (int i = 0; i < 400 && render.rasterizer().decoded() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(render.rasterizer().decoded(), 3u);
    const uint64_t waits = render.rasterizer().waits();
    animator->Play("Run");
    // Both run frames drawn.
    engine.StepFrames(15, 1.0 / 60);
    EXPECT_EQ(render.rasterizer().waits(), waits);
    EXPECT_EQ(render.rasterizer().decoded(), 3u);
}
