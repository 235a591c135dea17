// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Component.h"

#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Keeps a follow camera's whole view inside a 2D polygon in world units (any
// simple polygon, either winding). The shape can be replaced at run time;
// the view then moves into the new one on the next frame. When the view is
// larger than the shape in one direction, it is centred on the shape in that
// direction.
class CameraConfiner final : public Component {
public:
    void SetBoundingShape(std::vector<glm::vec2> polygon);
    const std::vector<glm::vec2>& boundingShape() const { return _polygon; }
    bool hasShape() const { return _polygon.size() >= 3; }

    // The view centre nearest to `desired` whose view of the given half extents
    // lies inside the shape; `desired` itself without a shape.
    glm::vec2 Confine(glm::vec2 desired, glm::vec2 halfExtents);

    // True when the view of these half extents centred there lies inside the shape.
    bool ViewInside(glm::vec2 centre, glm::vec2 halfExtents) const;

private:
    bool FindAnchor(glm::vec2 desired, glm::vec2 halfExtents, glm::vec2& anchor) const;
    glm::vec2 Slide(glm::vec2 from, glm::vec2 to, glm::vec2 halfExtents) const;

    std::vector<glm::vec2> _polygon;
    glm::vec2 _min{0, 0};
    glm::vec2 _max{0, 0};
    // The last confined centre, a known good start for the next search.
    bool _haveLast = false;
    glm::vec2 _last{0, 0};
    glm::vec2 _lastHalfExtents{0, 0};
};

} // namespace engine
