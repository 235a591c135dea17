#include "StreetScene.h"

#include <benchmark/benchmark.h>

namespace {

struct Street {
    engine::LogCapture quiet;
    engine::Engine engine;
    engine::PhysicsWorld& physics;
    street::Probes* probes = nullptr;

    explicit Street(bool withProbes) : physics(engine.AddSystem<engine::PhysicsWorld>()) {
        street::ApplyCollisions(physics.startingCollisions());
        engine.AddScene(&street::Build);
        engine.LoadSceneNow(0);
        probes = engine.scene().FindFirstOfType<street::Probes>();
        probes->SetEnabled(withProbes);
        engine.StepFrames(120, 1.0 / 60.0); // settle, and let every buffer reach its size
    }
};

// The physics step as the game pays for it: 300 transforms written by scrolling
// components, their colliders brought along, the solver, the write-back and the
// trigger hand-out. One frame of 1/60 s holds exactly one fixed step.
void BM_StreetFixedStep(benchmark::State& state) {
    Street s(false);
    for (auto _ : state) s.engine.Step(1.0 / 60.0);
    state.counters["colliders"] = s.physics.colliderCount();
    state.counters["bodies"] = s.physics.bodyCount();
}
BENCHMARK(BM_StreetFixedStep)->Unit(benchmark::kMicrosecond);

// The same frame with the 50 queries of the units' probes added.
void BM_StreetFrameWith50Queries(benchmark::State& state) {
    Street s(true);
    for (auto _ : state) s.engine.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(s.probes->found);
}
BENCHMARK(BM_StreetFrameWith50Queries)->Unit(benchmark::kMicrosecond);

// The solver's share alone: the physics world's fixed step with nothing moved by the game.
void BM_StreetSolverOnly(benchmark::State& state) {
    Street s(false);
    for (auto _ : state) s.physics.OnFixedStep(1.0f / 60.0f);
}
BENCHMARK(BM_StreetSolverOnly)->Unit(benchmark::kMicrosecond);

} // namespace
