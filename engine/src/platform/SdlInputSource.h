#pragma once
#include "engine/platform/PointerIds.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class InputSystem;

// The SDL back-end of input: the window loop hands it every polled event and
// it queues the engine's own input events. Touch is not duplicated as mouse
// (SDL's synthetic mouse events are dropped), positions are mapped through
// the letterbox into design pixels, gamepads are opened and closed as they
// come and go (SDL's game controller API).
class SdlInputSource {
public:
    SdlInputSource(InputSystem& input, glm::vec2 designSize);
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void Handle(const SDL_Event& event);

private:
    glm::vec2 ToDesign(Uint32 windowId, glm::vec2 windowPoint) const;
    glm::vec2 WindowSize(Uint32 windowId) const;
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID instance);
    void ReleaseAllPointers();

    struct Pad {
        SDL_JoystickID instance;
        int id;
        SDL_GameController* controller;
    };
    InputSystem& _input;
    glm::vec2 _designSize;
    PointerIds _fingers;
    std::vector<Pad> _pads;
    bool _mouseDown = false;
    bool _controllersReady = false;
    bool _textInputOn = false;
};

} // namespace engine
