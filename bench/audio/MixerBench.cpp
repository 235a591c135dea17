// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Loops of the kinds the game plays most (noisy ambience, tonal hums, layered
// and pitched one-shots), on a small bus tree with a VCA and a snapshot.
const char* kBenchBank = R"({
  "buses": [{"path": "bus:/SFX"}, {"path": "bus:/SFX/A", "parent": "bus:/SFX"}, {"path": "bus:/Amb"}],
  "vcas": [{"path": "vca:/Sound", "buses": ["bus:/SFX", "bus:/Amb"]}],
  "snapshots": [{"path": "snapshot:/Duck", "buses": {"bus:/Amb": {"volume": 0.5, "lowpass": 800}}}],
  "sounds": {
    "hiss": {"length": 1.0, "loop": true, "partials": [{"wave": "noise", "filter": {"type": "bandpass", "cutoff": 900}}]},
    "hum": {"length": 0.7, "loop": true, "partials": [{"wave": "saw", "freq": 110, "detune": 8}]},
    "tick": {"length": 0.5, "loop": true, "loopCrossfade": 0, "partials": [{"wave": "square", "freq": 700, "duration": 0.05}]}
  },
  "events": [
    {"path": "event:/Hiss", "bus": "bus:/Amb", "volume": 0.2, "layers": [{"sound": "hiss"}]},
    {"path": "event:/Hum", "bus": "bus:/SFX/A", "volume": 0.2, "pitchVariation": 2,
     "spatial": {"minDistance": 2, "maxDistance": 40}, "layers": [{"sound": "hum"}]},
    {"path": "event:/Layered", "bus": "bus:/SFX", "volume": 0.2, "pitchVariation": 1,
     "layers": [{"sound": "tick"}, {"sound": "hum", "pitch": 7}]}
  ]
})";

// Mixing 64 voices into 48 kHz stereo, one device buffer (512 frames) per iteration.
// The "core_share" counter is the fraction of one core the mixing takes in real time.
void BM_Mix64Voices(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::AudioSystemOptions options;
    options.output = engine::AudioOutputKind::Manual;
    options.sampleRate = 48000;
    engine::AudioSystem audio(options);
    audio.LoadBankText("Bench.json", kBenchBank);
    const char* paths[] = {"event:/Hiss", "event:/Hum", "event:/Layered"};
    std::vector<engine::EventInstance> voices;
    for (int i = 0; i < 64; ++i) {
        auto instance = audio.CreateInstance(paths[i % 3]);
        instance.Start();
        voices.push_back(instance);
    }
    audio.CreateInstance("snapshot:/Duck").Start();
    audio.GetVca("vca:/Sound").SetVolume(0.8f);
    constexpr size_t kFrames = 512;
    std::vector<float> buffer(kFrames * 2);
    audio.Render(buffer);
    for (auto _ : state) {
        audio.Render(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    const double audioSeconds = static_cast<double>(kFrames) / 48000.0;
    state.counters["core_share"] = benchmark::Counter(
        audioSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kFrames));
}
BENCHMARK(BM_Mix64Voices);

} // namespace
