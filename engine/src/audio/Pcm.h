// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// One rendered sound: mono samples at a sample rate. With no samples it is a
// silent stand-in of the same length (headless runs keep lengths only).
//
// Samples are kept as 16-bit steps of the sound's own peak (`step` is the level
// one step stands for), half the memory of 32-bit floats: the rounding lies at
// least 96 dB under the sound's loudest sample, below anything a listener hears
// over the sound itself.
//
// The mixer reads the samples only through `heard()`, so a sound synthesised
// in the background can be handed to the mixer as a stand-in first: it mixes
// silence of its own length until `Publish` is called, then is heard from
// wherever its voice has got to. `frames` and `sampleRate` are set before the
// mixer sees it and never change after; `samples` and `step` before `Publish`.
struct Pcm {
    // The largest step a sample takes either side of silence.
    static constexpr int kFullScale = 32767;

    std::vector<int16_t> samples;
    float step = 0;
    size_t frames = 0;
    int sampleRate = 48000;

    Pcm() = default;
    Pcm(const Pcm&) = delete;
    Pcm& operator=(const Pcm&) = delete;

    // Keeps levels (any range) as samples: the loudest at full scale, each rounded to the nearest step.
    void Store(const std::vector<float>& levels);
    // The level of sample i, as the mixer hears it.
    float Level(size_t i) const { return static_cast<float>(samples[i]) * step; }
    // Takes another's samples and publishes them; the other is left empty.
    void TakeSamples(Pcm& from) {
        samples = std::move(from.samples);
        step = from.step;
        from.samples.clear();
        Publish();
    }

    // Once `samples` holds the whole sound; never touched again afterwards.
    void Publish() { _heard.store(samples.empty() ? nullptr : samples.data(), std::memory_order_release); }
    // The samples, or null while the sound is silent (a stand-in, or not synthesised yet).
    const int16_t* heard() const { return _heard.load(std::memory_order_acquire); }
    bool silent() const { return heard() == nullptr; }
    // What the published samples take in memory; 0 while the sound is silent.
    size_t heldBytes() const { return silent() ? 0 : samples.capacity() * sizeof(int16_t); }

private:
    std::atomic<const int16_t*> _heard{nullptr};
};

} // namespace engine
