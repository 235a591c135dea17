// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

// One rendered sound: mono samples at a sample rate. With no samples it is a
// silent stand-in of the same length (headless runs keep lengths only).
//
// The mixer reads the samples only through `heard()`, so a sound synthesised
// in the background can be handed to the mixer as a stand-in first: it mixes
// silence of its own length until `Publish` is called, then is heard from
// wherever its voice has got to. `frames` and `sampleRate` are set before the
// mixer sees it and never change after.
struct Pcm {
    std::vector<float> samples;
    size_t frames = 0;
    int sampleRate = 48000;

    Pcm() = default;
    Pcm(const Pcm&) = delete;
    Pcm& operator=(const Pcm&) = delete;

    // Once `samples` holds the whole sound; never touched again afterwards.
    void Publish() { _heard.store(samples.empty() ? nullptr : samples.data(), std::memory_order_release); }
    // The samples, or null while the sound is silent (a stand-in, or not synthesised yet).
    const float* heard() const { return _heard.load(std::memory_order_acquire); }
    bool silent() const { return heard() == nullptr; }

private:
    std::atomic<const float*> _heard{nullptr};
};

} // namespace engine
