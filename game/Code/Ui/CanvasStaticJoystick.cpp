// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/CanvasStaticJoystick.h"

#include "Code/Ui/DesktopControls.h"
#include "engine/platform/InputSystem.h"

void CanvasStaticJoystick::OnCreate() {
    cam = scene().FindFirstOfType<engine::Camera>();
}

void CanvasStaticJoystick::OnFirstFrame() {
    engine::GameObject* root = &gameObject();
    while (root->parent())
        root = root->parent();
    _canvas = root->GetComponent<engine::ui::Canvas>();
    if (engine::ui::Canvas* canvas = _canvas.Get()) knobDistance *= canvas->scaleFactor();
    direction = {0, 0};
    // Until a pointer goes down, the desktop controls move the knob from where it rests.
    if (engine::ui::RectTransform* knob = joystickKnob.Get()) {
        _startDesign = knob->designRect().center();
        _startPosition = PointerWorld(_startDesign);
    }
}

void CanvasStaticJoystick::OnEnable() {
    _input = engine().GetSystem<engine::InputSystem>();
    if (_input) _input->events.Add(this, &CanvasStaticJoystick::OnInput);
}

void CanvasStaticJoystick::OnDisable() {
    Unsubscribe();
    // A hidden stick never hears the release of the finger on it: let go now,
    // or it would keep steering (and ignore new fingers) once shown again.
    _firstPointerId = 0;
    _pointerHeld = false;
    _desktopDriving = false;
    _mouseLeftIt = false;
    _pointerCount = 0;
    direction = {0, 0};
    MoveKnob();
}

CanvasStaticJoystick::~CanvasStaticJoystick() {
    Unsubscribe();
}

void CanvasStaticJoystick::Unsubscribe() {
    if (_input) _input->events.Remove(this, &CanvasStaticJoystick::OnInput);
    _input = nullptr;
}

glm::vec2 CanvasStaticJoystick::PointerWorld(glm::vec2 design) const {
    if (const engine::Camera* c = cam.Get()) return glm::vec2(c->DesignToWorldPoint(design, 0));
    if (const engine::ui::Canvas* canvas = _canvas.Get()) return glm::vec2(canvas->DesignToWorld(design));
    return design;
}

CanvasStaticJoystick::PointerOn* CanvasStaticJoystick::FindPointer(int id) {
    for (std::size_t i = 0; i < _pointerCount; ++i)
        if (_pointers[i].id == id) return &_pointers[i];
    return nullptr;
}

void CanvasStaticJoystick::ForgetPointer(int id) {
    for (std::size_t i = 0; i < _pointerCount; ++i) {
        if (_pointers[i].id != id) continue;
        for (std::size_t j = i + 1; j < _pointerCount; ++j)
            _pointers[j - 1] = _pointers[j];
        --_pointerCount;
        return;
    }
}

void CanvasStaticJoystick::OnPointerDown(const engine::ui::PointerEventData& data) {
    if (PointerOn* known = FindPointer(data.pointerId)) {
        known->down = known->last = data.position;
    } else if (_pointerCount < _pointers.size()) {
        _pointers[_pointerCount++] = PointerOn{data.pointerId, data.position, data.position};
    }
    // A press on a stick the mouse left standing takes it back: from here a click leaves it at
    // rest, and a drag steers from the new point.
    if (_mouseLeftIt) {
        _mouseLeftIt = false;
        direction = {0, 0};
        MoveKnob();
    }
    if (_firstPointerId != 0) return;
    _firstPointerId = data.pointerId;
    _pointerHeld = true;
    _desktopDriving = false;
    _startDesign = data.position;
    _startPosition = PointerWorld(_startDesign);
    MoveKnob();
}

void CanvasStaticJoystick::OnDrag(const engine::ui::PointerEventData& data) {
    if (PointerOn* known = FindPointer(data.pointerId)) known->last = data.position;
    if (data.pointerId != engine::InputEvent::kMousePointer && data.pointerId != _firstPointerId) return;
    Steer(data.position);
}

void CanvasStaticJoystick::Steer(glm::vec2 at) {
    // Both points through the camera as it is now: a camera that follows the runner moves them
    // alike, so a finger held still keeps its direction.
    _startPosition = PointerWorld(_startDesign);
    const glm::vec2 world = PointerWorld(at);
    const float distance = knobDistance != 0 ? knobDistance : 1;
    direction = glm::clamp((world - _startPosition) / distance, glm::vec2(-1), glm::vec2(1));
    MoveKnob();
}

void CanvasStaticJoystick::OnPointerUp(const engine::ui::PointerEventData& data) {
    const bool known = FindPointer(data.pointerId) != nullptr;
    ForgetPointer(data.pointerId);
    if (data.pointerId != _firstPointerId) return;
    // The identifier 0 is also "none": the release of a press the stick never had is not its own.
    if (!known && !_pointerHeld) return;
    if (_pointerCount > 0) {
        // Another hand still holds the stick: the latest one down steers on, from its own start.
        const PointerOn& next = _pointers[_pointerCount - 1];
        _firstPointerId = next.id;
        _startDesign = next.down;
        Steer(next.last);
        return;
    }
    const bool mouse = data.pointerId == engine::InputEvent::kMousePointer;
    if (mouse && direction != glm::vec2(0, 0) &&
        DesktopControls::StickDirection(engine()) == glm::vec2(0, 0)) {
        // The mouse has one button for the stick and the buttons: let go, the stick stays put.
        _firstPointerId = 0;
        _pointerHeld = false;
        _mouseLeftIt = true;
        return;
    }
    LetGo();
}

void CanvasStaticJoystick::LetGo() {
    _firstPointerId = 0;
    _pointerHeld = false;
    _mouseLeftIt = false;
    direction = {0, 0};
    MoveKnob();
    // Keys still held on the desktop take over again at once.
    FollowDesktop();
}

void CanvasStaticJoystick::FollowDesktop() {
    const glm::vec2 d = DesktopControls::StickDirection(engine());
    if (d == glm::vec2(0, 0) && !_desktopDriving) return;
    _desktopDriving = d != glm::vec2(0, 0);
    // Keys or a pad moving the stick take it from where the mouse left it.
    _mouseLeftIt = false;
    direction = d;
    MoveKnob();
}

void CanvasStaticJoystick::MoveKnob() {
    _startPosition = PointerWorld(_startDesign);
    if (engine::ui::RectTransform* knob = joystickKnob.Get()) {
        knob->SetPosition({_startPosition.x + direction.x, _startPosition.y + direction.y, 0});
    }
}

void CanvasStaticJoystick::OnInput(const engine::InputEvent& e) {
    using T = engine::InputEvent::Type;
    // A raise that began before this stick was hidden still reaches it.
    if (!isActiveAndEnabled() || _pointerHeld || e.IsPointer() || e.type == T::Text) return;
    FollowDesktop();
}
