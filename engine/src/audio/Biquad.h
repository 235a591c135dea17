// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// A second-order filter (the usual low-pass, high-pass and band-pass shapes),
// transposed direct form II.
struct Biquad {
    // The coefficients start as a pass-through, b0 at 1 and the rest 0, so a filter that was never
    // set returns its input unchanged.
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1 = 0, z2 = 0;

    void Set(FilterType type, float cutoff, float q, float sampleRate) {
        const float nyquist = sampleRate * 0.5f;
        // Held below nyquist, w stays under pi and its sine stays positive; at 48000 the cutoff
        // tops out at 22800.
        cutoff = std::clamp(cutoff, 10.0f, nyquist * 0.95f);
        q = std::max(q, 0.05f);
        const float w = 2.0f * std::numbers::pi_v<float> * cutoff / sampleRate;
        const float cw = std::cos(w);
        const float alpha = std::sin(w) / (2.0f * q);
        const float a0 = 1.0f + alpha;
        float nb0 = 1, nb1 = 0, nb2 = 0;
        switch (type) {
        case FilterType::Lowpass:
            nb0 = (1.0f - cw) * 0.5f;
            nb1 = 1.0f - cw;
            nb2 = nb0;
            break;
        case FilterType::Highpass:
            nb0 = (1.0f + cw) * 0.5f;
            nb1 = -(1.0f + cw);
            nb2 = nb0;
            break;
        case FilterType::Bandpass:
            nb0 = alpha;
            nb1 = 0;
            nb2 = -alpha;
            break;
        case FilterType::None:
            // Leaves z1 and z2 as they are, like the other shapes: what they hold still comes out
            // over the next two samples.
            b0 = 1;
            b1 = b2 = a1 = a2 = 0;
            return;
        }
        b0 = nb0 / a0;
        b1 = nb1 / a0;
        b2 = nb2 / a0;
        a1 = -2.0f * cw / a0;
        a2 = (1.0f - alpha) / a0;
    }

    float Process(float x) {
        const float y = b0 * x + z1;
        // Needs the old z2, so it must run before z2 is overwritten.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

} // namespace engine
