// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/ClosestRay.h"

#include "physics/QueryFilter.h"

#include <box2d/b2_fixture.h>

namespace engine {

float ClosestRay::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                float fraction) {
    const Collider* collider = reinterpret_cast<const Collider*>(
        fixture->GetUserData()
            .pointer); // NOLINT(performance-no-int-to-ptr): Box2D keeps the collider's address as an integer
    if (!collider || !QueryFilter::Accepts(*collider, _mask)) return -1.0f;
    hits.push_back({fixture, point, normal, fraction});
    return fraction;
}

} // namespace engine
