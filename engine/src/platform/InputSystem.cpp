// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/InputSystem.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

InputSystem::InputSystem() {
    _queue.reserve(64);
    _processing.reserve(64);
    _pointers.reserve(8);
    _gamepads.reserve(4);
}

void InputSystem::Push(const InputEvent& event) {
    // A pointer or an axis that moves again before the frame has taken its last move
    // replaces that move: the queue stays short however fast a device reports (or
    // while the window is suspended and no frame runs).
    if (!_queue.empty()) {
        InputEvent& last = _queue.back();
        using T = InputEvent::Type;
        if (event.type == T::PointerMove && last.type == T::PointerMove &&
            last.pointerId == event.pointerId) {
            last.position = event.position;
            return;
        }
        if (event.type == T::GamepadAxisMotion && last.type == T::GamepadAxisMotion &&
            last.gamepad == event.gamepad && last.axis == event.axis) {
            last.value = event.value;
            return;
        }
    }
    _queue.push_back(event);
}

void InputSystem::RecordTo(const std::string& path, const std::string& header) {
    _recorder = std::make_unique<InputRecorder>(path, header);
    _controlCentre = [this](std::string_view name, glm::vec2& centre) {
        std::string problem;
        return _locateControl && _locateControl(name, centre, problem);
    };
}

bool InputSystem::FinishRecording() {
    return _recorder && _recorder->Finish();
}

void InputSystem::SetScript(const InputScript& script) {
    _script = script.entries();
    _scriptSource = script.source();
    _scriptNext = 0;
    // Entries for frames already begun would never play; skip them.
    while (_scriptNext < _script.size() && _script[_scriptNext].frame <= _frame)
        ++_scriptNext;
}

bool InputSystem::AimAtControl(const InputScript::Entry& entry, InputEvent& event) {
    // A tap is a down and an up from one line: the line is reported once, not once per event.
    const bool reported = entry.line == _missedLine && _frame == _missedFrame;
    glm::vec2 centre{0, 0};
    _problem.clear();
    if (!_locateControl) {
        _problem = "no interface to find the control \"" + entry.control + "\" in";
    } else if (_locateControl(entry.control, centre, _problem)) {
        event.position = centre + entry.offset;
        return true;
    }
    // A press left held would hold its control for the rest of the run: the release still lets
    // go, off the view as a lost focus does, so it clicks nothing.
    const bool letGo = event.type == InputEvent::Type::PointerUp && HeldPointer(event.pointerId);
    if (letGo) event.position = {-1, -1};
    if (!reported) {
        Log::WarningF("Input script ", _scriptSource, " line ", entry.line, ": ", _problem,
                      letGo ? "; the pointer is let go off the screen" : "; the line is skipped");
        _missedLine = entry.line;
        _missedFrame = _frame;
    }
    return letGo;
}

bool InputSystem::HeldPointer(int pointerId) const {
    for (auto e = _queue.rbegin(); e != _queue.rend(); ++e) {
        if (e->IsPointer() && e->pointerId == pointerId) return e->type != InputEvent::Type::PointerUp;
    }
    return IsPointerDown(pointerId);
}

const Gamepad* InputSystem::gamepad(int id) const {
    for (const Gamepad& g : _gamepads) {
        if (g.id() == id) return &g;
    }
    return nullptr;
}

Gamepad* InputSystem::FindPad(int id) {
    for (Gamepad& g : _gamepads) {
        if (g.id() == id) return &g;
    }
    return nullptr;
}

InputSystem::PointerState* InputSystem::FindPointer(int id) {
    for (PointerState& p : _pointers) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

bool InputSystem::IsPointerDown(int pointerId) const {
    return std::any_of(_pointers.begin(), _pointers.end(),
                       [pointerId](const PointerState& p) { return p.id == pointerId && p.down; });
}

std::optional<glm::vec2> InputSystem::PointerPosition(int pointerId) const {
    for (const PointerState& p : _pointers) {
        if (p.id == pointerId) return p.position;
    }
    return std::nullopt;
}

void InputSystem::OnBeginFrame() {
    ++_frame;
    while (_scriptNext < _script.size() && _script[_scriptNext].frame <= _frame) {
        const InputScript::Entry& entry = _script[_scriptNext++];
        if (entry.control.empty()) {
            _queue.push_back(entry.event);
            continue;
        }
        InputEvent aimed = entry.event;
        if (AimAtControl(entry, aimed)) _queue.push_back(aimed);
    }
    // Named as a script would press them before any of the frame's events moves the interface,
    // which is when a script's own presses are aimed.
    if (_recorder) {
        for (const InputEvent& e : _queue)
            _recorder->Record(_frame, e, _nameControl, _controlCentre);
    }
    // Handlers may push more events; those wait for the next frame.
    _processing.swap(_queue);
    for (const InputEvent& e : _processing) {
        if (e.type == InputEvent::Type::GamepadRemoved) {
            if (const Gamepad* pad = gamepad(e.gamepad)) ReleasePad(*pad);
        }
        Deliver(e);
    }
    _processing.clear();
}

void InputSystem::OnEndOfFrame() {
    if (_recorder) _recorder->EndFrame();
    _keyboard.ClearFrameFlags();
    for (Gamepad& g : _gamepads)
        g.ClearFrameFlags();
    endOfFrame.Raise();
}

void InputSystem::Deliver(const InputEvent& e) {
    Apply(e);
    events.Raise(e);
}

void InputSystem::ReleasePad(const Gamepad& pad) {
    const int id = pad.id();
    for (int b = 0; b < kGamepadButtonCount; ++b) {
        const auto button = static_cast<GamepadButton>(b);
        // The pad may be gone after a handler ran; look it up again each time.
        const Gamepad* current = gamepad(id);
        if (current && current->IsHeld(button)) Deliver(InputEvent::GamepadButtonChange(id, button, false));
    }
    for (int a = 0; a < kGamepadAxisCount; ++a) {
        const auto axis = static_cast<GamepadAxis>(a);
        const Gamepad* current = gamepad(id);
        if (current && current->Axis(axis) != 0) Deliver(InputEvent::GamepadAxisChange(id, axis, 0));
    }
}

void InputSystem::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
    case T::KeyDown:
        _keyboard.Press(e.key, e.repeat);
        break;
    case T::KeyUp:
        _keyboard.Release(e.key);
        break;
    case T::Text:
        break;
    case T::PointerDown:
    case T::PointerMove:
    case T::PointerUp: {
        PointerState* p = FindPointer(e.pointerId);
        if (!p) {
            _pointers.push_back({e.pointerId, e.position, false});
            p = &_pointers.back();
        }
        p->position = e.position;
        if (e.type == T::PointerDown) p->down = true;
        if (e.type == T::PointerUp) p->down = false;
        // Touches end when lifted; the mouse keeps its position.
        if (e.type == T::PointerUp && e.pointerId != InputEvent::kMousePointer) {
            _pointers.erase(_pointers.begin() + (p - _pointers.data()));
        }
        break;
    }
    case T::Stick:
        _scriptedStick = e.stick;
        break;
    case T::GamepadAdded:
        if (!FindPad(e.gamepad)) _gamepads.emplace_back(e.gamepad);
        break;
    case T::GamepadRemoved: {
        const int id = e.gamepad;
        auto it =
            std::find_if(_gamepads.begin(), _gamepads.end(), [id](const Gamepad& g) { return g.id() == id; });
        if (it != _gamepads.end()) _gamepads.erase(it);
        break;
    }
    case T::GamepadButtonDown:
        if (Gamepad* g = FindPad(e.gamepad)) g->Press(e.button);
        break;
    case T::GamepadButtonUp:
        if (Gamepad* g = FindPad(e.gamepad)) g->Release(e.button);
        break;
    case T::GamepadAxisMotion:
        if (Gamepad* g = FindPad(e.gamepad)) g->SetAxis(e.axis, e.value);
        break;
    }
}

} // namespace engine
