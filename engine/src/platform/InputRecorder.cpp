// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/InputRecorder.h"

#include "PreferenceFile.h"
#include "engine/core/FileLimit.h"
#include "engine/core/Log.h"
#include "engine/platform/GamepadControls.h"
#include "engine/platform/Scancode.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

namespace engine {
namespace {

// Which file the path stands for now, so that a save never replaces what someone else put there.
PreferenceFile::Identity IdentityOf(const std::string& path) {
    // lstat does not follow a symbolic link, so a link gives its own device and inode. Any
    // failure, a missing file included, gives the default Identity.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    return {true, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

// Whether `up` lets go of what `down` pressed, where it pressed it: the two are then one tap.
bool Completes(const InputEvent& down, const InputEvent& up) {
    using T = InputEvent::Type;
    switch (down.type) {
    case T::KeyDown:
        return up.type == T::KeyUp && up.key == down.key;
    case T::PointerDown:
        // The positions must match exactly: a press at (10, 20) let go at (10, 21) stays two
        // lines, as a tap has room for one place only.
        return up.type == T::PointerUp && up.pointerId == down.pointerId && up.position == down.position;
    case T::GamepadButtonDown:
        return up.type == T::GamepadButtonUp && up.gamepad == down.gamepad && up.button == down.button;
    default:
        return false;
    }
}

// A control's name (or path, "Parent/NAME") as a script writes it after "@": quoted when it holds
// a space; empty when it holds what no script line can say (a quote, a note's #).
std::string ControlWord(const std::string& name) {
    if (name.empty() || name.find_first_of("\"\n\r") != std::string::npos) return {};
    if (name.find(' ') == std::string::npos && name.find('\t') == std::string::npos) return name;
    // Only a # after a blank is refused: "A#1" has already gone out bare above, while "A #1" gives
    // an empty word.
    if (name.find(" #") != std::string::npos || name.find("\t#") != std::string::npos) return {};
    return "\"" + name + "\"";
}

} // namespace

// Input becomes script lines in stages: Record words each event, Write adds it to _lines, and
// EndFrame and Finish save the whole text. The path is tried here first, so a bad one is reported
// at the start and switches recording off. The clock starts now, so the first timed save comes
// kSaveSeconds later.
InputRecorder::InputRecorder(std::string path, std::string header)
    : _path(std::move(path)), _header(std::move(header)), _lastSave(std::chrono::steady_clock::now()) {
    if (!_header.empty() && _header.back() != '\n') _header += '\n';
    const PreferenceFile file(_path);
    std::string error;
    if (file.kind() == PreferenceFile::Kind::Other) {
        error = "it is " + file.what();
    } else if (file.kind() == PreferenceFile::Kind::DanglingLink) {
        error = "it is a symbolic link to nothing";
    } else if (!file.TryWrite(_header, error)) {
        // The reason is in `error`.
    }
    if (!error.empty()) {
        Log::WarningF("Input recording ", _path, " cannot be written (", error,
                      "); the game plays on without recording its input");
        _recording = false;
    }
}

std::string InputRecorder::Number(float value) {
    // The fewest digits that read back as the same float (the browser's C++ library has no
    // floating-point to_chars).
    char buffer[64] = "0";
    bool exact = false;
    for (int decimals = 0; decimals <= 9 && !exact; ++decimals) {
        // For 0.1f, no decimals gives "0", which reads back as another value, and one gives "0.1",
        // which matches and ends the loop. Even the largest float, with 39 digits, a sign, a point
        // and nine decimals, fits the buffer.
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
        exact = std::strtof(buffer, nullptr) == value;
    }
    // Reached by values too small for nine decimals, such as 1e-12, and by NaN, which equals
    // nothing. Nine significant digits are enough to bring back any finite float.
    if (!exact) std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    std::string text(buffer);
    return text == "-0" ? "0" : text;
}

std::string InputRecorder::TextLine(std::string_view typed) {
    std::string clean;
    clean.reserve(typed.size());
    // A line break would end the line; typing never gives one.
    for (char c : typed)
        if (c != '\n' && c != '\r') clean += c;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // Quotes are for text whose ends are blank or whose start or inner # could be read as
    // something else. So a#b stays bare, and so does a quote or backslash in the middle, which is
    // escaped only inside a quoted line.
    bool quote = clean.empty() || blank(clean.front()) || blank(clean.back()) || clean.front() == '#' ||
                 clean.front() == '"' || clean.find(" #") != std::string::npos ||
                 clean.find("\t#") != std::string::npos;
    if (!quote) return "text " + clean;
    std::string line = "text \"";
    for (char c : clean) {
        if (c == '"' || c == '\\') line += '\\';
        line += c;
    }
    return line + "\"";
}

// The result points into _presses, so it must not be used once an entry has been added or erased.
InputRecorder::Press* InputRecorder::FindPress(int pointerId) {
    for (Press& p : _presses)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

std::string InputRecorder::PointerPlace(const InputEvent& e, const std::string& control,
                                        const ControlCentre& centreOf) const {
    const std::string id = std::to_string(e.pointerId) + " ";
    glm::vec2 centre{0, 0};
    // The centre is asked for at each event, so the offset is from where the control is now. With
    // "Fire" centred on (100, 50), pointer 0 at (103, 50) gives "0 @Fire 3 0". If the centre
    // cannot be had, the plain position is written.
    if (!control.empty() && centreOf && centreOf(control, centre)) {
        const std::string word = ControlWord(control);
        const glm::vec2 offset = e.position - centre;
        if (offset == glm::vec2{0, 0}) return id + "@" + word;
        return id + "@" + word + " " + Number(offset.x) + " " + Number(offset.y);
    }
    return id + Number(e.position.x) + " " + Number(e.position.y);
}

void InputRecorder::Write(uint64_t frame, const std::string& body) {
    if (_full) return;
    std::string line = std::to_string(frame) + " " + body + "\n";
    // Past this a script is refused unread: a recording that large would not play again.
    if (_header.size() + _lines.size() + line.size() > FileLimit::kInputScript) {
        // Once set, this also turns away shorter lines that would still fit, so the recording ends
        // at one point instead of having gaps, and the warning comes once.
        _full = true;
        Log::WarningF("Input recording ", _path, " has reached the ",
                      FileLimit::Amount(FileLimit::kInputScript),
                      " an input script may hold; the input from frame ", frame, " on is not recorded");
        return;
    }
    _lines += line;
    _dirty = true;
}

void InputRecorder::FlushPending() {
    if (!_pending.open) return;
    _pending.open = false;
    // The line goes out under the frame of its own press, which may be earlier than that of the
    // event that flushes it.
    Write(_pendingFrame, _pending.line);
}

void InputRecorder::Record(uint64_t frame, const InputEvent& e, const ControlAt& controlAt,
                           const ControlCentre& centreOf) {
    // Automatic events leave before the pending press is looked at, so one that falls between a
    // press and its release does not split the tap.
    if (!_recording || e.automatic) return;
    using T = InputEvent::Type;
    if (_pending.open) {
        if (frame == _pendingFrame && Completes(_pending.event, e)) {
            _pending.open = false;
            // The first " down " is the verb, as it comes before any name: "pad 0 down A" becomes
            // "pad 0 tap A", and a control called "Go down now" keeps its name.
            const size_t at = _pending.line.find(" down ");
            Write(frame, _pending.line.replace(at, 6, " tap "));
            if (e.type == T::PointerUp)
                std::erase_if(_presses, [&e](const Press& p) { return p.pointerId == e.pointerId; });
            return;
        }
        // The held press must be written before this event's own line, or the script would have
        // them in the wrong order.
        FlushPending();
    }
    // Holds a press back until the next event or the end of the frame shows whether it is a tap.
    // The flush above has emptied _pending by now, so no earlier press is overwritten.
    const auto open = [&](std::string line) {
        _pending.open = true;
        _pending.event = e;
        _pending.line = std::move(line);
        _pendingFrame = frame;
    };
    const std::string pad = "pad " + std::to_string(e.gamepad) + " ";
    switch (e.type) {
    case T::KeyDown:
    case T::KeyUp: {
        const std::string_view name = ScancodeName(e.key);
        // A key no script can name plays no part in the game either.
        if (name.empty()) return;
        if (e.type == T::KeyUp) {
            Write(frame, "key up " + std::string(name));
        } else if (e.repeat) {
            // A repeat is written at once, since only a first press can become a tap.
            Write(frame, "key repeat " + std::string(name));
        } else {
            open("key down " + std::string(name));
        }
        return;
    }
    case T::Text:
        if (!e.text().empty()) Write(frame, TextLine(e.text()));
        return;
    case T::PointerDown: {
        Press* press = FindPress(e.pointerId);
        // A second press of the same pointer reuses its entry, so each id has one at most, and the
        // control of the old press is cleared below.
        if (!press) {
            _presses.push_back({e.pointerId, {}});
            press = &_presses.back();
        }
        press->control.clear();
        std::string name;
        glm::vec2 centre{0, 0};
        // A control is kept only if a script can write its name, so PointerPlace never puts an
        // empty word after the "@".
        if (controlAt && controlAt(e.position, name, centre) && !ControlWord(name).empty())
            press->control = name;
        open("pointer down " + PointerPlace(e, press->control, centreOf));
        return;
    }
    case T::PointerMove: {
        // A mouse moving with no button held works nothing.
        const Press* press = FindPress(e.pointerId);
        // The place is given from the control that was pressed, even when the pointer has since
        // left it.
        if (press) Write(frame, "pointer drag " + PointerPlace(e, press->control, centreOf));
        return;
    }
    case T::PointerUp: {
        const Press* press = FindPress(e.pointerId);
        // A release with no known press is still written, with its plain position. The entry is
        // erased only afterwards, because the line is built from it.
        Write(frame, "pointer up " + PointerPlace(e, press ? press->control : std::string(), centreOf));
        std::erase_if(_presses, [&e](const Press& p) { return p.pointerId == e.pointerId; });
        return;
    }
    case T::Stick:
        Write(frame, "stick " + Number(e.stick.x) + " " + Number(e.stick.y));
        return;
    case T::GamepadAdded:
        Write(frame, pad + "connect");
        return;
    case T::GamepadRemoved:
        Write(frame, pad + "disconnect");
        return;
    case T::GamepadButtonDown:
        open(pad + "down " + std::string(GamepadButtonName(e.button)));
        return;
    case T::GamepadButtonUp:
        Write(frame, pad + "up " + std::string(GamepadButtonName(e.button)));
        return;
    case T::GamepadAxisMotion:
        Write(frame, pad + "axis " + std::string(GamepadAxisName(e.axis)) + " " + Number(e.value));
        return;
    }
}

void InputRecorder::EndFrame() {
    // Flushing here keeps a tap within one frame: a release in the next frame gets a line of its
    // own.
    FlushPending();
    if (!_recording || !_dirty) return;
    const auto now = std::chrono::steady_clock::now();
    if (std::chrono::duration<double>(now - _lastSave).count() < kSaveSeconds) return;
    Save();
}

std::string InputRecorder::text() const {
    std::string all = _header + _lines;
    // A press still held back is shown as a plain "down" line, without being closed, so it can
    // still become a tap.
    if (_pending.open) all += std::to_string(_pendingFrame) + " " + _pending.line + "\n";
    return all;
}

bool InputRecorder::Save() {
    // Set before the outcome is known, so after a failure EndFrame also waits kSaveSeconds before
    // it tries again.
    _lastSave = std::chrono::steady_clock::now();
    PreferenceFile file(_path);
    std::string error;
    // Made at the first save, and only ever the file this recording wrote after that.
    const PreferenceFile::Identity expected =
        _saved ? PreferenceFile::Identity{_identity.exists, _identity.device, _identity.inode}
               : IdentityOf(file.target());
    if (file.kind() == PreferenceFile::Kind::Other) {
        error = file.target() + " is " + file.what();
    } else if (file.WriteAtomically(text(), expected, error)) {
        _saved = true;
        _dirty = false;
        // Looked up again after each write, so the next save expects the file as this one left it.
        const PreferenceFile::Identity made = IdentityOf(file.target());
        _identity = {made.exists, made.device, made.inode};
        return true;
    }
    // _failed is not cleared by a later success here, so repeated failures warn once. _dirty stays
    // as it was, which lets EndFrame try again.
    if (!_failed) {
        Log::WarningF("Input recording ", _path, " could not be saved (", error,
                      "); the game plays on and tries again");
    }
    _failed = true;
    return false;
}

bool InputRecorder::Finish() {
    if (!_recording) return false;
    FlushPending();
    // A run without any input is not dirty but has not been saved either, so it still gets its
    // file, with the header alone.
    const bool saved = (!_dirty && _saved) || Save();
    // A recording cut at the size limit is whole as a file, but not the whole run's input.
    return saved && !_full;
}

} // namespace engine
