// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Arena/ArenaWaypoints.h"

#include "Code/Units/NecroSkeleton/JumpPoint.h"
#include "Code/Units/NecroSkeleton/JumpRotatePoint.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonWaypoints.h"
#include "Code/Units/NecroSkeleton/RotatePoint.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/Arena/SkeletonTuning.h"
#include "Scene/SceneKit.h"

namespace {

using A = ArenaWaypoints;

// One trigger spanning x from `fromX` to `toX` (either order) and the band [bottom, top] above the floor.
template <class Point>
void Lay(NecroSkeletonWaypoints& set, const char* name, float fromX, float toX, float bottom, float top) {
    engine::GameObject& o = set.scene().CreateObject(name, &set.gameObject());
    const float left = fromX < toX ? fromX : toX;
    const float right = fromX < toX ? toX : fromX;
    o.SetPosition({(left + right) * 0.5f, ArenaTuning::kFloorY + (bottom + top) * 0.5f, 0});
    SceneKit::Trigger(o, {right - left, top - bottom}, {0, 0});
    auto& point = o.AddComponent<Point>();
    point.Clockwise = set.Clockwise;
    set.WayPoints.emplace_back(&point);
}

// One set, laid for a skeleton that climbs at the wall `climbWall` (the side it first runs
// to) and turns without climbing at `turnWall`; `inward` is +1 or -1, from the climbing wall
// into the arena.
void LaySet(NecroSkeletonWaypoints& set, float climbWall, float turnWall, float inward) {
    const float near = climbWall + inward * A::kWallGap;
    const float far = near + inward * A::kWidth;
    Lay<JumpRotatePoint>(set, "Turn and hop", near, far, 0, A::kFloorBandTop);
    // Just clear of the body as it turns where the trigger above met it, so the run that
    // follows the hop meets this at the hop's top.
    const float turnedCentre = far + inward * SkeletonTuning::kNecroWidth * 0.5f;
    const float jumpFrom = turnedCentre + inward * (SkeletonTuning::kNecroWidth * 0.5f + 0.05f);
    Lay<JumpPoint>(set, "Jump up", jumpFrom, jumpFrom + inward * A::kWidth, A::kUpperBandBottom,
                   A::kUpperBandTop);
    const float turnNear = turnWall - inward * A::kWallGap;
    Lay<RotatePoint>(set, "Turn", turnNear, turnNear - inward * A::kWidth, 0, A::kFloorBandTop);
}

} // namespace

ArenaWaypoints::Built ArenaWaypoints::Build(engine::Scene& scene) {
    engine::GameObject& cw = scene.CreateObject("ClockwiseWaypoints");
    auto& clockwise = cw.AddComponent<NecroSkeletonWaypoints>();
    clockwise.Clockwise = true;
    LaySet(clockwise, ArenaTuning::kLeftWallX, ArenaTuning::kRightWallX, +1.0f);
    engine::GameObject& ccw = scene.CreateObject("CounterClockwiseWaypoints");
    auto& counter = ccw.AddComponent<NecroSkeletonWaypoints>();
    counter.Clockwise = false;
    LaySet(counter, ArenaTuning::kRightWallX, ArenaTuning::kLeftWallX, -1.0f);
    return {clockwise, counter};
}
