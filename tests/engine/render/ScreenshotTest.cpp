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

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace engine;

// A small scene rendered offscreen through the software renderer, then read
// back and checked where the camera says things are: position, mirroring,
// rotation, draw order, screen quads around the world and the letterbox bars.
// Colours are checked with a tolerance, away from edges, so a change of
// filtering or rasteriser does not break it.
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600; // 4:3, so the 16:9 design area leaves bars above and below

struct Rgb {
    int r, g, b;
};

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0}, kBlack{0, 0, 0},
    kMagenta{255, 0, 255}, kWhite{255, 255, 255};

class Backdrop final : public ScreenDrawSource {
public:
    glm::vec2 badgeAt{0, 0};
    void SubmitScreenItems(ScreenDrawList& list) override {
        ScreenQuad above; // submitted first, but its key puts it over the world
        above.position = badgeAt - glm::vec2(20, 20);
        above.size = {40, 40};
        above.sortKey = 5;
        list.Add(above);
        ScreenQuad behind;
        behind.size = {1920, 1080};
        behind.color = {1, 0, 1, 1};
        behind.sortKey = -1;
        list.Add(behind);
    }
};

class Picture {
public:
    explicit Picture(const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded) {
            _s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (_s) SDL_FreeSurface(_s);
    }
    bool ok() const { return _s != nullptr; }
    int width() const { return _s->w; }
    int height() const { return _s->h; }
    Rgb At(glm::vec2 p) const {
        int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
        const uint8_t* px = static_cast<const uint8_t*>(_s->pixels) + y * _s->pitch + x * 4;
        return {px[0], px[1], px[2]};
    }

private:
    SDL_Surface* _s = nullptr;
};

::testing::AssertionResult Near(Rgb actual, Rgb expected) {
    const int tolerance = 40;
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") where (" << expected.r
           << ", " << expected.g << ", " << expected.b << ") belongs";
}

class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() {
        // 100 x 100 pictures (one world unit) with the pivot in the middle; Split is green left, blue right.
        const std::string middle = "data-pivot=\"0.5 0.5\"";
        files.Write("Test/Red", ".svg", TempResources::Svg(100, 100, "#ff0000", "#ff0000", middle));
        files.Write("Test/Yellow", ".svg", TempResources::Svg(100, 100, "#ffff00", "#ffff00", middle));
        files.Write("Test/Split", ".svg", TempResources::Svg(200, 100, "#00ff00", "#0000ff", middle));
        engine.resources().SetAssetRoot(files.root());
        // The null back-end has the screenshot's size, so the camera's conversions match the picture.
        render =
            &engine.AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>(glm::ivec2(kWidth, kHeight)));
        engine.AddScene([this](Scene& scene) { Build(scene); });
        engine.LoadSceneNow(0);
        render->AddScreenSource(backdrop);
    }
    ~ScreenshotTest() override { render->RemoveScreenSource(backdrop); }

    GameObject& Sprite(Scene& scene, const char* name, const char* sprite, glm::vec3 at, int layer = 0,
                       GameObject* parent = nullptr) {
        GameObject& o = scene.CreateObject(name, parent);
        o.SetLocalPosition(at);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.LoadSprite(sprite);
        r.sortingLayer = layer;
        return o;
    }

    void Build(Scene& scene) {
        GameObject& cam = scene.CreateObject("Camera");
        cam.SetLocalPosition({1, 0.5f, -10});
        cam.AddComponent<Camera>().orthographicSize = 5;
        Sprite(scene, "Red", "Test/Red", {-4, 2.5f, 0});
        Sprite(scene, "Upright", "Test/Split", {0, 2.5f, 0});
        Sprite(scene, "Mirrored", "Test/Split", {0, -1.5f, 0}).SetLocalEulerAngles({0, 180, 0});
        GameObject& parent = scene.CreateObject("Turned parent");
        parent.SetLocalPosition({5, -1.5f, 0});
        parent.SetLocalEulerAngles({0, 180, 0});
        Sprite(scene, "Child", "Test/Split", {1.5f, 0, 0}, 0, &parent);
        Sprite(scene, "Quarter turn", "Test/Split", {4, 2.5f, 0}).SetLocalEulerAngles({0, 0, 90});
        // Yellow is on a higher sorting layer than red and overlaps its right half.
        Sprite(scene, "Top", "Test/Yellow", {-3.5f, -3, 0}, 1);
        Sprite(scene, "Bottom", "Test/Red", {-4, -3, 0}, 0);
    }

    glm::vec2 Screen(glm::vec2 world) const { return render->mainCamera()->WorldToScreenPoint({world, 0}); }

    TempResources files;
    Engine engine;
    RenderSystem* render = nullptr;
    Backdrop backdrop;
};

} // namespace

TEST_F(ScreenshotTest, RendersWhereTheCameraSaysWithMirroringOrderAndBars) {
    backdrop.badgeAt = render->mainCamera()->WorldToDesignPoint({-4, 2.5f, 0});
    engine.Step(1.0 / 60);
    const std::string file = files.PathOf("shot.png");
    ASSERT_TRUE(render->SaveScreenshot(file, kWidth, kHeight));
    Picture shot(file);
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), kWidth);
    ASSERT_EQ(shot.height(), kHeight);

    const Letterbox box = render->letterbox();
    const float top = box.viewportOrigin().y, bottom = top + box.viewportSize().y;
    ASSERT_GT(top, 10.0f);
    struct Probe {
        const char* what;
        glm::vec2 screen;
        Rgb colour;
    };
    const Probe probes[] = {
        {"bar above the design area", {400, top * 0.5f}, kBlack},
        {"bar below the design area", {400, (bottom + kHeight) * 0.5f}, kBlack},
        {"background canvas behind the world", Screen({-1.5f, -4.0f}), kMagenta},
        {"interface quad over the red square", Screen({-4, 2.5f}), kWhite},
        {"red square beside the quad", Screen({-4.35f, 2.85f}), kRed},
        {"upright split: green on the left", Screen({-0.5f, 2.5f}), kGreen},
        {"upright split: blue on the right", Screen({0.5f, 2.5f}), kBlue},
        {"mirrored split: blue on the left", Screen({-0.5f, -1.5f}), kBlue},
        {"mirrored split: green on the right", Screen({0.5f, -1.5f}), kGreen},
        {"child of a turned parent sits mirrored at x 3.5", Screen({3.0f, -1.5f}), kBlue},
        {"child of a turned parent, its other half", Screen({4.0f, -1.5f}), kGreen},
        {"nothing where the child would be unturned", Screen({6.5f, -1.5f}), kMagenta},
        {"quarter turn: green below", Screen({4, 2.0f}), kGreen},
        {"quarter turn: blue above", Screen({4, 3.0f}), kBlue},
        {"higher sorting layer on top", Screen({-3.75f, -3}), kYellow},
        {"lower layer shows where not covered", Screen({-4.35f, -3}), kRed},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        ASSERT_GE(p.screen.x, 0.0f);
        ASSERT_LT(p.screen.x, static_cast<float>(kWidth));
        EXPECT_TRUE(Near(shot.At(p.screen), p.colour));
    }
}

TEST_F(ScreenshotTest, SuspendedFramesAreDimmed) {
    render->SetSuspended(true);
    engine.Step(1.0 / 60);
    const std::string file = files.PathOf("suspended.png");
    ASSERT_TRUE(render->SaveScreenshot(file, kWidth, kHeight));
    Picture shot(file);
    ASSERT_TRUE(shot.ok());
    Rgb dimmed = shot.At(Screen({-4.35f, 2.85f}));
    EXPECT_LT(dimmed.r, 160); // red, under the dimming
    EXPECT_GT(dimmed.r, dimmed.g);
    // The pause sign in the middle is light.
    Rgb sign = shot.At(render->letterbox().DesignToScreen({960 - 48, 540}));
    EXPECT_GT(sign.r, 200);
    EXPECT_GT(sign.g, 200);
}

TEST_F(ScreenshotTest, BarsAtAnOddWindowSizeEndOnTheDesignAreasEdgesWhateverOverhangsThem) {
    // 1301 x 721: the design area is 1281.78 pixels wide from x 9.61, so its first and
    // last columns are 10 and 1290. A sprite far bigger than the view and the camera's
    // background must both stop there, leaving columns 9 and 1291 to the bars.
    GameObject& cover = engine.scene().CreateObject("Cover");
    cover.SetLocalScale({25, 25, 1});
    auto& r = cover.AddComponent<SpriteRenderer>();
    r.LoadSprite("Test/Red");
    r.sortingLayer = 9;
    render->RemoveScreenSource(backdrop);
    engine.Step(1.0 / 60);
    const std::string file = files.PathOf("odd.png");
    ASSERT_TRUE(render->SaveScreenshot(file, 1301, 721));
    render->AddScreenSource(backdrop);
    Picture shot(file);
    ASSERT_TRUE(shot.ok());
    struct Probe {
        float x;
        Rgb colour;
    };
    for (const Probe& p : {Probe{9, kBlack}, Probe{10, kRed}, Probe{1290, kRed}, Probe{1291, kBlack}}) {
        for (float y : {0.0f, 360.0f, 720.0f}) {
            SCOPED_TRACE("column " + std::to_string(static_cast<int>(p.x)) + ", row " +
                         std::to_string(static_cast<int>(y)));
            EXPECT_TRUE(Near(shot.At({p.x, y}), p.colour));
        }
    }
}
