// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempResources.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenDrawSource.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace engine;

// The backdrop (background colour, background canvases, the sprites of the declared
// layers) is composed once and copied while it looks the same: counted on the null
// back-end, and compared pixel for pixel with drawing it every frame on the software one.
namespace {

// The skyline's layer, -90, lies below this and belongs to the backdrop; the runner's, 0, lies
// above it.
constexpr int kBackdropTop = -50;

// A screen-wide picture behind the world, like a sky on a background canvas.
class Sky final : public ScreenDrawSource {
public:
    TextureId texture = kNoTexture;
    glm::vec4 color{1, 1, 1, 1};
    // The fields are read on each call, so a test that changes the colour or the texture's pixels
    // needs no new registration.
    void SubmitScreenItems(ScreenDrawList& list) override {
        ScreenQuad q;
        q.texture = texture;
        q.size = {1920, 1080};
        q.color = color;
        q.sortKey = -1;
        list.Add(q);
    }
};

// A small scene with one of each part: a sky and a skyline in the backdrop, a runner above it. The
// files are declared before the engine and so outlive it; the raw pointers are to things the
// engine holds, and must not be used after it.
struct BackdropWorld {
    TempResources files;
    Engine engine;
    // Set only when no back-end is passed in; with the software one it stays null, so the counts
    // cannot be asked for.
    NullRenderBackend* null = nullptr;
    RenderSystem* render = nullptr;
    Sky sky;
    GameObject* camera = nullptr;
    SpriteRenderer* skyline = nullptr;
    SpriteRenderer* runner = nullptr;

    explicit BackdropWorld(std::unique_ptr<RenderBackend> backend = nullptr) {
        const std::string middle = "data-pivot=\"0.5 0.5\"";
        files.Write("Test/Skyline", ".svg", TempResources::Svg(400, 100, "#3040a0", "#a03040", middle));
        files.Write("Test/Burnt", ".svg", TempResources::Svg(400, 100, "#a06010", "#402010", middle));
        files.Write("Test/Runner", ".svg", TempResources::Svg(100, 100, "#00ff00", "#00ff00", middle));
        // Has to come before the scene is loaded, since Build loads its sprites by name.
        engine.resources().SetAssetRoot(files.root());
        if (!backend) {
            auto owned = std::make_unique<NullRenderBackend>(glm::ivec2(1280, 720));
            // Taken before the move: afterwards the render system owns the back-end and this is
            // the way to its counters.
            null = owned.get();
            backend = std::move(owned);
        }
        render = &engine.AddSystem<RenderSystem>(std::move(backend));
        // Registering the scene is not enough: the camera, skyline and runner pointers are filled
        // when Build runs, in the load on the next line.
        engine.AddScene([this](Scene& scene) { Build(scene); });
        engine.LoadSceneNow(0);
        std::vector<uint8_t> pixels(8 * 8 * 4, 255);
        for (size_t i = 0; i < pixels.size(); i += 4)
            pixels[i + 2] = 40; // yellow
        sky.texture = render->textures().CreateTexture(8, 8, pixels.data());
        render->AddScreenSource(sky);
    }
    // The sky is declared after the engine and so is destroyed before it. Taking it off first
    // leaves the render system no source that is gone.
    ~BackdropWorld() { render->RemoveScreenSource(sky); }

    void Build(Scene& scene) {
        camera = &scene.CreateObject("Camera");
        camera->SetLocalPosition({0.3f, 0.1f, -10});
        Camera& cam = camera->AddComponent<Camera>();
        cam.orthographicSize = 5;
        cam.backgroundColor = {0.1f, 0.1f, 0.3f, 1};
        // On the camera, so it keeps its place on screen; half see-through, so it blends over the sky.
        GameObject& line = scene.CreateObject("Skyline", camera);
        line.SetLocalPosition({0, -2, 20});
        skyline = &line.AddComponent<SpriteRenderer>();
        skyline->LoadSprite("Test/Skyline");
        skyline->sortingLayer = -90;
        skyline->color = {1, 1, 1, 0.6f};
        GameObject& man = scene.CreateObject("Runner");
        man.SetLocalPosition({-2, -1, 0});
        runner = &man.AddComponent<SpriteRenderer>();
        runner->LoadSprite("Test/Runner");
        runner->sortingLayer = 0;
        // Declared while the scene is being built, because the layers belong to a scene and are
        // dropped when another one loads.
        scene.engine().GetSystem<RenderSystem>()->SetBackdropLayers(kBackdropTop);
    }

    // The street runs: the camera and the runner move on every frame.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The camera gains 0.037 a frame and the runner 0.041, so the runner also drifts on
            // screen, by 0.004 a frame. The skyline is the camera's child and moves along with it,
            // which keeps its place on screen.
            camera->SetLocalPosition(camera->localPosition() + glm::vec3(0.037f, 0, 0));
            runner->gameObject().SetLocalPosition(runner->gameObject().localPosition() +
                                                  glm::vec3(0.041f, 0, 0));
            engine.Step(1.0 / 60);
        }
    }
};

} // namespace

TEST(Backdrop, IsComposedOnceWhileTheCameraAndTheWorldAboveItMove) {
    BackdropWorld world;
    world.Run(120);
    EXPECT_EQ(world.render->backdrop().composes(), 1u);
    EXPECT_TRUE(world.render->backdrop().lastDrawnComposed());
    EXPECT_EQ(world.null->renderTargetsMade(), 1);
    EXPECT_EQ(world.null->renderTarget(), 0u) << "drawing goes back to the output";
    // One copy of the backdrop, then the runner.
    EXPECT_EQ(world.null->quadsLastFrame(), 2);
    // The skyline is not drawn by itself in the last frame, only as part of the copy, yet it has
    // to be listed, and before the runner.
    const std::vector<const SpriteRenderer*> order = {world.skyline, world.runner};
    EXPECT_EQ(world.render->lastDrawOrder(), order) << "the backdrop's sprites still count as drawn";
}

TEST(Backdrop, IsComposedAgainOnceAfterEachChangeInIt) {
    struct Case {
        const char* what;
        std::function<void(BackdropWorld&)> change;
        // Targets made over the whole case, the first compose included. A new look is composed
        // into the same texture; only another output size needs a second one.
        int targetsMade;
    };
    const Case cases[] = {
        {"the skyline's picture is switched", [](BackdropWorld& w) { w.skyline->LoadSprite("Test/Burnt"); },
         1},
        {"the skyline is faded", [](BackdropWorld& w) { w.skyline->color.w = 0.3f; }, 1},
        {"the skyline moves on screen",
         [](BackdropWorld& w) {
             w.skyline->gameObject().SetLocalPosition({0.5f, -2, 20});
         },
         1},
        {"the sky's pixels are replaced",
         [](BackdropWorld& w) {
             // Red and alpha are set to 255 and the rest stays 0. The texture keeps its
             // identifier, so the change has to be noticed from the pixels being updated and not
             // from the quad.
             std::vector<uint8_t> red(8 * 8 * 4, 0);
             for (size_t i = 0; i < red.size(); i += 4)
                 red[i] = red[i + 3] = 255;
             w.render->textures().UpdateTexture(w.sky.texture, red.data());
         },
         1},
        {"the sky is tinted",
         [](BackdropWorld& w) {
             w.sky.color = {1, 0.5f, 0.5f, 1};
         },
         1},
        {"the background colour changes",
         [](BackdropWorld& w) {
             w.render->mainCamera()->backgroundColor = {0.3f, 0, 0, 1};
         },
         1},
        {"the view zooms", [](BackdropWorld& w) { w.render->mainCamera()->orthographicSize = 6; }, 1},
        {"the output is resized",
         [](BackdropWorld& w) {
             w.null->SetOutputSize({1000, 800});
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so the counts start from nothing and no change carries over
        // to the next.
        BackdropWorld world;
        world.Run(30);
        ASSERT_EQ(world.render->backdrop().composes(), 1u);
        c.change(world);
        // A single frame, to catch the step between: the look has just changed, so the old picture
        // may not be copied and no new one is used yet.
        world.Run(1);
        EXPECT_FALSE(world.render->backdrop().lastDrawnComposed())
            << "the changed backdrop is drawn as it is";
        world.Run(30);
        // One compose before the change and one after it: the 30 frames that follow must not add
        // more.
        EXPECT_EQ(world.render->backdrop().composes(), 2u);
        EXPECT_TRUE(world.render->backdrop().lastDrawnComposed());
        EXPECT_EQ(world.null->renderTargetsMade(), c.targetsMade);
    }
}

TEST(Backdrop, ThatKeepsChangingIsDrawnEveryFrameAndNeverComposed) {
    BackdropWorld world;
    // Pulled off the camera: the skyline now moves on screen as the camera runs.
    world.skyline->gameObject().SetParent(nullptr, true);
    // With the camera gaining 0.037 a frame and the skyline standing still, no two frames show the
    // same backdrop, so there is never a look worth keeping.
    world.Run(60);
    EXPECT_EQ(world.render->backdrop().composes(), 0u);
    EXPECT_FALSE(world.render->backdrop().lastDrawnComposed());
    EXPECT_EQ(world.null->quadsLastFrame(), 3) << "sky, skyline and runner, each drawn";
}

TEST(Backdrop, IsDrawnEveryFrameWhereTheBackEndCannotDrawIntoTextures) {
    LogCapture log;
    BackdropWorld world;
    // Switched off before the first frame, so nothing can have been composed while it was still
    // supported.
    world.null->SetRenderTargetsSupported(false);
    world.Run(60);
    EXPECT_EQ(world.render->backdrop().composes(), 0u);
    EXPECT_EQ(world.null->quadsLastFrame(), 3);
    int said = 0;
    for (const std::string& line : log.texts())
        said += line.find("backdrop is drawn every frame") != std::string::npos;
    // Once for 60 frames: the message must not be repeated on every frame.
    EXPECT_EQ(said, 1);
}

TEST(Backdrop, LayersAreTheDeclaringScenesOwnAndLetTheirTextureGo) {
    BackdropWorld world;
    world.Run(10);
    // Counted after the backdrop has been composed, so its texture is among these.
    const int live = world.null->liveTextures();
    world.render->SetBackdropLayers(std::nullopt);
    world.Run(1);
    EXPECT_EQ(world.null->liveTextures(), live - 1) << "the composed texture is let go";
    EXPECT_EQ(world.null->quadsLastFrame(), 3);
    world.engine.AddScene([](Scene& scene) { scene.CreateObject("Empty"); });
    // Declared again so that the load below has something to drop; the second scene declares no
    // layers of its own.
    world.render->SetBackdropLayers(kBackdropTop);
    world.engine.LoadSceneNow(1);
    EXPECT_FALSE(world.render->backdropLayers().has_value());
}

namespace {

// Every pixel of the output, read back through a PNG.
std::vector<uint8_t> Pixels(RenderBackend& backend, const TempResources& files, const char* name) {
    const std::string file = files.PathOf(name);
    if (!backend.SavePng(file)) return {};
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<uint8_t> out;
    for (int y = 0; y < s->h; ++y) {
        // A row may be padded, so it is found by the surface's pitch and not by its width times
        // four.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        // Counts bytes, not pixels; every fourth one is alpha and is left out.
        for (int x = 0; x < s->w * 4; ++x)
            if (x % 4 != 3) out.push_back(row[x]);
    }
    SDL_FreeSurface(s);
    return out;
}

} // namespace

TEST(Backdrop, CopiedLooksTheSameAsDrawnEveryFrame) {
    // 4:3, so the letterbox bars are part of the composed picture too.
    BackdropWorld world(RenderSystem::SoftwareBackend(400, 300));
    world.Run(5);
    ASSERT_TRUE(world.render->backdrop().lastDrawnComposed());
    const std::vector<uint8_t> composed = Pixels(world.render->backend(), world.files, "composed.png");
    world.render->SetBackdropLayers(std::nullopt);
    // Step and not Run, which would move the camera and the runner and make the two pictures
    // differ for that reason alone.
    world.engine.Step(1.0 / 60); // the same view, drawn every part
    const std::vector<uint8_t> drawn = Pixels(world.render->backend(), world.files, "drawn.png");
    ASSERT_EQ(composed.size(), 400u * 300u * 3u);
    ASSERT_EQ(drawn.size(), composed.size());
    size_t off = 0;
    // The bytes are promoted to int before the subtraction, so a negative difference is kept and
    // abs sees it. Up to 2 of 255 is let pass for rounding on the way through the texture.
    for (size_t i = 0; i < drawn.size(); ++i)
        off += std::abs(drawn[i] - composed[i]) > 2;
    EXPECT_EQ(off, 0u) << "channels that differ by more than 2";
    // And the picture is not empty: the bars are black, the sky's yellow shows through the skyline.
    EXPECT_EQ(composed[0] + composed[1] + composed[2], 0);
    // Row 150, column 200, three channels each: index 180600, the red of the centre pixel. The
    // background colour alone would give about 26 there (0.1 of 255), so more than 150 means that
    // a picture was drawn.
    const size_t middle = (150 * 400 + 200) * 3;
    EXPECT_GT(composed[middle], 150);
}
