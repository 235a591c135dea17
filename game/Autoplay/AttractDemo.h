// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

namespace engine {
class InputSystem;
struct InputEvent;
} // namespace engine

class MenuControler;

// The main menu's attract demo: after `kIdleSeconds` on the main menu without a person's input
// the built-in player plays, on a throwaway copy of the saved state; any input of a person (a
// key, the mouse, a touch, a pad) ends it and the main menu comes back, as Restart brings it.
class AttractDemo final : public engine::Component {
public:
    static constexpr float kIdleSeconds = 30.0f;

    float idle() const { return _idle; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnInput(const engine::InputEvent& event);
    engine::InputSystem* _input = nullptr;
    engine::Handle<MenuControler> _menus;
    float _idle = 0;
    bool _touched = false;
    bool _leaving = false;
};
