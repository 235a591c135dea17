// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempResources.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "render/ScaledCopyClip.h"
#include "render/SdlRenderBackend.h"
#include "support/SdlAllocations.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace engine;
using testing_support::SdlAllocations;

// SDL's software renderer scales a copy that reaches past its surface into a temporary
// surface of the whole destination first: a picture drawn far larger than the screen across
// its edge asked for gigabytes (49.6 GB under the sanitizers), for the few pixels that show.
namespace {

constexpr int kWidth = 320, kHeight = 180;
constexpr size_t kLittle = size_t{1} << 20; // a screen of 320 x 180 is 225 KiB

// What the back-end drew, read back through a PNG as a player would see it.
class Drawn {
public:
    Drawn(SdlRenderBackend& backend, const std::string& file) {
        if (!backend.SavePng(file)) return;
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            _s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Drawn() {
        if (_s) SDL_FreeSurface(_s);
    }
    Drawn(const Drawn&) = delete;
    Drawn& operator=(const Drawn&) = delete;
    bool ok() const { return _s != nullptr; }
    glm::ivec3 At(int x, int y) const {
        const uint8_t* p = static_cast<const uint8_t*>(_s->pixels) + y * _s->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* _s = nullptr;
};

// A picture whose red counts its texel columns and green its rows, so a drawn pixel tells
// which texel it came from.
std::vector<uint8_t> Gradient(int side) {
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * static_cast<size_t>(side) * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            uint8_t* p =
                &rgba[(static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / (side - 1));
            p[1] = static_cast<uint8_t>(y * 255 / (side - 1));
            p[2] = 128;
            p[3] = 255;
        }
    return rgba;
}

} // namespace

TEST(ScaledDraw, APictureFarLargerThanTheScreenScalesOnlyThePartThatShows) {
    TempResources files;
    struct Case {
        const char* what;
        glm::vec2 origin; // of the drawn picture, on the screen
        glm::vec4 uv;
        glm::vec4 clip; // zero size: none
    };
    // 256 texels drawn 40 pixels each: 10240 pixels a side, 400 MB as a whole.
    constexpr int kSide = 256;
    constexpr float kDrawn = 10240;
    const Case cases[] = {
        {"its bottom-right corner on the screen", {200 - kDrawn, 100 - kDrawn}, {0, 0, 1, 1}, {}},
        {"its top-left corner on the screen", {100, 50}, {0, 0, 1, 1}, {}},
        {"across the whole screen", {-5000, -5000}, {0, 0, 1, 1}, {}},
        {"mirrored", {200 - kDrawn, 100 - kDrawn}, {1, 0, 0, 1}, {}},
        {"upside down", {100, 50}, {0, 1, 1, 0}, {}},
        {"mirrored and upside down", {-5000, -5000}, {1, 1, 0, 0}, {}},
        {"within a clip", {-5000, -5000}, {0, 0, 1, 1}, {40, 20, 100, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SdlAllocations sdl;
        auto backend = SdlRenderBackend::Offscreen(kWidth, kHeight);
        ASSERT_TRUE(backend);
        const std::vector<uint8_t> pixels = Gradient(kSide);
        const BackendTexture texture = backend->CreateTexture(kSide, kSide, pixels.data());
        ASSERT_NE(texture, 0u);
        backend->BeginFrame({0, 0, 0, 1});
        if (c.clip.z > 0) backend->SetClip(c.clip);
        const glm::vec2 o = c.origin;
        const glm::vec2 corners[4] = {o, o + glm::vec2(kDrawn, 0), o + glm::vec2(kDrawn),
                                      o + glm::vec2(0, kDrawn)};
        sdl.Reset();
        backend->DrawQuad(texture, corners, c.uv, {1, 1, 1, 1});
        backend->EndFrame();
        EXPECT_LT(sdl.largest(), kLittle);

        Drawn drawn(*backend, files.PathOf("drawn.png"));
        ASSERT_TRUE(drawn.ok());
        const glm::vec4 shown = c.clip.z > 0 ? c.clip : glm::vec4(0, 0, kWidth, kHeight);
        int checked = 0;
        for (int y = 1; y < kHeight; y += 7)
            for (int x = 1; x < kWidth; x += 7) {
                const glm::vec2 at(static_cast<float>(x), static_cast<float>(y));
                const bool inClip = at.x >= shown.x && at.x < shown.x + shown.z && at.y >= shown.y &&
                                    at.y < shown.y + shown.w;
                const bool onPicture =
                    at.x >= o.x && at.x < o.x + kDrawn && at.y >= o.y && at.y < o.y + kDrawn;
                const glm::ivec3 got = drawn.At(x, y);
                if (!inClip || !onPicture) {
                    EXPECT_EQ(got, glm::ivec3(0, 0, 0)) << x << ", " << y;
                    continue;
                }
                // The texel under the pixel's centre, blended with its neighbour by how far off it is.
                glm::vec2 texel = (at + 0.5f - o) / (kDrawn / kSide) - 0.5f;
                texel = glm::clamp(texel, glm::vec2(0), glm::vec2(kSide - 1));
                if (c.uv.x > c.uv.z) texel.x = kSide - 1 - texel.x;
                if (c.uv.y > c.uv.w) texel.y = kSide - 1 - texel.y;
                const glm::vec2 expected = texel * 255.0f / static_cast<float>(kSide - 1);
                EXPECT_NEAR(got.x, expected.x, 3) << x << ", " << y;
                EXPECT_NEAR(got.y, expected.y, 3) << x << ", " << y;
                ++checked;
            }
        EXPECT_GT(checked, 50);
        backend->DestroyTexture(texture);
    }
}

TEST(ScaledDraw, APictureOfAFewTexelsBlownUpPastTheScreenFillsWhatShows) {
    // One texel wider than a screen: what shows of it is that texel's colour.
    SdlAllocations sdl;
    auto backend = SdlRenderBackend::Offscreen(kWidth, kHeight);
    ASSERT_TRUE(backend);
    const uint8_t orange[4 * 4] = {255, 128, 0, 255, 255, 128, 0, 255, 255, 128, 0, 255, 255, 128, 0, 255};
    const BackendTexture texture = backend->CreateTexture(2, 2, orange);
    backend->BeginFrame({0, 0, 0, 1});
    const glm::vec2 corners[4] = {{-1e6f, -1e6f}, {1e6f, -1e6f}, {1e6f, 1e6f}, {-1e6f, 1e6f}};
    sdl.Reset();
    backend->DrawQuad(texture, corners, {0, 0, 1, 1}, {1, 1, 1, 1});
    backend->EndFrame();
    EXPECT_LT(sdl.largest(), kLittle);
    TempResources files;
    Drawn drawn(*backend, files.PathOf("drawn.png"));
    ASSERT_TRUE(drawn.ok());
    for (glm::ivec2 p :
         {glm::ivec2(0, 0), glm::ivec2(kWidth / 2, kHeight / 2), glm::ivec2(kWidth - 1, kHeight - 1)})
        EXPECT_EQ(drawn.At(p.x, p.y), glm::ivec3(255, 128, 0)) << p.x << ", " << p.y;
}

TEST(ScaledDraw, AClippedCopyKeepsWholeTexelsWhereTheyFell) {
    struct Case {
        const char* what;
        glm::ivec4 src;
        glm::vec4 dst;
        glm::bvec2 flipped;
        glm::ivec4 keptSrc;
        glm::vec4 keptDst;
    };
    const glm::vec4 bounds(0, 0, 100, 50);
    const Case cases[] = {
        {"inside: as it was",
         {0, 0, 10, 10},
         {10, 10, 20, 20},
         {false, false},
         {0, 0, 10, 10},
         {10, 10, 20, 20}},
        // Texels of 10 pixels from -95: the first that shows is the 9th (-5 to 5).
        {"past the left", {0, 0, 20, 1}, {-95, 0, 200, 10}, {false, false}, {9, 0, 11, 1}, {-5, 0, 110, 10}},
        {"past the left, mirrored",
         {0, 0, 20, 1},
         {-95, 0, 200, 10},
         {true, false},
         {0, 0, 11, 1},
         {-5, 0, 110, 10}},
        {"past both ends, from a part of the picture",
         {4, 0, 40, 1},
         {-101, 0, 400, 10},
         {false, false},
         {14, 0, 11, 1},
         {-1, 0, 110, 10}},
        {"past the bottom", {0, 0, 1, 8}, {0, 30, 10, 80}, {false, false}, {0, 0, 1, 2}, {0, 30, 10, 20}},
        // Three pixels a texel, not whole: the kept edges go to the nearest pixel.
        {"texels of a fraction of pixels",
         {0, 0, 30, 1},
         {-50, 0, 100, 1},
         {false, false},
         {15, 0, 15, 1},
         {0, 0, 50, 1}},
        {"texels wider than the most a copy may reach past",
         {0, 0, 2, 2},
         {-1000, -1000, 2000, 2000},
         {false, false},
         {1, 1, 1, 1},
         {0, 0, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        glm::ivec4 src = c.src;
        glm::vec4 dst = c.dst;
        ASSERT_TRUE(ScaledCopyClip::Apply(src, dst, c.flipped, bounds));
        EXPECT_EQ(src, c.keptSrc);
        EXPECT_EQ(dst, c.keptDst);
    }
    glm::ivec4 src{0, 0, 10, 10};
    glm::vec4 dst{200, 0, 50, 50};
    EXPECT_FALSE(ScaledCopyClip::Apply(src, dst, {false, false}, bounds));
}

TEST(ScaledDraw, AHugeSvgAcrossTheScreenIsDrawnWithoutAHugeSurface) {
    // 100000 pixels wide is kept to 8192 and its world size (1000 units): on a 320 x 180 screen it
    // is drawn 18000 x 1800 pixels, from a picture rasterised 4096 wide.
    TempResources files;
    files.Write("Huge/Wide", ".svg",
                "<svg width=\"100000\" height=\"10000\"><rect width=\"100000\" height=\"10000\" "
                "fill=\"#ff0000\"/></svg>");
    SdlAllocations sdl;
    {
        Engine engine;
        engine.resources().SetAssetRoot(files.root());
        RenderSystem& render = engine.AddSystem<RenderSystem>(RenderSystem::SoftwareBackend(kWidth, kHeight));
        engine.AddScene([](Scene& scene) {
            scene.CreateObject("Camera").AddComponent<Camera>();
            scene.CreateObject("Wide").AddComponent<SpriteRenderer>().LoadSprite("Huge/Wide");
        });
        LogCapture log;
        engine.LoadSceneNow(0);
        // Its pictures made first, until three frames in a row found none still being made.
        for (int calm = 0, i = 0; calm < 3 && i < 400; ++i) {
            engine.StepFrames(1, 1.0 / 60);
            calm = render.rasterizer().pending() == 0 ? calm + 1 : 0;
            if (calm == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(render.lastDrawOrder().size(), 1u);
        sdl.Reset();
        engine.StepFrames(3, 1.0 / 60);
        EXPECT_LT(sdl.largest(), kLittle);
        EXPECT_EQ(log.WarningCount(), 1); // that it is bounded, and no more
    }
}
