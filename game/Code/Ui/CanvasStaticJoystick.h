// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/platform/InputEvent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

namespace engine {
class InputSystem;
}

// The on-screen stick. It is static in place: the start point is wherever the
// pointer went down on the stick's area, and the direction is measured from
// there, each axis on its own, in units of knobDistance. While no pointer
// holds it, the desktop controls (keys, gamepad, input scripts) set the direction.
// When the pointer that steers lets go while another still holds the stick, that
// one steers on, from where it went down. The mouse is one hand: let go, it leaves
// the stick where it was (the runner runs on while the mouse presses Jump or the
// sword), until the stick is pressed again (a click stops it, a drag steers anew),
// a finger takes it, or the keys or a pad move it.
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
    // The mouse let go of the stick and left its direction standing.
    bool heldByTheMouseLetGo() const { return _mouseLeftIt; }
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
    // The pointers down on the stick, with where each went down and last was.
    struct PointerOn {
        int id = 0;
        glm::vec2 down{0, 0};
        glm::vec2 last{0, 0};
    };
    PointerOn* FindPointer(int id);
    void ForgetPointer(int id);
    // Measures the direction from where the press started to `at`, and moves the knob.
    void Steer(glm::vec2 at);
    // At rest: no pointer, no direction; keys still held take over.
    void LetGo();
    // Fingers beyond these are not followed for handing the stick on (a hand has five).
    static constexpr std::size_t kPointersFollowed = 10;
    std::array<PointerOn, kPointersFollowed> _pointers{};
    std::size_t _pointerCount = 0;
    bool _mouseLeftIt = false;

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
