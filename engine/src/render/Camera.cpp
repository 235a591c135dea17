// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Keeps an orthographic camera registered with the render system while it is enabled, and converts
// points between the world, the letterbox's design space and the screen. The screen conversions
// pass through design space, so they share its centre and extents. World y grows upwards and
// design y downwards, which is why y is subtracted where x is added.
Camera::~Camera() {
    if (_system) _system->Unregister(*this);
}

void Camera::OnEnable() {
    if (!_system) _system = engine().GetSystem<RenderSystem>();
    if (_system) _system->Register(*this);
}

void Camera::OnDisable() {
    if (_system) _system->Unregister(*this);
}

Letterbox Camera::letterbox() const {
    if (_system) return _system->letterbox();
    // Before the first OnEnable no system is kept, so the engine is asked each time.
    if (RenderSystem* system = engine().GetSystem<RenderSystem>()) return system->letterbox();
    return Letterbox({Letterbox::kDesignWidth, Letterbox::kDesignHeight},
                     {Letterbox::kDesignWidth, Letterbox::kDesignHeight});
}

glm::vec2 Camera::viewHalfExtents() const {
    glm::vec2 design = letterbox().designSize();
    // A size of zero or less would make WorldToDesignPoint divide by zero.
    float size = orthographicSize > 0 ? orthographicSize : 1e-3f;
    return {size * design.x / design.y, size};
}

glm::vec2 Camera::viewCentre() const {
    glm::vec3 p = gameObject().position();
    return {p.x, p.y};
}

glm::vec2 Camera::WorldToDesignPoint(const glm::vec3& world) const {
    glm::vec2 design = letterbox().designSize();
    glm::vec2 half = viewHalfExtents();
    // Divided by the full view, so the view spans -0.5 to 0.5: with half extents (8, 4), a point 4
    // right of the centre gives 0.25, three quarters of the design width.
    glm::vec2 rel = (glm::vec2(world.x, world.y) - viewCentre()) / (2.0f * half);
    return {(0.5f + rel.x) * design.x, (0.5f - rel.y) * design.y};
}

glm::vec3 Camera::DesignToWorldPoint(const glm::vec2& designPoint, float worldZ) const {
    glm::vec2 design = letterbox().designSize();
    glm::vec2 half = viewHalfExtents();
    glm::vec2 rel(designPoint.x / design.x - 0.5f, 0.5f - designPoint.y / design.y);
    glm::vec2 w = viewCentre() + rel * 2.0f * half;
    return {w.x, w.y, worldZ};
}

glm::vec2 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return letterbox().DesignToScreen(WorldToDesignPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec2& screen, float worldZ) const {
    return DesignToWorldPoint(letterbox().ScreenToDesign(screen), worldZ);
}

} // namespace engine
