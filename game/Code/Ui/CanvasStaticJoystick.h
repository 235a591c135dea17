#pragma once
#include "engine/core/Core.h"
#include "engine/platform/InputEvent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace engine {
class InputSystem;
}

// The on-screen stick. It is static in place: the start point is wherever the
// pointer went down on the stick's area, and the direction is measured from
// there, each axis on its own, in units of knobDistance. While no pointer
// holds it, the desktop controls (keys, gamepad, input scripts) set the direction.
class CanvasStaticJoystick final : public engine::Component,
                                   public engine::ui::PointerDownHandler,
                                   public engine::ui::PointerDragHandler,
                                   public engine::ui::PointerUpHandler {
public:
    engine::Handle<engine::ui::RectTransform> joystickKnob;
    engine::Handle<engine::ui::RectTransform> joystickBody;
    // World units of drag, before the canvas's scale, that give a full deflection.
    float knobDistance = 1;
    glm::vec2 direction{0, 0};
    engine::Handle<engine::Camera> cam;

    ~CanvasStaticJoystick() override;

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

    int firstPointerId() const { return _firstPointerId; }
    glm::vec2 startPosition() const { return _startPosition; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 PointerWorld(glm::vec2 design) const;
    void MoveKnob();
    void OnInput(const engine::InputEvent& event);
    void FollowDesktop();
    void Unsubscribe();

    int _firstPointerId = 0;
    glm::vec2 _startPosition{0, 0};
    // Where the press (or the knob's rest) is on the screen; its world point is taken again
    // each time, through the camera as it is then.
    glm::vec2 _startDesign{0, 0};
    engine::Handle<engine::ui::Canvas> _canvas;
    // The identifier 0 is also "none"; whether a pointer holds the stick is kept apart.
    bool _pointerHeld = false;
    bool _desktopDriving = false;
    engine::InputSystem* _input = nullptr;
};
