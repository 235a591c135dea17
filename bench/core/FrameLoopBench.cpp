// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Core.h"

#include <benchmark/benchmark.h>

namespace {

// Times one engine step over a scene of parent and child objects, each carrying a component that
// only adds up time, so the figure is mostly the engine's own cost per object. Building and
// loading the scene stay outside the timed loop.
class Spinner final : public engine::Component {
public:
    float angle = 0;

protected:
    void OnFrame() override { angle += time().deltaTime(); }
};

// The cost of one frame of a scene with many objects and components.
void BM_FrameWithComponents(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine e;
    const int count = static_cast<int>(state.range(0));
    e.AddScene([count](engine::Scene& s) {
        for (int i = 0; i < count; ++i) {
            auto& o = s.CreateObject("Piece");
            o.AddComponent<Spinner>();
            s.CreateObject("Child", &o).AddComponent<Spinner>();
        }
    });
    e.LoadSceneNow(0);
    for (auto _ : state)
        e.Step(1.0 / 60.0);
    // Each piece has a child with its own Spinner, hence the 2: with count = 500 an iteration
    // processes 1,000 components.
    state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(BM_FrameWithComponents)->Arg(500)->Arg(2000);

} // namespace
