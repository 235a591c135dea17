// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Canvas.h"

#include "OrthographicProjection.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine::ui {

void Canvas::OnCreate() {
    _system = engine().GetSystem<UiSystem>();
}

void Canvas::OnEnable() {
    if (_system) _system->Register(*this);
}

void Canvas::OnDisable() {
    if (_system) _system->Unregister(*this);
}

glm::vec2 Canvas::designSize() const {
    return _system ? _system->designSize() : UiSystem::kDesignSize;
}

float Canvas::scaleFactor() const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        glm::vec2 origin;
        float ppu = 1;
        WorldMapping(origin, ppu);
        return ppu;
    }
    const glm::vec2 area = designSize();
    // Without usable sizes the logarithms below have no meaning; a factor of 1 also keeps size()
    // from dividing by zero.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || area.x <= 0 || area.y <= 0) return 1;
    // Blend the two ratios in log space, so matching halfway between width and height
    // is as fair to a wider area as to a taller one.
    const float logW = std::log2(area.x / referenceResolution.x);
    const float logH = std::log2(area.y / referenceResolution.y);
    const float m = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
    // With ratios of 2 in width and 1 in height and a match of 0.5, the logs 1 and 0 blend to 0.5,
    // giving about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

glm::vec2 Canvas::size() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return worldSize;
    return designSize() / scaleFactor();
}

void Canvas::WorldMapping(glm::vec2& origin, float& pixelsPerUnit) const {
    const glm::vec3 anchor = gameObject().position();
    const glm::vec3 scale = gameObject().lossyScale();
    const float unit = worldUnitsPerUnit * std::abs(scale.x != 0 ? scale.x : 1);
    // World y grows upwards, canvas y downwards.
    const glm::vec3 topLeft =
        anchor + glm::vec3(-worldPivot.x * worldSize.x * unit, worldPivot.y * worldSize.y * unit, 0);
    origin = WorldToDesign(topLeft);
    // Measured across the whole panel: one unit alone is too short for float precision.
    const float span = worldSize.x > 0 ? worldSize.x : 1;
    const glm::vec2 right = WorldToDesign(topLeft + glm::vec3(unit * span, 0, 0));
    pixelsPerUnit = std::abs(right.x - origin.x) / span;
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1;
}

glm::vec2 Canvas::CanvasToDesign(glm::vec2 p) const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        glm::vec2 origin;
        float ppu = 1;
        WorldMapping(origin, ppu);
        return origin + p * ppu;
    }
    return p * scaleFactor();
}

glm::vec2 Canvas::DesignToCanvas(glm::vec2 design) const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        glm::vec2 origin;
        float ppu = 1;
        WorldMapping(origin, ppu);
        return (design - origin) / ppu;
    }
    return design / scaleFactor();
}

glm::vec3 Canvas::DesignToWorld(glm::vec2 design) const {
    if (_system) return _system->DesignToWorld(design);
    // The same arguments as in WorldToDesign, so both directions agree when there is no system.
    return OrthographicProjection({0, 0}, 5, UiSystem::kDesignSize).DesignToWorld(design, 0);
}

glm::vec2 Canvas::WorldToDesign(const glm::vec3& world) const {
    if (_system) return _system->WorldToDesign(world);
    return OrthographicProjection({0, 0}, 5, UiSystem::kDesignSize).WorldToDesign(world);
}

} // namespace engine::ui
