// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Every sound of the game's banks turned into samples by the background
// workers, as a windowed start does after its first frame: the wall time until
// all are heard, and (process CPU) what they cost in all; sample_bytes is what
// their samples then hold in memory.
void BM_SynthesiseTheGamesBanks(benchmark::State& state) {
    engine::AudioSystemOptions options = engine::AudioSystemOptions::ForPlay(false, 1);
    options.output = engine::AudioOutputKind::Manual;
    size_t bytes = 0;
    for (auto _ : state) {
        engine::LogCapture quiet;
        engine::AudioSystem audio(options);
        audio.LoadBanks(std::string(LL_TEST_ASSET_DIR) + "/Sounds");
        audio.FinishSynthesis();
        benchmark::DoNotOptimize(audio.soundsToSynthesise());
        bytes = audio.sampleBytes();
    }
    state.counters["sample_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SynthesiseTheGamesBanks)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
