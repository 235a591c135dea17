// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/WayPoint.h"

#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "engine/physics/Collider.h"

void WayPoint::OnTriggerEnter(engine::Collider& other) {
    auto* skeleton = other.gameObject().GetComponentInParent<NecroSkeletonController>();
    if (!skeleton || skeleton->Clockwise != Clockwise) return;
    // Its death state is entered once, so nothing may switch it out of it.
    if (skeleton->dead) return;
    WayPointAction(*skeleton);
}
