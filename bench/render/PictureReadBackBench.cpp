// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRasterizer.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// A picture prepared and not yet drawn, past what may wait in memory: read back from the picture
// cache as it is first drawn (on the drawing thread), from the system's file cache as a rule.
// One of the game's pictures (the man running) at 256 x 256 pixels, and at a full 1280 x 720 screen.
void BM_PictureReadBackFromTheCache(benchmark::State& state) {
    engine::LogCapture quiet;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("laserline-bench-cache-" + std::to_string(::getpid()));
    auto sprite = engine::SpriteLibrary::LoadFile(
        std::string(LL_TEST_ASSET_DIR) + "/Resources/Sprites/Player/Man/Run1.svg", "Sprites/Player/Man/Run1");
    const glm::ivec2 size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    {
        engine::SpriteRasterizer maker(0);
        maker.SetCacheFolder(folder.string());
        maker.Make(*sprite->image(), size); // rasterised once, into the cache, outside the timing
    }
    engine::SpriteRasterizer reader(0);
    reader.SetCacheFolder(folder.string());
    size_t bytes = 0;
    for (auto _ : state) {
        engine::SpriteRasterizer::Pixels pixels = reader.Make(*sprite->image(), size);
        bytes = pixels.rgba.size();
        benchmark::DoNotOptimize(pixels.rgba.data());
    }
    state.counters["pixel_bytes"] = static_cast<double>(bytes);
    state.counters["decoded"] = static_cast<double>(reader.decoded());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PictureReadBackFromTheCache)->Args({256, 256})->Args({1280, 720})->Unit(benchmark::kMicrosecond);

} // namespace
