// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace audiotest {

// A path of this test process's own under the temporary folder (tests run side by side).
inline std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "/laserline-audio-" + std::to_string(::getpid()) + "-" + name;
}

// A bank of plain, constant-level sounds: whatever the mixer does to them can
// be read straight off the output samples.
inline const char* kCalibrationBank = R"({
  "bank": "Calibration",
  "buses": [
    {"path": "bus:/Group/A", "parent": "bus:/Group"},
    {"path": "bus:/Group"},
    {"path": "bus:/Group/B", "parent": "bus:/Group"},
    {"path": "bus:/Other"}
  ],
  "vcas": [
    {"path": "vca:/Group", "buses": ["bus:/Group"]},
    {"path": "vca:/A", "buses": ["bus:/Group/A"]}
  ],
  "snapshots": [
    {"path": "snapshot:/Duck", "buses": {"bus:/Group/A": {"volume": 0.25}}},
    {"path": "snapshot:/SlowDuck", "fadeIn": 0.5, "fadeOut": 0.5, "buses": {"bus:/Group/A": {"volume": 0.5}}}
  ],
  "sounds": {
    "level": {"length": 0.5, "partials": [{"wave": "constant", "envelope": {"attack": 0, "release": 0}}]},
    "levelLoop": {"length": 0.25, "loop": true, "loopCrossfade": 0,
                  "partials": [{"wave": "constant", "envelope": {"attack": 0, "release": 0}}]}
  },
  "events": [
    {"path": "event:/A/Loop", "bus": "bus:/Group/A", "volume": 0.4, "fadeOut": 0.5, "layers": [{"sound": "levelLoop"}]},
    {"path": "event:/B/Loop", "bus": "bus:/Group/B", "volume": 0.2, "layers": [{"sound": "levelLoop"}]},
    {"path": "event:/Other/Loop", "bus": "bus:/Other", "volume": 0.1, "layers": [{"sound": "levelLoop"}]},
    {"path": "event:/A/Shot", "bus": "bus:/Group/A", "volume": 0.4, "layers": [{"sound": "level"}]},
    {"path": "event:/Spatial", "spatial": {"minDistance": 1, "maxDistance": 11}, "layers": [{"sound": "levelLoop"}]},
    {"path": "event:/Param", "parameters": [{"name": "Level", "min": 0, "max": 4, "seekSpeed": 2}],
     "layers": [{"sound": "levelLoop", "when": {"parameter": "Level", "from": 1, "to": 4, "fade": 1}}]},
    {"path": "event:/ParamJump", "parameters": [{"name": "Level", "min": 0, "max": 4}],
     "layers": [{"sound": "levelLoop", "when": {"parameter": "Level", "from": 1, "to": 4, "fade": 1}}]}
  ],
  "clips": [
    {"path": "clip:/Level", "sound": "levelLoop", "volume": 0.5}
  ]
})";

// An audio system mixing by hand, with the calibration bank loaded.
class MixerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioSystemOptions options;
        options.output = engine::AudioOutputKind::Manual;
        options.rendering = engine::SampleRendering::OnFirstUse;
        audio = std::make_unique<engine::AudioSystem>(options);
        ASSERT_EQ(audio->LoadBankText("Calibration.json", kCalibrationBank), "");
    }

    // Mixes the given time (whole blocks) and returns the interleaved samples;
    // the main thread's bookkeeping runs after each block, as a frame would.
    std::vector<float> Mix(float seconds) {
        const size_t frames =
            static_cast<size_t>(std::lround(seconds * static_cast<float>(audio->sampleRate())));
        std::vector<float> out(frames * 2, 0.0f);
        constexpr size_t kBuffer = 256;
        for (size_t at = 0; at < frames; at += kBuffer) {
            const size_t n = std::min(kBuffer, frames - at);
            audio->Render(std::span<float>(out.data() + 2 * at, n * 2));
            audio->Update(0);
        }
        return out;
    }

    // The left and right level at the end of what was mixed.
    static float LastLeft(const std::vector<float>& s) { return s[s.size() - 2]; }
    static float LastRight(const std::vector<float>& s) { return s.back(); }
    static float Peak(const std::vector<float>& s) {
        float p = 0;
        for (float v : s)
            p = std::max(p, std::fabs(v));
        return p;
    }
    size_t Frames(float seconds) const {
        return static_cast<size_t>(std::lround(seconds * static_cast<float>(audio->sampleRate())));
    }

    std::unique_ptr<engine::AudioSystem> audio;
};

} // namespace audiotest
