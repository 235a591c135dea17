#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

namespace engine::ui {

class UiSystem;

enum class CanvasRenderMode {
    // Covers the screen; its elements are laid out against the screen's edges.
    ScreenSpace,
    // A flat panel in the world at its object's position (speech clouds over units).
    WorldSpace,
};

// The root of a tree of interface elements. Screen-space canvases are drawn
// over the world in ascending sort order; a canvas with a sort order below 0
// is drawn behind the world (a backdrop). A canvas's units are reference
// pixels: the scale factor turns them into screen pixels, so a layout made
// for the reference resolution keeps its proportions on other screens.
class Canvas final : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    int sortOrder = 0;
    glm::vec2 referenceResolution{1920, 1080};
    // 0 scales with the screen's width, 1 with its height, between blends the two.
    float matchWidthOrHeight = 0.5f;

    // World space only: the panel's size in canvas units, the world size of one
    // canvas unit, and the point of the panel that sits at the object's position.
    glm::vec2 worldSize{400, 200};
    float worldUnitsPerUnit = 0.01f;
    glm::vec2 worldPivot{0.5f, 0.5f};

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's own size in canvas units.
    glm::vec2 size() const;
    Rect rect() const { return {{0, 0}, size()}; }

    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    // Through the camera: the world point on the camera's plane (depth 0) under a screen position.
    glm::vec3 ScreenToWorld(glm::vec2 screen) const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;

    UiSystem* system() const { return _system; }
    // The screen size this canvas lays out against (the design size without an interface system).
    glm::vec2 screenSize() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // World space: the screen position of the canvas's top-left corner and its pixels per unit.
    void WorldMapping(glm::vec2& origin, float& pixelsPerUnit) const;
    UiSystem* _system = nullptr;
};

} // namespace engine::ui
