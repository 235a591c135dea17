// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/InputEvent.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Writes the input a run takes from its devices as an input script (docs/input.md), so that a
// person's play becomes a script that plays it again: keys, typed text, the pointers (a press on
// an interface control by the control's name, "@NAME", and where on it), the pads and a script's
// stick. A press and release of one frame are one tap. The file is only ever replaced whole, as
// the saves are: what is recorded is written beside it and renamed over it every few seconds and
// at the end, so a crash leaves the recording of a moment before, never half a file. A path that
// cannot be written is told once; the game plays on unrecorded.
class InputRecorder {
public:
    // The control under a design position, named as a script presses it, with its centre now;
    // false where none can be named.
    using ControlAt = std::function<bool(glm::vec2 at, std::string& name, glm::vec2& centre)>;
    // A named control's centre now; false when it cannot be pressed by that name.
    using ControlCentre = std::function<bool(std::string_view name, glm::vec2& centre)>;
    // How long may pass between two saves of a recording that has grown.
    static constexpr double kSaveSeconds = 2.0;

    // `header` opens the file (lines of notes, each starting with "#").
    InputRecorder(std::string path, std::string header);

    // False once the path was found not to take a file (said in the log).
    bool recording() const { return _recording; }
    // One event of the frame, in the order the frame takes them; the built-in player's are left out.
    void Record(uint64_t frame, const InputEvent& event, const ControlAt& controlAt,
                const ControlCentre& centreOf);
    // The frame's events are all in; saves when a save is due.
    void EndFrame();
    // Writes what was recorded, whole; false (said once) when the file could not be written.
    bool Finish();

    // The script as it stands.
    std::string text() const;

    // A line of the script for a text typed at once: bare where it reads back as it is, else
    // quoted (a space alone, a word starting with "#", a quote or backslash escaped).
    static std::string TextLine(std::string_view typed);
    // A number as short as it reads back exactly.
    static std::string Number(float value);

private:
    struct Pending {
        bool open = false;
        InputEvent event;
        std::string line;
    };
    struct Press {
        int pointerId = 0;
        std::string control;
    };
    // The file a save made, so that the next one replaces only that.
    struct Identity {
        bool exists = false;
        uint64_t device = 0;
        uint64_t inode = 0;
    };
    void Write(uint64_t frame, const std::string& body);
    void FlushPending();
    // "ID X Y" or "ID @NAME [DX DY]" for a pointer event, aimed at the control it pressed.
    std::string PointerPlace(const InputEvent& e, const std::string& control,
                             const ControlCentre& centreOf) const;
    bool Save();
    Press* FindPress(int pointerId);

    std::string _path;
    std::string _header;
    std::string _lines;
    Pending _pending;
    uint64_t _pendingFrame = 0;
    std::vector<Press> _presses;
    bool _recording = true;
    bool _dirty = false;
    bool _full = false;
    bool _failed = false;
    bool _saved = false;
    Identity _identity;
    std::chrono::steady_clock::time_point _lastSave;
};

} // namespace engine
