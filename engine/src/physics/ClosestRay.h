// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

namespace engine {

// Collects the hits of a ray cast, clipping the ray at each so that only the
// nearest (and any tied with it) remain; the world picks among ties.
class ClosestRay final : public b2RayCastCallback {
public:
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point;
        b2Vec2 normal;
        float fraction;
    };

    ClosestRay() { hits.reserve(16); }
    void Begin(uint32_t layerMask) {
        _mask = layerMask;
        hits.clear();
    }
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override;

    std::vector<Hit> hits;

private:
    uint32_t _mask = 0;
};

} // namespace engine
