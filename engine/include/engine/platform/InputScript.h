// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A replayable list of input events at given frame numbers, read from plain
// text (the format is in docs/input.md). Lines that cannot be read are
// reported with their number and skipped; the rest of the script still plays.
class InputScript {
public:
    struct Entry {
        // Frames count from 1, the first frame of the run.
        uint64_t frame = 1;
        InputEvent event;
        int line = 0;
        // A pointer event aimed at an interface control by its object name ("@ButtonStart"):
        // pressed at the control's centre, plus `offset` design pixels, wherever the layout puts
        // it in that frame. Empty for an event at fixed coordinates.
        std::string control;
        glm::vec2 offset{0, 0};
    };
    struct Problem {
        int line = 0;
        std::string message;
    };

    // Reads the text; a bad line is logged as a warning naming `source` and the line, the first
    // ten of them, and one more warning counts the rest (every one is still in problems()).
    static InputScript Parse(std::string_view text, std::string_view source = "input script");
    // Nothing (and a warning) when the file cannot be read or is larger than a script may be
    // (FileLimit::kInputScript).
    static std::optional<InputScript> Load(const std::string& path);

    // In frame order; entries of one frame keep the order of their lines.
    const std::vector<Entry>& entries() const { return _entries; }
    const std::vector<Problem>& problems() const { return _problems; }
    bool empty() const { return _entries.empty(); }
    // The name its reports give it (the file's path).
    const std::string& source() const { return _source; }

private:
    std::string _source;
    std::vector<Entry> _entries;
    std::vector<Problem> _problems;
};

} // namespace engine
