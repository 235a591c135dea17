// SPDX-License-Identifier: GPL-3.0-or-later
// Sound recipes rendered to samples.
#include "audio/Synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

using engine::Partial;
using engine::Pcm;
using engine::SoundRecipe;
using engine::Synthesizer;
using engine::Wave;

namespace {

// Renders small recipes with Synthesizer::Render and measures the samples: sign changes for pitch,
// the loudest level for scaling, and levels at chosen positions for envelopes and timing. Tone
// builds a recipe with a single partial, which the tests then adjust. There are 48,000 frames a
// second, so a sample index divided by that is a time. The constant wave is used where timing
// matters, because its level shows the envelope alone.
SoundRecipe Tone(Wave wave, float freq, float length) {
    SoundRecipe r;
    r.length = length;
    Partial p;
    p.wave = wave;
    p.freq = freq;
    r.partials.push_back(p);
    return r;
}

float Peak(const Pcm& pcm) {
    float p = 0;
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        p = std::max(p, std::fabs(pcm.Level(i)));
    return p;
}

// Sign changes per second: twice the frequency of a plain tone.
float Crossings(const Pcm& pcm, size_t from, size_t to) {
    int n = 0;
    // Starts one past the beginning because each sample is compared with the one before it. Zero
    // counts as positive.
    for (size_t i = from + 1; i < to; ++i)
        n += (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0);
    return static_cast<float>(n) * Synthesizer::kSampleRate / static_cast<float>(to - from);
}

TEST(Synthesis, TheSameRecipeAndSeedRenderTheSameSamples) {
    SoundRecipe r = Tone(Wave::Noise, 0, 0.2f);
    r.variants = 2;
    Pcm a, b, c;
    Synthesizer::Render(r, 42, 0, true, a);
    Synthesizer::Render(r, 42, 0, true, b);
    // Same seed but variant 1, which must give different noise.
    Synthesizer::Render(r, 42, 1, true, c);
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_NE(a.samples, c.samples);
}

TEST(Synthesis, WavesSoundAtTheirFrequency) {
    for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
        Pcm pcm;
        Synthesizer::Render(Tone(w, 220, 0.5f), 1, 0, true, pcm);
        // The window is 0.4 s long and leaves out 0.05 s at either end. One crossing more or less
        // moves the result by 2.5, so the tolerance allows about four.
        EXPECT_NEAR(Crossings(pcm, 2400, 21600), 440.0f, 12.0f) << static_cast<int>(w);
        EXPECT_LE(Peak(pcm), 1.2f);
    }
}

TEST(Synthesis, APitchSweepMovesTheFrequency) {
    SoundRecipe r = Tone(Wave::Sine, 200, 1.0f);
    r.partials[0].freqEnd = 800;
    Pcm pcm;
    Synthesizer::Render(r, 1, 0, true, pcm);
    const size_t n = pcm.frames;
    EXPECT_LT(Crossings(pcm, 0, n / 10), Crossings(pcm, n - n / 10, n));
}

TEST(Synthesis, LengthsAreKeptWithOrWithoutSamples) {
    SoundRecipe r = Tone(Wave::Sine, 440, 0.75f);
    Pcm silent, heard;
    Synthesizer::Render(r, 1, 0, false, silent);
    Synthesizer::Render(r, 1, 0, true, heard);
    EXPECT_EQ(silent.frames, 36000u);
    EXPECT_TRUE(silent.silent());
    EXPECT_EQ(heard.frames, 36000u);
    EXPECT_EQ(heard.samples.size(), 36000u);
}

TEST(Synthesis, AnEnvelopeShapesTheSound) {
    SoundRecipe r = Tone(Wave::Constant, 0, 1.0f);
    // Attack, decay, sustain level and release. Sample 2400 is 0.05 s into the 0.1 s attack, hence
    // 0.5; sample 6000 falls early in the decay, and 12000 near its end.
    r.partials[0].envelope = {0.1f, 0.2f, 0.5f, 0.2f};
    Pcm pcm;
    Synthesizer::Render(r, 1, 0, true, pcm);
    EXPECT_NEAR(pcm.Level(2400), 0.5f, 0.01f);  // half-way up the attack
    EXPECT_NEAR(pcm.Level(24000), 0.5f, 0.01f); // sustaining
    EXPECT_LT(pcm.Level(47000), 0.05f);         // released
    EXPECT_GT(pcm.samples[6000], pcm.samples[12000]);
}

TEST(Synthesis, PeakScalesTheLoudestSample) {
    SoundRecipe r = Tone(Wave::Saw, 110, 0.3f);
    r.peak = 0.6f;
    Pcm pcm;
    Synthesizer::Render(r, 1, 0, true, pcm);
    EXPECT_NEAR(Peak(pcm), 0.6f, 1e-5f);
}

TEST(Synthesis, ALowpassTakesTheEdgeOff) {
    SoundRecipe r = Tone(Wave::Noise, 0, 0.5f);
    Pcm open, muffled;
    Synthesizer::Render(r, 3, 0, true, open);
    r.filter.type = engine::FilterType::Lowpass;
    r.filter.cutoff = 300;
    Synthesizer::Render(r, 3, 0, true, muffled);
    EXPECT_LT(Crossings(muffled, 0, muffled.frames), Crossings(open, 0, open.frames) / 4);
}

TEST(Synthesis, ALoopHasNoSeam) {
    // 0.3 s of 101 Hz is not a whole number of cycles: without the crossfade the wrap would jump.
    SoundRecipe r = Tone(Wave::Sine, 101, 0.3f);
    // A flat envelope keeps both ends at full level, as a fade there would hide a jump.
    r.partials[0].envelope = {0, 0, 1, 0};
    r.loop = true;
    r.loopCrossfade = 0.05f;
    Pcm pcm;
    Synthesizer::Render(r, 1, 0, true, pcm);
    const float seam = std::fabs(pcm.Level(0) - pcm.Level(pcm.frames - 1));
    // The steepest change between neighbouring samples of this sine, about 0.013. The wrap may be
    // at most twice that.
    const float step = 2.0f * 3.14159f * 101.0f / Synthesizer::kSampleRate;
    EXPECT_LT(seam, 2.0f * step);
}

TEST(Synthesis, MusicPlacesNotesOnTheBeat) {
    SoundRecipe r;
    r.isMusic = true;
    r.music.tempo = 120;
    r.music.beats = 4;
    engine::MusicTrack track;
    Partial p;
    p.wave = Wave::Constant;
    p.envelope = {0, 0, 1, 0};
    track.instrument.push_back(p);
    track.gate = 1.0f;
    track.patternBeats = 2;
    // Starts at beat 1 and lasts half a beat. At tempo 120 a beat is 24,000 frames, so the note
    // fills 24,000 to 36,000 and comes again from 72,000 to 84,000.
    track.notes.push_back({1.0f, 0.5f, 440.0f, 1.0f});
    r.music.tracks.push_back(track);
    EXPECT_FLOAT_EQ(Synthesizer::LengthSeconds(r), 2.0f);
    Pcm pcm;
    Synthesizer::Render(r, 1, 0, true, pcm);
    ASSERT_EQ(pcm.frames, 96000u);
    // Beat 1 is at 0.5 s, held a quarter second; the two-beat pattern repeats at beat 3.
    EXPECT_EQ(pcm.Level(23000), 0.0f);
    EXPECT_FLOAT_EQ(pcm.Level(25000), 1.0f);
    EXPECT_EQ(pcm.Level(37000), 0.0f);
    EXPECT_FLOAT_EQ(pcm.Level(73000), 1.0f);
}

TEST(Synthesis, RepeatsPlayThePartialsAgainAtTheirInterval) {
    SoundRecipe r = Tone(Wave::Constant, 0, 1.0f);
    r.partials[0].duration = 0.1f;
    r.partials[0].envelope = {0, 0, 1, 0};
    r.repeat.count = 3;
    // Plays start at 0, 0.3 and 0.6 s and last 0.1 s each. The first loop probes the middle of
    // each play, the second the silence after it.
    r.repeat.interval = 0.3f;
    Pcm pcm;
    Synthesizer::Render(r, 1, 0, true, pcm);
    for (float t : {0.05f, 0.35f, 0.65f})
        EXPECT_FLOAT_EQ(pcm.Level(static_cast<size_t>(t * 48000)), 1.0f) << t;
    for (float t : {0.2f, 0.5f, 0.95f})
        EXPECT_EQ(pcm.Level(static_cast<size_t>(t * 48000)), 0.0f) << t;
}

} // namespace
