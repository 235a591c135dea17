// SPDX-License-Identifier: GPL-3.0-or-later
// Its own program: it replaces the global allocator to count allocations,
// which must not leak into the other tests.
#include "physics/StreetScene.h"

#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "support/CountingAllocator.h"

using testing_support::g_allocations;
using testing_support::g_counting;

namespace {

// A street scrolled under twenty hopping, turning units, with their probes:
// once every buffer has grown, a frame of physics steps and queries allocates nothing.
TEST(PhysicsSteadyPlay, AllocatesNothing) {
    engine::LogCapture quiet;
    engine::Engine e;
    auto& physics = e.AddSystem<engine::PhysicsWorld>();
    street::ApplyCollisions(physics.startingCollisions());
    e.AddScene(&street::Build);
    e.LoadSceneNow(0);
    e.StepFrames(300, 1.0 / 60.0); // every buffer grows to its size

    auto& probes = *e.scene().FindFirstOfType<street::Probes>();
    probes.found = 0;
    g_allocations = 0;
    g_counting = true;
    for (int frame = 0; frame < 180; ++frame) {
        physics.OnFixedStep(1.0f / 60.0f);
        // What the units' probes do, called here so the frame loop's own work is not counted.
        probes.RunProbes();
        for (engine::GameObject* unit : probes.units)
            unit->Translate({-0.01f, 0, 0});
        // A unit that moves itself and probes at once lists what it moved and syncs only that.
        for (engine::GameObject* unit : probes.units) {
            unit->Translate({0, 0.001f, 0});
            const glm::vec3 p = unit->position();
            if (physics.OverlapCircle({p.x, p.y - 0.55f}, 0.1f)) ++probes.found;
        }
        if (frame % 45 == 0) {
            for (engine::GameObject* unit : probes.units)
                unit->SetEulerAngles({0, unit->eulerAngles().y == 0 ? 180.0f : 0.0f, 0});
        }
    }
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);
    EXPECT_GT(probes.found, 0);
}

} // namespace
