// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Where the mixed sound goes.
enum class AudioOutputKind : uint8_t {
    // The platform's sound device, mixed on its own thread. Falls back to Null
    // (with one warning) when there is no device.
    Device,
    // No device: the main thread runs the mixer once per frame for the frame's
    // time and drops the result, so instances live and end as they would when heard.
    Null,
    // Nothing mixes until the owner calls AudioSystem::Render (tests, offline rendering).
    Manual,
};

// When the banks' sound recipes are turned into samples.
enum class SampleRendering : uint8_t {
    // All of them while the banks load, spread over the cores (nothing is synthesised later).
    AtLoad,
    // On worker threads that start once the first frame has been drawn (windowed play): a sound
    // started before its samples are made plays as silence of its own length, keeping its place in
    // time, and is synthesised before the sounds nobody has asked for yet.
    InBackground,
    // Each sound the first time an instance of it is started.
    OnFirstUse,
    // Never: only the lengths are computed, voices mix silence (headless runs).
    Never,
};

struct AudioSystemOptions {
    // What the game runs with: the device and background synthesis in a window; headless, the null
    // output and no synthesis at all.
    static AudioSystemOptions ForPlay(bool headless, uint64_t seed) {
        AudioSystemOptions options;
        options.output = headless ? AudioOutputKind::Null : AudioOutputKind::Device;
        options.rendering = headless ? SampleRendering::Never : SampleRendering::InBackground;
        options.seed = seed;
        options.limitMaster = true;
        return options;
    }

    AudioOutputKind output = AudioOutputKind::Manual;
    SampleRendering rendering = SampleRendering::OnFirstUse;
    // Seeds the audio's own generator (variation between instances); never the game's.
    uint64_t seed = 1;
    // Of the device or the null output; the device may choose another.
    int sampleRate = 48000;
    // The master output bends loud peaks smoothly under full scale instead of cutting them.
    bool limitMaster = false;
    // One log line for every request made of the audio engine and every instance that ends.
    bool trace = false;
    // When set: the sound of the run is really synthesised, mixed on the frame clock (no
    // device) and written to this WAV file as it goes.
    std::string recordPath;
};

} // namespace engine
