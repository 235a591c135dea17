// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/TintedBlend.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include <vector>

namespace engine {
namespace {

// x / 255 rounded down, for x up to 255 x 255.
constexpr uint32_t Div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

uint32_t BlendPixel(uint32_t s, uint32_t d, TintedBlend::Tint t, bool dstAlpha) {
    const uint32_t a = Div255((s >> 24) * t.a);
    const uint32_t keep = 255 - a;
    const uint32_t r = Div255(Div255(((s >> 16) & 255) * t.r) * a) + Div255(((d >> 16) & 255) * keep);
    const uint32_t g = Div255(Div255(((s >> 8) & 255) * t.g) * a) + Div255(((d >> 8) & 255) * keep);
    const uint32_t b = Div255(Div255((s & 255) * t.b) * a) + Div255((d & 255) * keep);
    const uint32_t alpha = dstAlpha ? a + Div255((d >> 24) * keep) : 0;
    return (alpha << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
inline short t16(uint8_t v) {
    return static_cast<short>(v);
}

inline __m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels as eight 16-bit lanes (B, G, R, A each).
inline __m128i BlendTwo(__m128i s, __m128i d, __m128i tint, __m128i alphaLane, __m128i keepMask) {
    const __m128i m = Div255(_mm_mullo_epi16(s, tint));
    // Each pixel's alpha in all four of its lanes.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(m, 0xFF), 0xFF);
    // The colours times alpha; the alpha lane times 255, which keeps it.
    const __m128i by =
        _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, _mm_set1_epi16(255)));
    const __m128i front = Div255(_mm_mullo_epi16(m, by));
    const __m128i behind = Div255(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a)));
    return _mm_and_si128(_mm_add_epi16(front, behind), keepMask);
}
#endif

} // namespace

#if defined(__SSE2__)
// Eight pixels at a time where the processor has AVX2: the same steps on twice the lanes.
__attribute__((target("avx2"))) inline __m256i Div255x8(__m256i x) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i BlendFour(__m256i s, __m256i d, __m256i tint,
                                                         __m256i alphaLane, __m256i keepMask) {
    const __m256i m = Div255x8(_mm256_mullo_epi16(s, tint));
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(m, 0xFF), 0xFF);
    const __m256i by = _mm256_or_si256(_mm256_andnot_si256(alphaLane, a),
                                       _mm256_and_si256(alphaLane, _mm256_set1_epi16(255)));
    const __m256i front = Div255x8(_mm256_mullo_epi16(m, by));
    const __m256i behind = Div255x8(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
    return _mm256_and_si256(_mm256_add_epi16(front, behind), keepMask);
}

// Returns the pixels of the row done.
__attribute__((target("avx2"))) int BlendRowAvx2(const uint32_t* s, uint32_t* d, int width,
                                                 TintedBlend::Tint t, bool dstAlpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tints =
        _mm256_set_epi16(t16(t.a), t16(t.r), t16(t.g), t16(t.b), t16(t.a), t16(t.r), t16(t.g), t16(t.b),
                         t16(t.a), t16(t.r), t16(t.g), t16(t.b), t16(t.a), t16(t.r), t16(t.g), t16(t.b));
    const __m256i alphaLane = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i keepMask =
        dstAlpha ? _mm256_set1_epi16(-1)
                 : _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        // Eight see-through pixels change nothing that shows.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(sp, alphas), zero)) == -1) continue;
        const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        const __m256i lo = BlendFour(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero), tints,
                                     alphaLane, keepMask);
        const __m256i hi = BlendFour(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero), tints,
                                     alphaLane, keepMask);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_packus_epi16(lo, hi));
    }
    return x;
}
#endif

void TintedBlend::Blend(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height,
                        Tint tint, bool dstAlpha) {
#if defined(__SSE2__)
    const bool avx2 = __builtin_cpu_supports("avx2");
#endif
    for (int y = 0; y < height; ++y) {
        const uint32_t* s = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(src) +
                                                              static_cast<ptrdiff_t>(y) * srcPitch);
        uint32_t* d = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) +
                                                  static_cast<ptrdiff_t>(y) * dstPitch);
        int x = 0;
#if defined(__SSE2__)
        if (avx2) x = BlendRowAvx2(s, d, width, tint, dstAlpha);
        const __m128i zero = _mm_setzero_si128();
        const __m128i tints = _mm_set_epi16(t16(tint.a), t16(tint.r), t16(tint.g), t16(tint.b), t16(tint.a),
                                            t16(tint.r), t16(tint.g), t16(tint.b));
        const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        const __m128i keepMask = dstAlpha ? _mm_set1_epi16(-1) : _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000u));
        for (; x + 4 <= width; x += 4) {
            const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, alphas), zero)) == 0xFFFF) continue;
            const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            const __m128i lo = BlendTwo(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), tints,
                                        alphaLane, keepMask);
            const __m128i hi = BlendTwo(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), tints,
                                        alphaLane, keepMask);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < width; ++x) {
            if ((s[x] >> 24) != 0) d[x] = BlendPixel(s[x], d[x], tint, dstAlpha);
        }
    }
}

bool TintedBlend::Fast() {
#if defined(__SSE2__)
    return true;
#else
    return false;
#endif
}

bool TintedBlend::MatchesSdl() {
    // Every alpha down the rows, a spread of colours along them; each tint over three pixels under it.
    constexpr int kWide = 64, kHigh = 256;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kWide, kHigh, 32, SDL_PIXELFORMAT_ARGB8888);
    bool same = picture != nullptr;
    const Tint tints[] = {{255, 255, 255, 217}, {245, 240, 250, 255}, {128, 200, 3, 153}};
    const uint32_t under[] = {0xff0000ffu, 0x80a0c0e0u, 0x00337755u};
    std::vector<uint32_t> ours(static_cast<size_t>(kWide) * kHigh);
    for (int y = 0; same && y < kHigh; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < kWide; ++x)
            row[x] = (static_cast<uint32_t>(y) << 24) | (static_cast<uint32_t>((x * 4 + y) & 255) << 16) |
                     (static_cast<uint32_t>(255 - x * 4) << 8) | static_cast<uint32_t>((x * 28 + y) & 255);
    }
    for (const Uint32 layout : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const Tint& t : tints) {
            for (const uint32_t behind : under) {
                if (!same) break;
                SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, kWide, kHigh, 32, layout);
                if (!pixels) {
                    same = false;
                    break;
                }
                SDL_FillRect(pixels, nullptr, behind);
                for (int y = 0; y < kHigh; ++y) {
                    const auto* row = reinterpret_cast<const uint32_t*>(
                        static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch);
                    for (int x = 0; x < kWide; ++x)
                        ours[static_cast<size_t>(y) * kWide + static_cast<size_t>(x)] = row[x];
                }
                const bool alpha = layout == SDL_PIXELFORMAT_ARGB8888;
                Blend(static_cast<const uint32_t*>(picture->pixels), picture->pitch, ours.data(), kWide * 4,
                      kWide, kHigh, t, alpha);
                SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
                SDL_SetSurfaceColorMod(picture, t.r, t.g, t.b);
                SDL_SetSurfaceAlphaMod(picture, t.a);
                same = SDL_BlitSurface(picture, nullptr, pixels, nullptr) == 0;
                for (int y = 0; same && y < kHigh; ++y) {
                    const auto* row = reinterpret_cast<const uint32_t*>(
                        static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch);
                    const uint32_t shown = alpha ? 0xffffffffu : 0x00ffffffu;
                    for (int x = 0; x < kWide && same; ++x)
                        same = (row[x] & shown) ==
                               (ours[static_cast<size_t>(y) * kWide + static_cast<size_t>(x)] & shown);
                }
                SDL_FreeSurface(pixels);
            }
        }
    }
    if (picture) SDL_FreeSurface(picture);
    return same;
}

} // namespace engine
