// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/SpriteRasterizer.h"
#include "TempResources.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "render/SdlRenderBackend.h"
#include "support/SdlAllocations.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

using namespace engine;

namespace {

class SpriteRasterizerTest : public ::testing::Test {
protected:
    SpriteRasterizerTest() { engine.resources().SetAssetRoot(files.root()); }
    std::shared_ptr<const SpriteImage> Picture(const std::string& path, const std::string& colour) {
        files.Write(path, ".svg", TempResources::Svg(40, 20, colour, colour));
        return SpriteLibrary::LoadFile(files.PathOf("Resources/" + path + ".svg"), path)->image();
    }
    std::string CacheFolder() const { return files.PathOf("cache"); }
    TempResources files;
    Engine engine;
};

} // namespace

TEST_F(SpriteRasterizerTest, AnEditedPictureIsNeverServedFromTheCache) {
    // Keyed on path and size alone, the second run would be handed the red picture.
    auto red = Picture("Pic", "#ff0000");
    SpriteRasterizer first(0);
    first.SetCacheFolder(CacheFolder());
    EXPECT_EQ(first.Make(*red, {40, 20}).rgba[0], 255);
    auto blue = Picture("Pic", "#0000ff");
    SpriteRasterizer second(0);
    second.SetCacheFolder(CacheFolder());
    SpriteRasterizer::Pixels made = second.Make(*blue, {40, 20});
    EXPECT_EQ(made.rgba[0], 0);
    EXPECT_EQ(made.rgba[2], 255);
    EXPECT_EQ(second.fromCache(), 0u);
    // The same content again comes from the cache.
    SpriteRasterizer third(0);
    third.SetCacheFolder(CacheFolder());
    EXPECT_EQ(third.Make(*blue, {40, 20}).rgba, made.rgba);
    EXPECT_EQ(third.fromCache(), 1u);
    EXPECT_EQ(third.decoded(), 0u);
}

// Damaged entries and folders that cannot be written: RasterCacheTest.cpp.

TEST_F(SpriteRasterizerTest, EveryPictureTheSceneCanDrawIsReadyBeforeItsFirstDraw) {
    // Pictures were rasterised inside the frame that first drew them, so a template
    // shown for the first time (a pooled piece, a unit's first swing) stalled that frame.
    for (const char* name : {"Shown", "Template"})
        files.Write(std::string("Pics/") + name, ".svg", TempResources::Svg(40, 20, "#ff0000", "#00ff00"));
    RenderSystem& render = engine.AddSystem<RenderSystem>(RenderSystem::SoftwareBackend(320, 180));
    GameObject* inactive = nullptr;
    int index = engine.AddScene([&](Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>();
        scene.CreateObject("Shown").AddComponent<SpriteRenderer>().LoadSprite("Pics/Shown");
        inactive = &scene.CreateObject("Template");
        inactive->AddComponent<SpriteRenderer>().LoadSprite("Pics/Template");
        inactive->SetActive(false);
    });
    engine.LoadSceneNow(index);
    // The scene's first frame may wait for what it shows; the template is made meanwhile.
    engine.StepFrames(3, 1.0 / 60);
    // Counted as decoded a moment before it is handed over: waited for until nothing is pending.
    for (int i = 0; i < 400 && render.rasterizer().pending() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const uint64_t waitsBefore = render.rasterizer().waits();
    EXPECT_EQ(render.rasterizer().decoded(), 2u);
    inactive->SetActive(true);
    engine.StepFrames(3, 1.0 / 60);
    EXPECT_EQ(render.lastDrawOrder().size(), 2u);
    EXPECT_EQ(render.rasterizer().waits(), waitsBefore);
    EXPECT_EQ(render.rasterizer().decoded(), 2u);
}

TEST_F(SpriteRasterizerTest, AHiddenScreensPicturesAreReadyBeforeItIsFirstShown) {
    // The interface's pictures were made at their drawn size only when first drawn: a
    // game-over window or a name form shown for the first time stalled its frame.
    for (const char* name : {"Shown", "Hidden"})
        files.Write(std::string("Pics/") + name, ".svg", TempResources::Svg(40, 20, "#ff0000", "#00ff00"));
    RenderSystem& render = engine.AddSystem<RenderSystem>(RenderSystem::SoftwareBackend(320, 180));
    engine.AddSystem<ui::UiSystem>(engine);
    GameObject* screen = nullptr;
    int index = engine.AddScene([&](Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>();
        const auto picture = [&](GameObject& parent, const char* name) -> GameObject& {
            GameObject& o = scene.CreateObject(name, &parent);
            // Drawn at a size of its own, not the picture's.
            o.AddComponent<ui::RectTransform>().Place({0, 0}, {100, 100}, {700, 350}, {0, 0});
            o.AddComponent<ui::Image>().sprite = Sprite::Load(scene.engine(), std::string("Pics/") + name);
            return o;
        };
        picture(canvas, "Shown");
        screen = &scene.CreateObject("Screen", &canvas);
        screen->AddComponent<ui::RectTransform>().Stretch();
        picture(*screen, "Hidden");
        screen->SetActive(false);
    });
    engine.LoadSceneNow(index);
    engine.StepFrames(3, 1.0 / 60);
    // Both at their drawn size: the shown one as it is drawn, the hidden one made ahead.
    for (int i = 0; i < 400 && render.rasterizer().pending() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GE(render.rasterizer().decoded(), 2u);
    const uint64_t waitsBefore = render.rasterizer().waits();
    const uint64_t madeBefore = render.rasterizer().decoded();
    screen->SetActive(true);
    engine.StepFrames(3, 1.0 / 60);
    EXPECT_EQ(render.rasterizer().waits(), waitsBefore)
        << "the hidden screen's picture was made on its frame";
    EXPECT_EQ(render.rasterizer().decoded(), madeBefore);
}

TEST_F(SpriteRasterizerTest, AnInterfacePictureIsNotKeptAtTheViewsSize) {
    // Every picture of the sprite library was made at the size the view draws it at, the
    // interface's too, which are drawn at their elements' sizes only: those pictures waited,
    // never taken, for the whole run (57 MB of the game's windows at 1280 x 720).
    files.Write("Pics/Hidden", ".svg", TempResources::Svg(40, 20, "#ff0000", "#00ff00"));
    RenderSystem& render = engine.AddSystem<RenderSystem>(RenderSystem::SoftwareBackend(320, 180));
    engine.AddSystem<ui::UiSystem>(engine);
    std::shared_ptr<const Sprite> sprite;
    int index = engine.AddScene([&](Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>();
        GameObject& screen = scene.CreateObject("Screen", &canvas);
        screen.AddComponent<ui::RectTransform>().Stretch();
        GameObject& o = scene.CreateObject("Window", &screen);
        o.AddComponent<ui::RectTransform>().Place({0, 0}, {100, 100}, {700, 350}, {0, 0});
        sprite = Sprite::Load(scene.engine(), "Pics/Hidden");
        o.AddComponent<ui::Image>().sprite = sprite;
        screen.SetActive(false);
    });
    engine.LoadSceneNow(index);
    engine.StepFrames(3, 1.0 / 60);
    for (int i = 0; i < 400 && render.rasterizer().pending() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The view (no camera: 10 units high over 180 pixels) draws the picture's 100 pixels a unit
    // at 0.18: 8 x 4. The element draws it at 700 x 350 design pixels: 117 x 59.
    EXPECT_FALSE(render.rasterizer().IsReady(*sprite->image(), {8, 4}));
    EXPECT_TRUE(render.rasterizer().IsReady(*sprite->image(), {117, 59}));
}

TEST_F(SpriteRasterizerTest, PicturesMadePastTheHeldBytesWaitInTheCacheAndComeBackWhole) {
    std::vector<std::shared_ptr<const SpriteImage>> pictures;
    for (const char* colour : {"#ff0000", "#00ff00", "#0000ff"})
        pictures.push_back(Picture(std::string("Pics/") + (colour + 1), colour));
    // 40 x 20 pixels are 3,200 bytes: room for one.
    struct Case {
        const char* what;
        bool cache;
        size_t held;
    };
    const Case cases[] = {{"with a cache, one waits in memory", true, 3200u},
                          {"without one, every picture waits in memory", false, 3 * 3200u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(CacheFolder());
        SpriteRasterizer maker(1);
        if (c.cache) maker.SetCacheFolder(CacheFolder());
        maker.SetMostHeldBytes(4000);
        for (const auto& p : pictures)
            maker.Request(p, {40, 20});
        for (int i = 0; i < 400 && maker.pending() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(maker.pending(), 0u);
        EXPECT_EQ(maker.heldBytes(), c.held);
        for (const auto& p : pictures)
            EXPECT_TRUE(maker.IsReady(*p, {40, 20}));
        for (size_t i = 0; i < pictures.size(); ++i) {
            std::unique_ptr<SpriteRasterizer::Pixels> taken = maker.Take(pictures[i], {40, 20}, false);
            ASSERT_TRUE(taken);
            EXPECT_EQ(taken->rgba, SpriteRasterizer(0).Make(*pictures[i], {40, 20}).rgba);
        }
        EXPECT_EQ(maker.heldBytes(), 0u);
        EXPECT_EQ(maker.decoded(), 3u) << "a picture was rasterised twice";
        EXPECT_EQ(maker.fromCache(), c.cache ? 2u : 0u);
    }
}

TEST_F(SpriteRasterizerTest, PicturesWaitingToBeDrawnHoldAMebibyteAtMostWhenTheCacheHoldsThem) {
    // Eight pictures of 512 x 512, a mebibyte each, prepared and not drawn yet: what a loaded
    // scene asks for, most of it drawn minutes later.
    std::vector<std::shared_ptr<const SpriteImage>> pictures;
    for (int i = 0; i < 8; ++i) {
        const std::string colour = "#" + std::to_string(10 + i) + "80ff", path = "Big/" + std::to_string(i);
        files.Write(path, ".svg", TempResources::Svg(64, 64, colour, colour));
        pictures.push_back(
            SpriteLibrary::LoadFile(files.PathOf("Resources/" + path + ".svg"), path)->image());
    }
    SpriteRasterizer maker(2);
    maker.SetCacheFolder(CacheFolder());
    for (const auto& p : pictures)
        maker.Request(p, {512, 512});
    for (int i = 0; i < 1000 && maker.pending() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(maker.pending(), 0u);
    // One of them at most waits in memory; the others wait in the cache.
    EXPECT_LE(maker.heldBytes(), size_t{1} << 20);
    // Each comes back whole, and none was rasterised twice.
    for (const auto& p : pictures) {
        std::unique_ptr<SpriteRasterizer::Pixels> taken = maker.Take(p, {512, 512}, true);
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->rgba, SpriteRasterizer(0).Make(*p, {512, 512}).rgba);
    }
    EXPECT_EQ(maker.decoded(), 8u);
    EXPECT_EQ(maker.heldBytes(), 0u);
}

TEST_F(SpriteRasterizerTest, ADiscardedPictureIsNotKept) {
    auto picture = Picture("Pic", "#ff0000");
    SpriteRasterizer maker(1);
    maker.Request(picture, {40, 20});
    maker.Request(picture, {20, 10});
    maker.Discard(*picture, {40, 20});
    for (int i = 0; i < 400 && maker.pending() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(maker.IsReady(*picture, {40, 20}));
    EXPECT_TRUE(maker.IsReady(*picture, {20, 10}));
    maker.Discard(*picture, {20, 10});
    EXPECT_FALSE(maker.IsReady(*picture, {20, 10}));
    EXPECT_EQ(maker.heldBytes(), 0u);
}

TEST_F(SpriteRasterizerTest, APictureTheSceneCanStillDrawIsNotLetGoWhileUnused) {
    // Textures unused for 600 frames were released even when their sprite was still
    // held, so a piece coming back from its pool was rasterised again in its frame.
    files.Write("Pics/Pooled", ".svg", TempResources::Svg(40, 20, "#ff0000", "#00ff00"));
    RenderSystem& render = engine.AddSystem<RenderSystem>(RenderSystem::SoftwareBackend(320, 180));
    GameObject* pooled = nullptr;
    int index = engine.AddScene([&](Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>();
        pooled = &scene.CreateObject("Pooled");
        pooled->AddComponent<SpriteRenderer>().LoadSprite("Pics/Pooled");
    });
    engine.LoadSceneNow(index);
    engine.StepFrames(3, 1.0 / 60);
    const uint64_t made = render.rasterizer().decoded() + render.rasterizer().waits();
    pooled->SetActive(false);
    engine.StepFrames(1300, 1.0 / 60);
    pooled->SetActive(true);
    engine.StepFrames(2, 1.0 / 60);
    EXPECT_EQ(render.rasterizer().decoded() + render.rasterizer().waits(), made);
}

TEST_F(SpriteRasterizerTest, APictureUnusedForAWhileIsLetGoWhenTheCacheGivesItBack) {
    // Every picture drawn once stayed for the rest of the run, the screens and levels left
    // behind included; one the picture cache holds comes back from it, rasterised no more.
    files.Write("Pics/Pooled", ".svg", TempResources::Svg(40, 20, "#ff0000", "#00ff00"));
    RenderSystem& render = engine.AddSystem<RenderSystem>(RenderSystem::SoftwareBackend(320, 180));
    render.rasterizer().SetCacheFolder(CacheFolder());
    GameObject* pooled = nullptr;
    int index = engine.AddScene([&](Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>();
        pooled = &scene.CreateObject("Pooled");
        pooled->AddComponent<SpriteRenderer>().LoadSprite("Pics/Pooled");
    });
    engine.LoadSceneNow(index);
    engine.StepFrames(3, 1.0 / 60);
    const uint64_t decoded = render.rasterizer().decoded();
    const uint64_t fromCache = render.rasterizer().fromCache();
    pooled->SetActive(false);
    engine.StepFrames(1300, 1.0 / 60);
    pooled->SetActive(true);
    engine.StepFrames(2, 1.0 / 60);
    EXPECT_EQ(render.lastDrawOrder().size(), 1u);
    EXPECT_EQ(render.rasterizer().decoded(), decoded);
    EXPECT_EQ(render.rasterizer().fromCache(), fromCache + 1) << "the picture was kept, or not read back";
}

namespace {

// A PNG's IHDR chunk is guarded by a CRC-32 over its type and data; the decoder checks it.
uint32_t Crc32(const unsigned char* bytes, size_t count) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The PNG as written, now saying it is `side` pixels a side: a header the decoder takes.
std::string Declaring(std::string png, uint32_t side) {
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + static_cast<size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
    };
    put(16, side);
    put(20, side);
    put(29, Crc32(reinterpret_cast<const unsigned char*>(png.data()) + 12, 17));
    return png;
}

} // namespace

TEST_F(SpriteRasterizerTest, APictureThatNowDeclaresMorePixelsThanTheBoundIsNotDecoded) {
    // The size was checked when the sprite loaded; the file read again to be drawn went to the
    // decoder unchecked, which asked for a surface of 100000 x 100000 pixels (40 GB).
    const std::string file = files.PathOf("Resources/Pics/Swapped.png");
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(small);
    ASSERT_EQ(IMG_SavePNG(small, file.c_str()), 0);
    SDL_FreeSurface(small);
    auto sprite = SpriteLibrary::LoadFile(file, "Pics/Swapped");
    ASSERT_TRUE(sprite);
    std::string png;
    {
        std::ifstream in(file, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << Declaring(png, 100000);

    struct Case {
        const char* what;
        std::function<std::string()> draw; // what it said went wrong
    };
    const Case cases[] = {
        {"rasterised ahead",
         [&] {
             return SpriteRasterizer(0).Make(*sprite->image(), {4, 4}).error;
         }},
        {"loaded by a back-end",
         [&] {
             LogCapture log;
             glm::ivec2 made{0, 0};
             auto backend = SdlRenderBackend::Offscreen(32, 32);
             return backend->LoadImage(file, false, 4, 4, made) == 0 && log.WarningCount() == 1
                        ? log.lines().back().text
                        : std::string();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::SdlAllocations sdl;
        const std::string said = c.draw();
        EXPECT_LT(sdl.largest(), size_t{1} << 20);
        EXPECT_NE(said.find(file), std::string::npos) << said;
        EXPECT_NE(said.find("100000 x 100000 pixels, more than 8192 a side"), std::string::npos) << said;
    }
}

// Where the platform starts no threads (a browser's page), nothing made the pictures asked for
// ahead: they waited queued until a draw made them on the spot, inside its frame.
TEST_F(SpriteRasterizerTest, WithoutWorkersQueuedPicturesAreMadeBetweenFrames) {
    SpriteRasterizer rasterizer(0);
    auto a = Picture("A", "#ff0000");
    auto b = Picture("B", "#00ff00");
    rasterizer.Request(a, {40, 20});
    rasterizer.Request(b, {40, 20});
    EXPECT_EQ(rasterizer.pending(), 2u);
    // A budget of nothing still makes one a turn, so the queue always moves.
    EXPECT_EQ(rasterizer.MakeQueued(0.0), 1u);
    EXPECT_TRUE(rasterizer.IsReady(*a, {40, 20}));
    EXPECT_FALSE(rasterizer.IsReady(*b, {40, 20}));
    EXPECT_EQ(rasterizer.MakeQueued(10.0), 1u);
    EXPECT_EQ(rasterizer.pending(), 0u);
    auto taken = rasterizer.Take(b, {40, 20}, false);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->rgba[1], 255);
    EXPECT_EQ(rasterizer.waits(), 0u);
}

// Made ahead without a cache to keep them in, pictures past the bound waited in memory without
// end: in a browser's page, every picture of the library at three times a desktop's pixels.
TEST_F(SpriteRasterizerTest, WithoutWorkersOrCachePicturesAreMadeAheadOnlyUpToTheBound) {
    SpriteRasterizer rasterizer(0);
    rasterizer.SetMostHeldBytes(40 * 20 * 4);
    auto a = Picture("A", "#ff0000");
    auto b = Picture("B", "#00ff00");
    rasterizer.Request(a, {40, 20});
    rasterizer.Request(b, {40, 20});
    EXPECT_EQ(rasterizer.MakeQueued(10.0), 1u);
    EXPECT_EQ(rasterizer.heldBytes(), 40u * 20u * 4u);
    EXPECT_EQ(rasterizer.MakeQueued(10.0), 0u);
    EXPECT_EQ(rasterizer.pending(), 1u);
    // Taken, the first makes room for the next.
    EXPECT_TRUE(rasterizer.Take(a, {40, 20}, false));
    EXPECT_EQ(rasterizer.MakeQueued(10.0), 1u);
    // With workers the queue is theirs: nothing is made on the calling thread.
    SpriteRasterizer threaded(1);
    EXPECT_EQ(threaded.MakeQueued(10.0), 0u);
}
