// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

namespace engine::ui {

class UiSystem;

enum class CanvasRenderMode {
    // Covers the design area; its elements are laid out against its edges.
    ScreenSpace,
    // A flat panel in the world at its object's position (speech clouds over units).
    WorldSpace,
};

// The root of a tree of interface elements. Canvases are drawn in ascending
// sort order over the world; a canvas with a sort order below 0 is drawn
// behind the world (a backdrop). A canvas's units are reference pixels: the
// scale factor turns them into design pixels, so a layout made for the
// reference resolution keeps its proportions on a design area of another shape.
class Canvas final : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    int sortOrder = 0;
    glm::vec2 referenceResolution{1920, 1080};
    // 0 scales with the design area's width, 1 with its height, between blends the two.
    float matchWidthOrHeight = 0.5f;

    // World space only: the panel's size in canvas units, the world size of one
    // canvas unit, and the point of the panel that sits at the object's position
    // (0,0 its top-left corner, 1,1 its bottom-right).
    glm::vec2 worldSize{400, 200};
    float worldUnitsPerUnit = 0.01f;
    glm::vec2 worldPivot{0.5f, 0.5f};

    // Design pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's own size in canvas units.
    glm::vec2 size() const;
    Rect rect() const { return {{0, 0}, size()}; }

    glm::vec2 CanvasToDesign(glm::vec2 canvasPoint) const;
    glm::vec2 DesignToCanvas(glm::vec2 design) const;
    // Through the camera the frame is drawn with: the world point on the plane z = 0
    // under a design position, and back.
    glm::vec3 DesignToWorld(glm::vec2 design) const;
    glm::vec2 WorldToDesign(const glm::vec3& world) const;

    UiSystem* system() const { return _system; }
    // The design area this canvas lays out against.
    glm::vec2 designSize() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // World space: the design position of the canvas's top-left corner and its design pixels per unit.
    void WorldMapping(glm::vec2& origin, float& pixelsPerUnit) const;
    UiSystem* _system = nullptr;
};

} // namespace engine::ui
