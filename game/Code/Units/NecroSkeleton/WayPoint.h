// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class NecroSkeletonController;

// A trigger area that steers the summoned skeletons of its own set (`Clockwise`) as they
// pass; skeletons of the other set, dead ones and everything else go through untouched.
class WayPoint : public engine::Component {
public:
    bool Clockwise = false;

    virtual void WayPointAction(NecroSkeletonController& necroSkeletonController) = 0;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
