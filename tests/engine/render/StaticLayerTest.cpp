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

#include <functional>
#include <memory>
#include <vector>

using namespace engine;

// Over a composed backdrop, what stays put (a menu's panels and labels, the world standing still
// behind them) is composed once into the static layer and copied; what changes is drawn over the
// copy. Counted on the null back-end, and compared pixel for pixel with drawing every part on
// the software one.
namespace {

// A screen of controls over the world: half see-through, tinted panels, one label of its own pixels.
class Controls final : public ScreenDrawSource {
public:
    struct Control {
        glm::vec2 at;
        glm::vec2 size;
        glm::vec4 color;
        bool shown = true;
    };
    std::vector<Control> controls = {
        {{1100, 300}, {600, 140}, {0.2f, 0.5f, 1.0f, 0.8f}},  // Start
        {{1100, 500}, {600, 140}, {1.0f, 0.9f, 0.9f, 0.85f}}, // Shop
        {{1100, 700}, {600, 140}, {0.9f, 0.3f, 0.3f, 1.0f}},  // Exit
        {{200, 60}, {1500, 200}, {1, 1, 1, 1}},               // the logo
    };
    TextureId panel = kNoTexture;
    TextureId label = kNoTexture;
    void SubmitScreenItems(ScreenDrawList& list) override {
        for (const Control& c : controls) {
            if (!c.shown) continue;
            ScreenQuad q;
            q.texture = panel;
            q.position = c.at;
            q.size = c.size;
            q.color = c.color;
            list.Add(q);
            ScreenQuad text;
            text.texture = label;
            text.position = c.at + glm::vec2(100, 40);
            text.size = {16, 16};
            list.Add(text);
        }
    }
};

class Sky final : public ScreenDrawSource {
public:
    TextureId texture = kNoTexture;
    void SubmitScreenItems(ScreenDrawList& list) override {
        ScreenQuad q;
        q.texture = texture;
        q.size = {1920, 1080};
        q.sortKey = -1;
        list.Add(q);
    }
};

std::vector<uint8_t> Pixels(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> p(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < p.size(); i += 4) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
        // A soft edge on every other texel, so the panels blend.
        p[i + 3] = (i / 4) % 2 ? a : static_cast<uint8_t>(a / 2);
    }
    return p;
}

struct Menu {
    TempResources files;
    Engine engine;
    NullRenderBackend* null = nullptr;
    RenderSystem* render = nullptr;
    Sky sky;
    Controls controls;
    SpriteRenderer* runner = nullptr;
    // The runner runs on the spot (its picture stays put) unless told to move.
    bool runnerMoves = false;

    explicit Menu(std::unique_ptr<RenderBackend> backend = nullptr) {
        const std::string middle = "data-pivot=\"0.5 0.5\"";
        files.Write("Test/Skyline", ".svg", TempResources::Svg(400, 100, "#3040a0", "#a03040", middle));
        files.Write("Test/Runner", ".svg", TempResources::Svg(100, 100, "#00ff00", "#ff8000", middle));
        engine.resources().SetAssetRoot(files.root());
        if (!backend) {
            auto owned = std::make_unique<NullRenderBackend>(glm::ivec2(1280, 720));
            null = owned.get();
            backend = std::move(owned);
        }
        render = &engine.AddSystem<RenderSystem>(std::move(backend));
        engine.AddScene([this](Scene& scene) { Build(scene); });
        engine.LoadSceneNow(0);
        const std::vector<uint8_t> sky8 = Pixels(8, 8, 250, 200, 40, 255);
        sky.texture = render->textures().CreateTexture(8, 8, sky8.data());
        const std::vector<uint8_t> panel8 = Pixels(8, 8, 255, 255, 255, 200);
        controls.panel = render->textures().CreateTexture(8, 8, panel8.data());
        const std::vector<uint8_t> label16 = Pixels(16, 16, 20, 20, 20, 255);
        controls.label = render->textures().CreateTexture(16, 16, label16.data());
        render->AddScreenSource(sky);
        render->AddScreenSource(controls);
    }
    ~Menu() {
        render->RemoveScreenSource(controls);
        render->RemoveScreenSource(sky);
    }

    void Build(Scene& scene) {
        GameObject& camera = scene.CreateObject("Camera");
        camera.SetLocalPosition({0, 0, -10});
        Camera& cam = camera.AddComponent<Camera>();
        cam.orthographicSize = 5;
        cam.backgroundColor = {0.1f, 0.1f, 0.3f, 1};
        GameObject& line = scene.CreateObject("Skyline", &camera);
        line.SetLocalPosition({0, -2, 20});
        auto& skyline = line.AddComponent<SpriteRenderer>();
        skyline.LoadSprite("Test/Skyline");
        skyline.sortingLayer = -90;
        skyline.color = {1, 1, 1, 0.6f};
        // Left of the controls, as the menu's runner is.
        GameObject& man = scene.CreateObject("Runner");
        man.SetLocalPosition({-6, -2, 0});
        runner = &man.AddComponent<SpriteRenderer>();
        runner->LoadSprite("Test/Runner");
        scene.engine().GetSystem<RenderSystem>()->SetBackdropLayers(-50);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (runnerMoves) {
                GameObject& man = runner->gameObject();
                man.SetLocalPosition(man.localPosition() + glm::vec3(0.05f, 0, 0));
            }
            engine.Step(1.0 / 60);
        }
    }
};

} // namespace

TEST(StaticLayer, AScreenThatStaysPutIsOneCopyAFrame) {
    Menu menu;
    menu.Run(120);
    const StaticLayerComposer& layer = menu.render->staticLayer();
    EXPECT_EQ(layer.composes(), 1u);
    EXPECT_TRUE(layer.lastDrawnComposed());
    EXPECT_EQ(layer.lastComposedDraws(), 9u) << "the runner, four panels, four labels";
    EXPECT_EQ(menu.null->quadsLastFrame(), 1) << "the layer's copy and nothing else";
    const int filled = menu.null->filledFrames();
    menu.Run(10);
    EXPECT_EQ(menu.null->filledFrames(), filled) << "a copied frame is not filled first";
}

TEST(StaticLayer, IsComposedAgainWhenSomethingOnItChangesAndNotOtherwise) {
    struct Case {
        const char* what;
        std::function<void(Menu&)> change;
        // On the frame the change shows: the draws over the new layer's copy (what changed and what
        // lies over it), or -1 where no layer is copied (the backdrop under it changed too).
        int drawnOverTheCopy;
        // Compositions in all: the first, one without what changed, and one with it once it held still.
        uint64_t composes;
    };
    const Case cases[] = {
        {"a control is pressed (its tint changes)",
         [](Menu& m) {
             m.controls.controls[1].color = {0.7f, 0.6f, 0.6f, 0.85f};
         },
         2, 3},
        {"a control is hidden", [](Menu& m) { m.controls.controls[2].shown = false; }, 0, 2},
        {"a label's pixels are replaced",
         [](Menu& m) {
             const std::vector<uint8_t> other = Pixels(16, 16, 200, 20, 20, 255);
             m.render->textures().UpdateTexture(m.controls.label, other.data());
         },
         4, 3},
        {"the runner takes a step",
         [](Menu& m) {
             m.runner->gameObject().SetLocalPosition({-5.9f, -2, 0});
         },
         1, 3},
        {"the backdrop changes",
         [](Menu& m) {
             m.render->mainCamera()->backgroundColor = {0.3f, 0, 0, 1};
         },
         -1, 2},
        {"the output is resized",
         [](Menu& m) {
             m.null->SetOutputSize({1000, 800});
         },
         -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu menu;
        menu.Run(60);
        const StaticLayerComposer& layer = menu.render->staticLayer();
        ASSERT_EQ(layer.composes(), 1u);
        menu.Run(60);
        ASSERT_EQ(layer.composes(), 1u) << "not again while nothing changes";
        c.change(menu);
        menu.Run(1);
        if (c.drawnOverTheCopy < 0) {
            EXPECT_FALSE(layer.lastDrawnComposed()) << "the stale layer is not copied";
            EXPECT_GT(menu.null->quadsLastFrame(), 9) << "the backdrop and every draw over it";
        } else {
            EXPECT_TRUE(layer.lastDrawnComposed());
            EXPECT_EQ(layer.composes(), 2u) << "composed again at once without what changed";
            EXPECT_EQ(menu.null->quadsLastFrame(), 1 + c.drawnOverTheCopy);
        }
        menu.Run(30);
        EXPECT_EQ(layer.composes(), c.composes);
        EXPECT_TRUE(layer.lastDrawnComposed());
        EXPECT_EQ(menu.null->quadsLastFrame(), 1) << "all of it copied again";
    }
}

TEST(StaticLayer, KeepsOutWhatLiesOverSomethingThatMoves) {
    Menu menu;
    // The Start panel over the runner's path: the runner moves under it every frame.
    menu.controls.controls[0].at = {0, 680};
    menu.runnerMoves = true;
    menu.Run(60);
    const StaticLayerComposer& layer = menu.render->staticLayer();
    EXPECT_TRUE(layer.lastDrawnComposed());
    EXPECT_EQ(layer.composes(), 1u) << "composed once, though the runner never stands still";
    EXPECT_EQ(layer.lastComposedDraws(), 6u) << "the other three panels and their labels";
    EXPECT_EQ(menu.null->quadsLastFrame(), 4) << "the copy, the runner, the Start panel and its label";
}

TEST(StaticLayer, ThatKeepsChangingIsNeverComposedEveryFrame) {
    Menu menu;
    menu.Run(60);
    const StaticLayerComposer& layer = menu.render->staticLayer();
    // The logo pulses: a new tint every third frame, for ten seconds.
    for (int i = 0; i < 600; ++i) {
        if (i % 3 == 0) menu.controls.controls[3].color.w = i % 2 ? 0.9f : 0.8f;
        menu.Run(1);
    }
    EXPECT_LE(layer.composes(), 4u) << "a layer gone stale at once makes the next one wait longer";
    EXPECT_TRUE(layer.lastDrawnComposed()) << "the layer holds what stays put";
    EXPECT_EQ(layer.lastComposedDraws(), 7u) << "the runner, three panels and their labels";
}

namespace {

// Every pixel of the output, read back through a PNG.
std::vector<uint8_t> Shot(RenderBackend& backend, const TempResources& files, const char* name) {
    const std::string file = files.PathOf(name);
    if (!backend.SavePng(file)) return {};
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<uint8_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w * 4; ++x)
            if (x % 4 != 3) out.push_back(row[x]);
    }
    SDL_FreeSurface(s);
    return out;
}

} // namespace

TEST(StaticLayer, CopiedLooksTheSameAsDrawnPixelForPixel) {
    // 4:3, so the bars are in the copy too; the Start panel lies over the runner's path.
    Menu menu(RenderSystem::SoftwareBackend(400, 300));
    menu.controls.controls[0].at = {0, 680};
    menu.runnerMoves = true;
    menu.Run(30);
    menu.runnerMoves = false;
    menu.Run(1);
    ASSERT_TRUE(menu.render->staticLayer().lastDrawnComposed());
    ASSERT_GT(menu.render->staticLayer().lastComposedDraws(), 0u);
    const std::vector<uint8_t> copied = Shot(menu.render->backend(), menu.files, "copied.png");
    // The same frame with nothing composed: every part drawn.
    menu.render->SetBackdropLayers(std::nullopt);
    menu.Run(1);
    ASSERT_FALSE(menu.render->staticLayer().lastDrawnComposed());
    const std::vector<uint8_t> drawn = Shot(menu.render->backend(), menu.files, "drawn.png");
    ASSERT_EQ(copied.size(), 400u * 300u * 3u);
    ASSERT_EQ(drawn.size(), copied.size());
    size_t differ = 0;
    for (size_t i = 0; i < drawn.size(); ++i)
        differ += drawn[i] != copied[i];
    EXPECT_EQ(differ, 0u) << "channels that differ";
}
