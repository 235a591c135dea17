// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace engine {

// Blends a tinted or faded picture over 32-bit pixels exactly as SDL's own blitter does for
// such a copy, four pixels at a time. SDL blends an untinted picture with its MMX blender, but
// one with a colour or alpha modulation (the heads-up display's buttons at 60 to 85 %, tinted
// labels) with a plain C loop of two divisions a channel, about four times slower a pixel; a
// street frame spent a quarter of its drawing there. The arithmetic is SDL's, to the bit
// (division by 255, rounded down, at every step): a = alpha x alphaMod / 255,
// c = (colour x colourMod / 255) x a / 255 + (255 - a) x behind / 255, the alpha behind likewise
// where the pixels keep one. `MatchesSdl` checks this against the SDL in use, since another
// version may round otherwise. Fully see-through pixels are passed over: what shows is the same,
// and only the unused byte of an XRGB8888 pixel, which SDL clears, is left as it was.
class TintedBlend {
public:
    struct Tint {
        uint8_t r = 255, g = 255, b = 255, a = 255;
    };
    // Rows of `width` pixels, `srcPitch` and `dstPitch` bytes apart. The picture is ARGB8888; the
    // pixels under it are ARGB8888 (`dstAlpha`: their alpha is blended too) or XRGB8888.
    static void Blend(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height,
                      Tint tint, bool dstAlpha);
    // True when SDL's blit of a tinted, faded picture gives what Blend gives, over every alpha
    // and a spread of colours, tints and pixels under it, into both layouts.
    static bool MatchesSdl();
    // Whether Blend is faster than SDL's loop here (it has a vector form on this processor: SSE2,
    // and AVX2 where the processor has it).
    static bool Fast();
};

} // namespace engine
