// SPDX-License-Identifier: GPL-3.0-or-later
// A picture that covers fully is copied without blending; fading it must still let the
// background through, and a picture with see-through pixels must still blend.
#include "render/SdlRenderBackend.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Drawn {
    int r, g, b;
};

// Over a blue fill, draws the picture (or with no pixels a red fill) faded by `alpha`.
Drawn DrawOverBlue(const std::vector<uint8_t>& rgba, float alpha) {
    auto backend = engine::SdlRenderBackend::Offscreen(16, 16);
    if (!backend) return {-1, -1, -1};
    backend->BeginFrame({0, 0, 1, 1});
    backend->FillRect({0, 0, 16, 16}, {0, 0, 1, 1});
    if (rgba.empty()) {
        backend->FillRect({0, 0, 16, 16}, {1, 0, 0, alpha});
    } else {
        const engine::BackendTexture texture = backend->CreateTexture(8, 8, rgba.data());
        const glm::vec2 corners[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
        backend->DrawQuad(texture, corners, {0, 0, 1, 1}, {1, 1, 1, alpha});
    }
    backend->EndFrame();
    testing_support::TempDir dir;
    const std::string file = dir.File("drawn.png");
    if (!backend->SavePng(file)) return {-2, -2, -2};
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return {-3, -3, -3};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* p = static_cast<const uint8_t*>(s->pixels) + 8 * s->pitch + 8 * 4;
    Drawn d{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return d;
}

std::vector<uint8_t> Red(uint8_t alpha) {
    std::vector<uint8_t> rgba(8 * 8 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 255;
        rgba[i + 3] = alpha;
    }
    return rgba;
}

TEST(OpaqueDraw, CoversFullyButStillFadesAndBlends) {
    struct Case {
        const char* what;
        uint8_t pictureAlpha;
        float fade;
        bool blueShows;
    };
    const Case cases[] = {{"an opaque picture covers", 255, 1.0f, false},
                          {"a faded opaque picture lets the background through", 255, 0.5f, true},
                          {"a see-through picture blends", 128, 1.0f, true},
                          // Fills of a full colour are plain fills too.
                          {"a solid fill covers", 0, 1.0f, false},
                          {"a see-through fill blends", 0, 0.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawn d = DrawOverBlue(c.pictureAlpha ? Red(c.pictureAlpha) : std::vector<uint8_t>{}, c.fade);
        ASSERT_GE(d.r, 0) << "no software renderer";
        EXPECT_GT(d.r, 100);
        if (c.blueShows) {
            EXPECT_GT(d.b, 60);
            EXPECT_LT(d.r, 200);
        } else {
            EXPECT_LT(d.b, 10);
            EXPECT_GT(d.r, 250);
        }
    }
}

} // namespace
