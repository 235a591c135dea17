// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/Haptics.h"
#include "engine/platform/PointerIds.h"
#include "engine/render/Letterbox.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class InputSystem;

// The SDL back-end of input: the window loop hands it every polled event and
// it queues the engine's own input events. Touch is not duplicated as mouse
// (SDL's synthetic mouse events are dropped), positions are mapped through
// the letterbox into design pixels, gamepads are opened and closed as they
// come and go (SDL's game controller API).
class SdlInputSource {
public:
    // `mapping` gives the letterbox in force (the render system's), so a pointer
    // lands where the thing under it was drawn.
    SdlInputSource(InputSystem& input, std::function<Letterbox()> mapping);
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void Handle(const SDL_Event& event);
    // Rumbles every open pad that has motors; returns how many took it.
    int Rumble(const RumblePulse& pulse);

private:
    // SDL makes a key's character only while its text entry is on at the moment the key is
    // read, so it follows the input system's wish at once, not at the next event.
    void FollowTextInput(bool wanted);
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID instance);
    void ReleaseAllPointers();
    // A mouse position in the window's units, in design pixels.
    glm::vec2 MouseToDesign(Uint32 windowId, int x, int y) const;

    struct Pad {
        SDL_JoystickID instance;
        int id;
        SDL_GameController* controller;
    };
    InputSystem& _input;
    std::function<Letterbox()> _mapping;
    PointerIds _fingers;
    std::vector<Pad> _pads;
    bool _mouseDown = false;
    bool _controllersReady = false;
    bool _textInputOn = false;
    int _textInputSubscription = 0;
};

} // namespace engine
