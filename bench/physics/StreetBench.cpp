// SPDX-License-Identifier: GPL-3.0-or-later
#include "StreetScene.h"

#include <benchmark/benchmark.h>

namespace {

struct Street {
    engine::LogCapture quiet;
    engine::Engine engine;
    engine::PhysicsWorld& physics;
    street::Probes* probes = nullptr;

    explicit Street(bool withProbes, int copies = 1) : physics(engine.AddSystem<engine::PhysicsWorld>()) {
        street::ApplyCollisions(physics.startingCollisions());
        engine.AddScene([copies](engine::Scene& scene) { street::BuildStreets(scene, copies); });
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
    for (auto _ : state)
        s.engine.Step(1.0 / 60.0);
    state.counters["colliders"] = s.physics.colliderCount();
    state.counters["bodies"] = s.physics.bodyCount();
}
BENCHMARK(BM_StreetFixedStep)->Unit(benchmark::kMicrosecond);

// The same frame with the 50 queries of the units' probes added.
void BM_StreetFrameWith50Queries(benchmark::State& state) {
    Street s(true);
    for (auto _ : state)
        s.engine.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(s.probes->found);
}
BENCHMARK(BM_StreetFrameWith50Queries)->Unit(benchmark::kMicrosecond);

// The solver's share alone: the physics world's fixed step with nothing moved by the game.
void BM_StreetSolverOnly(benchmark::State& state) {
    Street s(false);
    for (auto _ : state)
        s.physics.OnFixedStep(1.0f / 60.0f);
}
BENCHMARK(BM_StreetSolverOnly)->Unit(benchmark::kMicrosecond);

// Units move themselves and then probe, in their own hooks: 50 such pairs with
// no step between them, in a street of 340 colliders (1) and of 1,360 (4 streets).
void BM_StreetMoveThenProbe(benchmark::State& state) {
    Street s(false, static_cast<int>(state.range(0)));
    const auto& units = s.probes->units;
    const uint32_t ground = (1u << street::kGround) | (1u << street::kRoof1) | (1u << street::kRoof2);
    const uint64_t synced = s.physics.collidersSynced();
    float step = 0.001f;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            engine::GameObject& unit = *units[static_cast<size_t>(i) % units.size()];
            unit.Translate({step, 0, 0});
            const glm::vec3 p = unit.position();
            benchmark::DoNotOptimize(s.physics.OverlapCircle({p.x, p.y - 0.55f}, 0.1f, ground));
        }
        step = -step;
    }
    state.counters["colliders"] = s.physics.colliderCount();
    state.counters["synced_per_probe"] =
        benchmark::Counter(static_cast<double>(s.physics.collidersSynced() - synced) /
                           (50.0 * static_cast<double>(state.iterations())));
}
BENCHMARK(BM_StreetMoveThenProbe)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
