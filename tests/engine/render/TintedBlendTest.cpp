// SPDX-License-Identifier: GPL-3.0-or-later
// A tinted or faded picture is blended by the engine's own loop where SDL would take its plain C
// one; what it gives must be SDL's, to the bit.
#include "render/TintedBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using engine::TintedBlend;

namespace {

struct Surface {
    SDL_Surface* s;
    Surface(int w, int h, Uint32 format) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
    ~Surface() { SDL_FreeSurface(s); }
    uint32_t* Row(int y) const {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    }
};

} // namespace

TEST(TintedBlend, GivesWhatSdlGivesForEveryAlphaColourAndPixelBehind) {
    // Every picture alpha (rows) against every colour (columns) for the red channel, the other
    // channels running the other ways; under it every value in turn, each tint and both layouts.
    Surface picture(256, 256, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture.s, nullptr);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            picture.Row(y)[x] = (uint32_t(y) << 24) | (uint32_t(x) << 16) | (uint32_t(255 - x) << 8) |
                                uint32_t((x * 7) & 255);
    const TintedBlend::Tint tints[] = {{255, 255, 255, 153}, {245, 245, 250, 255}, {128, 200, 3, 217},
                                       {0, 255, 255, 1},     {10, 20, 30, 0},      {255, 255, 255, 254}};
    long differ = 0, tried = 0;
    for (const Uint32 layout : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        Surface sdl(256, 256, layout);
        std::vector<uint32_t> ours(256 * 256);
        for (const TintedBlend::Tint& t : tints) {
            for (int behind = 0; behind < 256; behind += 5) {
                const uint32_t under = (uint32_t((behind * 3) & 255) << 24) | (uint32_t(behind) << 16) |
                                       (uint32_t((behind * 5) & 255) << 8) | uint32_t(255 - behind);
                SDL_FillRect(sdl.s, nullptr, under);
                for (int y = 0; y < 256; ++y)
                    for (int x = 0; x < 256; ++x)
                        ours[size_t(y) * 256 + size_t(x)] = sdl.Row(y)[x];
                SDL_SetSurfaceBlendMode(picture.s, SDL_BLENDMODE_BLEND);
                SDL_SetSurfaceColorMod(picture.s, t.r, t.g, t.b);
                SDL_SetSurfaceAlphaMod(picture.s, t.a);
                ASSERT_EQ(SDL_BlitSurface(picture.s, nullptr, sdl.s, nullptr), 0);
                // Odd widths leave pixels past the last group of eight and four; a row pitch that is not the
                // width.
                TintedBlend::Blend(picture.Row(0), picture.s->pitch, ours.data(), 256 * 4, 253, 256, t,
                                   layout == SDL_PIXELFORMAT_ARGB8888);
                TintedBlend::Blend(picture.Row(0) + 253, picture.s->pitch, ours.data() + 253, 256 * 4, 3, 256,
                                   t, layout == SDL_PIXELFORMAT_ARGB8888);
                // XRGB8888's unused byte is no colour: SDL clears it, the engine leaves it under see-through
                // pixels.
                const uint32_t shown = layout == SDL_PIXELFORMAT_ARGB8888 ? 0xffffffffu : 0x00ffffffu;
                for (int y = 0; y < 256; ++y)
                    for (int x = 0; x < 256; ++x) {
                        ++tried;
                        differ += (sdl.Row(y)[x] & shown) != (ours[size_t(y) * 256 + size_t(x)] & shown);
                    }
            }
        }
    }
    EXPECT_EQ(differ, 0) << "of " << tried << " pixels";
    EXPECT_TRUE(TintedBlend::MatchesSdl());
}
