// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Pcm.h"
#include "SoundRecipe.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Turns a sound recipe into samples: oscillators and noise with envelopes,
// sweeps and filters, repeats, echo, seamless loops, and music from note
// patterns. Randomness comes from generators of its own, seeded per sound and
// variant, so a sound always renders the same.
class Synthesizer {
public:
    static constexpr int kSampleRate = 48000;

    static float LengthSeconds(const SoundRecipe& recipe);
    static size_t FrameCount(const SoundRecipe& recipe, int sampleRate = kSampleRate);
    // With `withSamples` false only the length is set (a silent stand-in); else the levels of
    // RenderLevels are kept as the sound's 16-bit samples.
    static void Render(const SoundRecipe& recipe, uint64_t seed, int variant, bool withSamples, Pcm& out);
    // The sound's levels as 32-bit floats, FrameCount of them, before they are kept as samples.
    static std::vector<float> RenderLevels(const SoundRecipe& recipe, uint64_t seed, int variant);
};

} // namespace engine
