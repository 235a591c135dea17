// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A rectangle of the given size, centred on the offset.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const glm::vec2& size = {1, 1}, const glm::vec2& offset = {0, 0});

    const glm::vec2& size() const { return _size; }
    // Both sides must be positive; anything else is refused with a warning.
    void SetSize(const glm::vec2& size);

protected:
    bool BuildShape(const Frame2D& toBody, ShapeBuffer& out, std::string& problem) const override;

private:
    glm::vec2 _size;
};

} // namespace engine
