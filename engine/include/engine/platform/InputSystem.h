// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/core/Multicast.h"
#include "engine/platform/Gamepad.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Keyboard.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Frame step 1 for input: the events that arrived since the last frame (from
// the SDL back-end or an input script) update the device state here, then go
// to every listener of `events` (the interface routes the pointer events).
// At the end of the frame the one-frame flags are cleared and `endOfFrame` is
// raised, after every reader of the frame has run.
class InputSystem final : public EngineSystem {
public:
    InputSystem();

    // Queued for the next frame's step 1. Safe to call from an event handler.
    void Push(const InputEvent& event);
    // Replays the script: its entries are queued in step 1 of their frame.
    void SetScript(const InputScript& script);
    // Finds an interface control by its object name, for a script's events aimed at "@NAME": its
    // centre in design pixels, or false with the reason (not there, hidden, off the screen, or
    // two controls of that name). Without one, such events are reported and skipped.
    using ControlLocator =
        std::function<bool(std::string_view name, glm::vec2& centre, std::string& problem)>;
    void SetControlLocator(ControlLocator locator) { _locateControl = std::move(locator); }
    // The interface control under a design position, by the name a script presses it with, and
    // its centre: a recording names the controls its presses land on.
    using ControlNamer = InputRecorder::ControlAt;
    void SetControlNamer(ControlNamer namer) { _nameControl = std::move(namer); }
    // From the next frame on, every event a frame takes from the devices or a script (not the
    // built-in player's) is written to `path` as an input script that plays them again.
    void RecordTo(const std::string& path, const std::string& header);
    // Writes the recording whole; false when there is none to write or it could not be written.
    bool FinishRecording();
    const InputRecorder* recorder() const { return _recorder.get(); }

    const Keyboard& keyboard() const { return _keyboard; }
    // Connected gamepads, in the order they were plugged in.
    const std::vector<Gamepad>& gamepads() const { return _gamepads; }
    const Gamepad* gamepad(int id) const;
    // Whether the pointer is held down, and where it last was.
    bool IsPointerDown(int pointerId) const;
    std::optional<glm::vec2> PointerPosition(int pointerId) const;
    // The last stick direction an input script gave (zero until one does).
    glm::vec2 scriptedStick() const { return _scriptedStick; }

    // Keyboard and gamepad play controls beyond touch (--no-desktop-input turns them off).
    bool desktopInput() const { return _desktopInput; }
    void SetDesktopInput(bool on) { _desktopInput = on; }
    // Asked for while a text field has the focus; the platform shows its text entry then.
    // A change is raised at once on `textInputChanged`: the platform turns its text entry on
    // before the next key is read, or that key's character is lost.
    bool textInputWanted() const { return _textInputWanted; }
    void SetTextInputWanted(bool wanted) {
        if (wanted == _textInputWanted) return;
        _textInputWanted = wanted;
        textInputChanged.Raise(wanted);
    }

    // Frames begun since this system was added; the first frame is 1.
    uint64_t frame() const { return _frame; }

    Multicast<const InputEvent&> events;
    Multicast<> endOfFrame;
    // Whether text entry is wanted now, raised when that changes.
    Multicast<bool> textInputChanged;

    void OnBeginFrame() override;
    void OnEndOfFrame() override;

private:
    void Deliver(const InputEvent& event);
    // Places a script event aimed at a control; false (reported once per line) when it cannot be.
    // A release that cannot be placed still lets go of a held pointer, off the screen.
    bool AimAtControl(const InputScript::Entry& entry, InputEvent& event);
    // Whether the pointer is down, counting the events queued for this frame.
    bool HeldPointer(int pointerId) const;
    void Apply(const InputEvent& event);
    // Lets go of everything the pad holds, reported as events, before it goes.
    void ReleasePad(const Gamepad& pad);
    Gamepad* FindPad(int id);
    struct PointerState {
        int id;
        glm::vec2 position;
        bool down;
    };
    PointerState* FindPointer(int id);

    Keyboard _keyboard;
    std::vector<Gamepad> _gamepads;
    std::vector<PointerState> _pointers;
    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _processing;
    std::vector<InputScript::Entry> _script;
    size_t _scriptNext = 0;
    std::string _scriptSource;
    ControlLocator _locateControl;
    ControlNamer _nameControl;
    InputRecorder::ControlCentre _controlCentre;
    std::unique_ptr<InputRecorder> _recorder;
    std::string _problem;
    int _missedLine = 0;
    uint64_t _missedFrame = 0;
    glm::vec2 _scriptedStick{0, 0};
    uint64_t _frame = 0;
    bool _desktopInput = true;
    bool _textInputWanted = false;
};

} // namespace engine
