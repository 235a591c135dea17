// SPDX-License-Identifier: GPL-3.0-or-later
// What a texture costs on the software renderer, and the layout it is made in.
#include "render/SdlRenderBackend.h"
#include "support/SdlAllocations.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kSide = 256;
constexpr size_t kPixelBytes = size_t{kSide} * kSide * 4;

std::vector<uint8_t> Picture(uint8_t alpha) {
    std::vector<uint8_t> rgba(kPixelBytes);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<uint8_t>(i / 4 % kSide);
        rgba[i + 1] = 40;
        rgba[i + 2] = 200;
        rgba[i + 3] = alpha;
    }
    return rgba;
}

} // namespace

TEST(TextureMemory, ASoftwareTextureHoldsOneCopyOfItsPixels) {
    // The picture's source surface was kept beside the texture SDL had copied it into, for the
    // mirrored copy made on demand: every picture in memory twice.
    auto backend = engine::SdlRenderBackend::Offscreen(64, 64);
    ASSERT_TRUE(backend);
    const std::vector<uint8_t> rgba = Picture(255);
    testing_support::SdlAllocations sdl;
    const engine::BackendTexture texture = backend->CreateTexture(kSide, kSide, rgba.data());
    ASSERT_NE(texture, 0u);
    EXPECT_GE(sdl.liveBytes(), kPixelBytes);
    EXPECT_LT(sdl.liveBytes(), kPixelBytes + kPixelBytes / 4) << "more than one copy of the pixels is held";

    // Drawn mirrored, the mirrored copy is made from the texture's own pixels; new pixels drop it.
    backend->BeginFrame({0, 0, 0, 1});
    const glm::vec2 corners[4] = {{64, 0}, {0, 0}, {0, 64}, {64, 64}};
    backend->DrawQuad(texture, corners, {0, 0, 1, 1}, {1, 1, 1, 1});
    backend->EndFrame();
    EXPECT_GE(sdl.liveBytes(), 2 * kPixelBytes);
    backend->UpdateTexture(texture, kSide, kSide, rgba.data());
    EXPECT_LT(sdl.liveBytes(), kPixelBytes + kPixelBytes / 4);
    backend->DestroyTexture(texture);
    EXPECT_LT(sdl.liveBytes(), kPixelBytes / 4);
}

TEST(TextureMemory, TexturesAreMadeInTheOutputsLayoutAndDrawTheSame) {
    // Textures were made in RGBA byte order whatever the output was, so on a window of
    // XRGB8888 every blended pixel went through SDL's plain per-pixel C blitter.
    struct Case {
        const char* what;
        Uint32 output;
        Uint32 texture;
    };
    const Case cases[] = {
        {"a desktop window (XRGB8888)", SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888},
        {"ARGB8888", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888},
        {"XBGR8888", SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888},
        {"RGBA8888", SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_RGBA8888},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto backend = engine::SdlRenderBackend::Offscreen(16, 16, c.output);
        ASSERT_TRUE(backend);
        EXPECT_EQ(backend->textureFormat(), c.texture);
        // Half-transparent orange over blue, and an opaque corner of green: the same colours
        // whatever the layouts.
        std::vector<uint8_t> rgba(8 * 8 * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            const bool corner = i == 0;
            rgba[i] = corner ? 0 : 255;
            rgba[i + 1] = corner ? 255 : 128;
            rgba[i + 2] = 0;
            rgba[i + 3] = corner ? 255 : 128;
        }
        backend->BeginFrame({0, 0, 1, 1});
        backend->FillRect({0, 0, 16, 16}, {0, 0, 1, 1});
        const engine::BackendTexture texture = backend->CreateTexture(8, 8, rgba.data());
        const glm::vec2 corners[4] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
        backend->DrawQuad(texture, corners, {0, 0, 1, 1}, {1, 1, 1, 1});
        backend->EndFrame();
        std::vector<uint8_t> read(16 * 16 * 4);
        ASSERT_TRUE(backend->ReadPixels(read.data()));
        const auto at = [&](int x, int y) { return &read[static_cast<size_t>(y * 16 + x) * 4]; };
        EXPECT_EQ(at(0, 0)[0], 0);
        EXPECT_EQ(at(0, 0)[1], 255);
        EXPECT_EQ(at(0, 0)[2], 0);
        EXPECT_NEAR(at(4, 4)[0], 128, 2);
        EXPECT_NEAR(at(4, 4)[1], 64, 2);
        EXPECT_NEAR(at(4, 4)[2], 127, 2);
        EXPECT_EQ(at(12, 12)[2], 255);
        EXPECT_EQ(at(12, 12)[0], 0);
    }
}
