// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Handle.h"
#include "engine/platform/GamepadControls.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/Scancode.h"
#include "engine/ui/NavigationScope.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class InputSystem;
class ScreenDrawList;
} // namespace engine

namespace engine::ui {

class Canvas;
class UiSystem;

// The keyboard's and the pads' way through the interface: which screen is the
// current one, which of its controls has the focus, and what arrows, the
// d-pad, the left stick, Return, A, Backspace and B do to them. It only reads
// the input system's events, so every other reader still gets them.
class Navigator {
public:
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatInterval = 0.12;
    static constexpr float kStickThreshold = 0.5f;
    static constexpr float kRingWidth = 6;

    Navigator(UiSystem& system, InputSystem* input);

    void Register(NavigationScope& scope);
    void Unregister(NavigationScope& scope);

    // One event as the input system delivers it; `typing` when a text field owns the keys.
    void HandleEvent(const InputEvent& event, bool typing);
    // Once a frame, after the frame's events: follows the screens and repeats a held direction.
    void Update(bool typing);

    Selectable* focused() const { return _focused.Get(); }
    void Focus(Selectable* selectable);
    NavigationScope* currentScope() const { return _current.Get(); }
    bool focusShown() const { return _shown; }

    // The canvas the focus ring is drawn over this frame, if any.
    const Canvas* RingCanvas() const;
    void DrawRing(ScreenDrawList& list, int sortKey, glm::vec4 color) const;

    void Clear();

private:
    enum class Direction : uint8_t { Up, Down, Left, Right };
    enum class Source : uint8_t { None, Key, Button, Stick };
    struct Held {
        Source source = Source::None;
        Direction direction = Direction::Up;
        Scancode key = Scancode::Unknown;
        int pad = 0;
        GamepadButton button = GamepadButton::A;
        GamepadAxis axis = GamepadAxis::LeftX;
        float sign = 0;
        double next = 0;
    };
    struct StickState {
        int pad = 0;
        int8_t sign[2] = {0, 0};
    };
    enum class Action : uint8_t { None, Move, Press, Back, SystemBack };

    Action Classify(const InputEvent& e, Held& held);
    NavigationScope* FindCurrentScope();
    // Keeps the focus on an eligible control of the current scope.
    NavigationScope* Refresh();
    Selectable* First(NavigationScope& scope);
    void Collect(GameObject& object);
    void Move(Direction direction);
    bool StillHeld(const Held& held) const;
    void Show(bool shown);
    static bool Usable(const Selectable& s);
    static bool Eligible(const Selectable* s, const NavigationScope* scope);
    static Rect DesignRect(const Selectable& s);
    static glm::vec2 Toward(Direction direction);
    double Now() const;

    UiSystem& _system;
    InputSystem* _input = nullptr;
    std::vector<Handle<NavigationScope>> _scopes;
    std::vector<Selectable*> _candidates;
    std::vector<StickState> _sticks;
    uint64_t _activations = 0;
    Handle<NavigationScope> _current;
    Handle<Selectable> _focused;
    Held _held;
    bool _shown = false;
};

} // namespace engine::ui
