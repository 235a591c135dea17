// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlInputSource.h"

#include "engine/core/Log.h"
#include "engine/platform/InputSystem.h"

#include <algorithm>

namespace engine {

// Turns SDL events into the engine's input events and pushes them to the input system, with
// positions converted to design coordinates through the letterbox that the mapping callback
// returns at that moment. Handle is the way in for events; it keeps the table of open gamepads,
// the fingers that are down and the mouse button's state, which later events are checked against.
// In the other direction, the input system's wish for text entry is passed on to SDL, and rumble
// pulses go to the open pads. SDL's window has to exist independently of this object, which only
// looks it up.
SdlInputSource::SdlInputSource(InputSystem& input, std::function<Letterbox()> mapping)
    : _input(input), _mapping(std::move(mapping)) {
    // Each finger is its own pointer; the mouse is the mouse. Neither pretends to be the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A failure here is only logged: keyboard, mouse and touch work without the subsystem, and the
    // flag keeps the destructor from shutting down what was never started.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        _controllersReady = true;
    } else {
        Log::WarningF("Gamepads are not available: ", SDL_GetError());
    }
    // SDL starts with its text entry on (on a desktop); the input system says when it is wanted.
    _textInputOn = SDL_IsTextInputActive() == SDL_TRUE;
    // Brings SDL in line with the present wish first; the subscription below then handles the
    // changes. It captures this, so it must not outlive the object.
    FollowTextInput(_input.textInputWanted());
    _textInputSubscription = _input.textInputChanged.Add([this](bool wanted) { FollowTextInput(wanted); });
}

// Compares with the remembered state, so SDL is called only on a real change and a repeated wish
// costs nothing.
void SdlInputSource::FollowTextInput(bool wanted) {
    if (wanted == _textInputOn) return;
    _textInputOn = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

SdlInputSource::~SdlInputSource() {
    // Removed before anything is torn down, since the callback would otherwise be left with a
    // dangling this.
    _input.textInputChanged.Remove(_textInputSubscription);
    // After SDL_Quit everything is closed already; touching the pads then would be a use after free.
    if (_controllersReady && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        for (Pad& p : _pads)
            SDL_GameControllerClose(p.controller);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    _pads.clear();
}

// Takes SDL's device index, which is only good for opening. From then on the pad is known by its
// instance id, which the later button, axis and removal events carry.
void SdlInputSource::OpenController(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::WarningF("A gamepad could not be opened: ", SDL_GetError());
        return;
    }
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL may announce a pad that is already open. Opening it again only raised SDL's reference
    // count, so the close gives back that one reference and the pad in the table stays usable.
    if (std::any_of(_pads.begin(), _pads.end(),
                    [instance](const Pad& p) { return p.instance == instance; })) {
        SDL_GameControllerClose(c);
        return;
    }
    // The lowest free number is taken, so a number is used again once its pad has gone: with pads
    // 0 and 2 connected, the next becomes 1. The whole table is searched for each candidate
    // because it is not sorted by id.
    int id = 0;
    while (std::any_of(_pads.begin(), _pads.end(), [id](const Pad& p) { return p.id == id; }))
        ++id;
    _pads.push_back({instance, id, c});
    const char* name = SDL_GameControllerName(c);
    Log::InfoF("Gamepad ", id, " connected: ", name ? name : "unnamed");
    _input.Push(InputEvent::GamepadConnection(id, true));
}

void SdlInputSource::CloseController(SDL_JoystickID instance) {
    auto it =
        std::find_if(_pads.begin(), _pads.end(), [instance](const Pad& p) { return p.instance == instance; });
    // A removal can name a pad that is not in the table, for instance one that failed to open.
    if (it == _pads.end()) return;
    Log::InfoF("Gamepad ", it->id, " disconnected");
    // Pushed while the entry still exists, since the id is read from it; the erase comes last.
    _input.Push(InputEvent::GamepadConnection(it->id, false));
    SDL_GameControllerClose(it->controller);
    _pads.erase(it);
}

// Sends the pulse to each pad that can rumble and returns how many accepted it, so 0 means that
// nobody felt it.
int SdlInputSource::Rumble(const RumblePulse& pulse) {
    const auto strength = [](float s) {
        // Clamped first, because converting a float outside the range of Uint16 is undefined. The
        // added half rounds to nearest: 0.5 becomes 32768, and 1.0 gives 65535.5, cut to 65535.
        return static_cast<Uint16>(std::clamp(s, 0.0f, 1.0f) * 65535.0f + 0.5f);
    };
    int took = 0;
    for (const Pad& p : _pads) {
        if (SDL_GameControllerHasRumble(p.controller) != SDL_TRUE) continue;
        if (SDL_GameControllerRumble(p.controller, strength(pulse.low), strength(pulse.high),
                                     pulse.milliseconds) == 0)
            ++took;
    }
    return took;
}

// Run when the window loses focus, as a release that happens elsewhere may not be reported. State
// is cleared along with the events, so a mouse release that does arrive later is dropped in Handle
// as no change.
void SdlInputSource::ReleaseAllPointers() {
    // Off the view, so letting go there clicks nothing.
    const glm::vec2 nowhere{-1, -1};
    if (_mouseDown) _input.Push(InputEvent::PointerUp(InputEvent::kMousePointer, nowhere));
    _mouseDown = false;
    for (const PointerIds::Entry& f : _fingers.entries())
        _input.Push(InputEvent::PointerUp(f.id, nowhere));
    _fingers.Clear();
}

// Scales window units to screen pixels, then lets the letterbox convert them. In a window of 400
// by 800 units drawn at 1200 by 2400 pixels, the mouse at (100, 200) is at pixel (300, 600). If
// the window is not found or has no size, the position is used unscaled, which also avoids a
// division by zero.
glm::vec2 SdlInputSource::MouseToDesign(Uint32 windowId, int x, int y) const {
    const Letterbox box = _mapping();
    glm::vec2 p(static_cast<float>(x), static_cast<float>(y));
    // The mouse moves in the window's units, which a high-density canvas (a browser's, at a
    // phone's 3 device pixels a unit) draws at several pixels each; a desktop's are pixels.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) p *= box.screenSize() / glm::vec2(static_cast<float>(w), static_cast<float>(h));
    }
    return box.ScreenToDesign(p);
}

void SdlInputSource::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The code is cast without a table, so the values of Scancode have to match SDL's
        // scancodes.
        _input.Push(InputEvent::Key(static_cast<Scancode>(e.key.keysym.scancode), e.type == SDL_KEYDOWN,
                                    e.key.repeat != 0));
        break;
    case SDL_TEXTINPUT:
        _input.Push(InputEvent::TextTyped(e.text.text));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Mouse events that SDL makes out of touches are skipped, since the finger events already
        // report them; the same holds for motion below.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        const glm::vec2 p = MouseToDesign(e.button.windowID, e.button.x, e.button.y);
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // Only a change of state is passed on, which keeps downs and ups in pairs, also after
        // ReleaseAllPointers has already sent the up.
        if (down == _mouseDown) break;
        _mouseDown = down;
        _input.Push(down ? InputEvent::PointerDown(InputEvent::kMousePointer, p)
                         : InputEvent::PointerUp(InputEvent::kMousePointer, p));
        break;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        const glm::vec2 p = MouseToDesign(e.motion.windowID, e.motion.x, e.motion.y);
        _input.Push(InputEvent::PointerMove(InputEvent::kMousePointer, p));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        // Touch positions come as fractions of the window.
        const Letterbox box = _mapping();
        const glm::vec2 size = box.screenSize();
        const glm::vec2 p = box.ScreenToDesign({e.tfinger.x * size.x, e.tfinger.y * size.y});
        // Finger ids are only unique per touch device; the pair names the finger.
        const int64_t finger = e.tfinger.fingerId;
        const int64_t device = e.tfinger.touchId;
        if (e.type == SDL_FINGERDOWN) {
            _input.Push(InputEvent::PointerDown(_fingers.Acquire(finger, device), p));
        } else if (e.type == SDL_FINGERMOTION) {
            // A finger that is not in the table, as after a loss of focus, pushes nothing until it
            // is put down again.
            if (auto id = _fingers.Find(finger, device)) _input.Push(InputEvent::PointerMove(*id, p));
        } else if (auto id = _fingers.Release(finger, device)) {
            _input.Push(InputEvent::PointerUp(*id, p));
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        OpenController(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        auto it = std::find_if(_pads.begin(), _pads.end(),
                               [&](const Pad& p) { return p.instance == e.cbutton.which; });
        // Checked before the cast, so a button SDL knows but GamepadButton does not is ignored
        // instead of becoming an invalid value.
        if (it == _pads.end() || e.cbutton.button >= kGamepadButtonCount) break;
        _input.Push(InputEvent::GamepadButtonChange(it->id, static_cast<GamepadButton>(e.cbutton.button),
                                                    e.type == SDL_CONTROLLERBUTTONDOWN));
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        auto it = std::find_if(_pads.begin(), _pads.end(),
                               [&](const Pad& p) { return p.instance == e.caxis.which; });
        if (it == _pads.end() || e.caxis.axis >= kGamepadAxisCount) break;
        // SDL's axis values run from -32768 to 32767, so full positive gives exactly 1.0 and full
        // negative falls a hair below -1.0.
        _input.Push(InputEvent::GamepadAxisChange(it->id, static_cast<GamepadAxis>(e.caxis.axis),
                                                  static_cast<float>(e.caxis.value) / 32767.0f));
        break;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAllPointers();
        break;
    default:
        break;
    }
}

} // namespace engine
