// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A circle around the offset. Under a non-uniform scale the radius follows
// the larger of the two scaled axes.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, const glm::vec2& offset = {0, 0});

    float radius() const { return _radius; }
    // Must be positive; anything else is refused with a warning.
    void SetRadius(float radius);

protected:
    bool BuildShape(const Frame2D& toBody, ShapeBuffer& out, std::string& problem) const override;

private:
    float _radius;
};

} // namespace engine
