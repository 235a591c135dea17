// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Component.h"
#include "engine/render/Letterbox.h"

#include <glm/glm.hpp>

namespace engine {

class RenderSystem;

// An orthographic camera looking along +z from its object's position. It
// shows orthographicSize world units above and below its centre, and as much
// to the sides as the design resolution's aspect allows (the window is
// letterboxed to it, so every window shows the same part of the world).
//
// Screen points are window pixels (origin top left, y down); design points
// are pixels of the 1920 x 1080 design area. Both use the letterbox mapping
// that pointer input uses.
class Camera final : public Component {
public:
    ~Camera() override;

    float orthographicSize = 5.0f;
    // Fills the design area behind everything.
    glm::vec4 backgroundColor{0.08f, 0.08f, 0.12f, 1.0f};

    glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point under a screen point, on the plane z = worldZ.
    glm::vec3 ScreenToWorldPoint(const glm::vec2& screen, float worldZ = 0) const;
    glm::vec2 WorldToDesignPoint(const glm::vec3& world) const;
    glm::vec3 DesignToWorldPoint(const glm::vec2& design, float worldZ = 0) const;

    // Half the width and height of the view in world units.
    glm::vec2 viewHalfExtents() const;
    // Where the view is centred (the object's x and y).
    glm::vec2 viewCentre() const;
    // The letterbox in force (the render system's window; the design size itself without one).
    Letterbox letterbox() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    RenderSystem* _system = nullptr;
};

} // namespace engine
