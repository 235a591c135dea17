// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/InputScript.h"

#include "engine/core/FileLimit.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the next word; `rest` keeps what follows it.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    size_t end = 0;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t')
        ++end;
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    rest = Trim(rest);
    return word;
}

// What a line says before its comment: a # at the start of a word begins one, so a note can
// follow any line, while a # inside a word (typed text such as "No#1") is kept.
std::string_view WithoutComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return Trim(line.substr(0, i));
    }
    return line;
}

// A word of the line as it appears in a report: quoted, and cut short, since
// a line of a damaged file can be of any length.
// Frames as large as a whole number in the script can be, and no larger.
constexpr uint64_t kLastFrame = static_cast<uint64_t>(std::numeric_limits<long long>::max());

// A damaged file can hold millions of bad lines: the first few are named, the rest only counted.
constexpr size_t kWarnedLines = 10;

std::string Quoted(std::string_view word) {
    constexpr size_t kShown = 40;
    if (word.size() <= kShown) return "\"" + std::string(word) + "\"";
    size_t n = kShown;
    // Never cut a character in two.
    while (n > 0 && (static_cast<unsigned char>(word[n]) & 0xC0) == 0x80)
        --n;
    return "\"" + std::string(word.substr(0, n)) + "...\" (" + std::to_string(word.size()) + " bytes)";
}

bool ToInt(std::string_view s, long long& out) {
    // The number must fill the word: from_chars stops at the first character it cannot use, so
    // "12a" leaves p short of the end and fails. It takes no leading plus sign either, which is
    // why Parse cuts the one off a relative frame.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

bool ToFloat(std::string_view s, float& out) {
    // strtof needs a terminated string, which a view into the script is not, hence the copy; the
    // length limit keeps it small.
    if (s.empty() || s.size() > 64) return false;
    std::string copy(s);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    // The finite check turns away "inf" and "nan", which strtof accepts, and values too large for
    // a float.
    return end && *end == '\0' && std::isfinite(out);
}

// Hands out the words of one line in turn. Each step returns false on failure, so readers chain
// the steps with || and stop at the first that fails. rest is a view of the script text and holds
// what has not been taken yet.
struct LineReader {
    int line;
    std::string_view rest;
    std::string error;

    bool Fail(std::string message) {
        // The first failure is kept, as it is the one nearest the cause.
        if (error.empty()) error = std::move(message);
        return false;
    }
    bool Word(std::string_view& out, const char* what) {
        out = NextWord(rest);
        if (out.empty()) return Fail(std::string("missing ") + what);
        return true;
    }
    bool Float(float& out, const char* what) {
        std::string_view w;
        if (!Word(w, what)) return false;
        if (!ToFloat(w, out)) return Fail(std::string(what) + " " + Quoted(w) + " is not a number");
        return true;
    }
    bool Int(int& out, const char* what, long long low, long long high) {
        std::string_view w;
        if (!Word(w, what)) return false;
        long long v = 0;
        // v is a long long, so the range is checked before the cast to int could lose anything;
        // both ends are allowed.
        if (!ToInt(w, v) || v < low || v > high) {
            return Fail(std::string(what) + " " + Quoted(w) + " is not a whole number from " +
                        std::to_string(low) + " to " + std::to_string(high));
        }
        out = static_cast<int>(v);
        return true;
    }
    bool End() {
        if (!rest.empty()) return Fail("unexpected " + Quoted(rest) + " at the end");
        return true;
    }
};

bool ReadKey(LineReader& r, std::vector<InputEvent>& out) {
    std::string_view action, name;
    if (!r.Word(action, "key action (down, up, tap or repeat)") || !r.Word(name, "key name")) return false;
    auto key = ParseScancode(name);
    if (!key) return r.Fail("unknown key " + Quoted(name));
    if (!r.End()) return false;
    if (action == "down") {
        out.push_back(InputEvent::Key(*key, true));
    } else if (action == "up") {
        out.push_back(InputEvent::Key(*key, false));
    } else if (action == "tap") {
        out.push_back(InputEvent::Key(*key, true));
        out.push_back(InputEvent::Key(*key, false));
    } else if (action == "repeat") {
        // The platform's repeat of a held key: a text field's Backspace takes it, a game key does not.
        out.push_back(InputEvent::Key(*key, true, true));
    } else {
        return r.Fail("key action " + Quoted(action) + " is not down, up, tap or repeat");
    }
    return true;
}

// Where a pointer event goes: "X Y" in design pixels, or "@NAME [DX DY]", a control's centre
// (moved by DX, DY) found when the event plays. A name with spaces is quoted (@"Show me how").
bool ReadPointerPlace(LineReader& r, glm::vec2& at, std::string& control) {
    if (!r.rest.empty() && r.rest.front() == '@') {
        r.rest.remove_prefix(1);
        std::string_view name;
        if (!r.rest.empty() && r.rest.front() == '"') {
            const size_t close = r.rest.find('"', 1);
            if (close == std::string_view::npos) return r.Fail("missing closing quote after @\"");
            name = r.rest.substr(1, close - 1);
            r.rest = Trim(r.rest.substr(close + 1));
        } else {
            name = NextWord(r.rest);
        }
        if (name.empty()) return r.Fail("missing control name after @");
        control.assign(name);
        at = {0, 0};
        if (r.rest.empty()) return true;
        return r.Float(at.x, "x offset") && r.Float(at.y, "y offset");
    }
    return r.Float(at.x, "x") && r.Float(at.y, "y");
}

bool ReadPointer(LineReader& r, std::vector<InputEvent>& out, std::string& control) {
    std::string_view action;
    int id = 0;
    glm::vec2 p{0, 0};
    if (!r.Word(action, "pointer action (down, drag, up or tap)")) return false;
    if (!r.Int(id, "pointer identifier", -1, 63) || !ReadPointerPlace(r, p, control) || !r.End())
        return false;
    if (action == "down") {
        out.push_back(InputEvent::PointerDown(id, p));
    } else if (action == "drag" || action == "move") {
        out.push_back(InputEvent::PointerMove(id, p));
    } else if (action == "up") {
        out.push_back(InputEvent::PointerUp(id, p));
    } else if (action == "tap") {
        out.push_back(InputEvent::PointerDown(id, p));
        out.push_back(InputEvent::PointerUp(id, p));
    } else {
        return r.Fail("pointer action " + Quoted(action) + " is not down, drag, up or tap");
    }
    return true;
}

bool ReadStick(LineReader& r, std::vector<InputEvent>& out) {
    float x = 0, y = 0;
    if (!r.Float(x, "stick x") || !r.Float(y, "stick y") || !r.End()) return false;
    // StickDirection would clamp such a value in silence; here it is reported as a mistake in the
    // script.
    if (std::abs(x) > 1 || std::abs(y) > 1) return r.Fail("stick directions lie between -1 and 1");
    out.push_back(InputEvent::StickDirection({x, y}));
    return true;
}

// Quoted text ("..." with \" and \\ inside) from the line as written, its note still on it: what
// the bare form cannot say, a space alone or a word starting with "#". A note may follow.
bool ReadQuotedText(LineReader& r, std::string_view written, std::string& text) {
    size_t i = 1;
    for (; i < written.size() && written[i] != '"'; ++i) {
        char c = written[i];
        if (c == '\\') {
            if (i + 1 >= written.size() || (written[i + 1] != '"' && written[i + 1] != '\\'))
                return r.Fail("a backslash in quoted text goes before a quote or a backslash");
            c = written[++i];
        }
        text += c;
    }
    if (i >= written.size()) return r.Fail("missing closing quote after text \"");
    const std::string_view after = Trim(written.substr(i + 1));
    if (!after.empty() && after.front() != '#')
        return r.Fail("unexpected " + Quoted(after) + " after the quoted text");
    return true;
}

bool ReadText(LineReader& r, std::string_view written, std::vector<InputEvent>& out) {
    std::string quoted;
    std::string_view text = r.rest;
    if (!text.empty() && text.front() == '"') {
        if (!ReadQuotedText(r, written, quoted)) return false;
        text = quoted;
    }
    if (text.empty()) return r.Fail("missing text");
    // Long text arrives in several pieces, as a platform delivers it.
    while (!text.empty()) {
        InputEvent e = InputEvent::TextTyped(text);
        const size_t used = e.text().size();
        if (used == 0) return r.Fail("the text is not UTF-8");
        out.push_back(e);
        text.remove_prefix(used);
    }
    return true;
}

bool ReadPad(LineReader& r, std::vector<InputEvent>& out) {
    int id = 0;
    std::string_view action;
    if (!r.Int(id, "gamepad identifier", 0, 15) || !r.Word(action, "gamepad action")) return false;
    if (action == "connect" || action == "disconnect") {
        if (!r.End()) return false;
        out.push_back(InputEvent::GamepadConnection(id, action == "connect"));
        return true;
    }
    if (action == "down" || action == "up" || action == "tap") {
        std::string_view name;
        if (!r.Word(name, "gamepad button")) return false;
        auto button = ParseGamepadButton(name);
        if (!button) return r.Fail("unknown gamepad button " + Quoted(name));
        if (!r.End()) return false;
        // A tap passes both tests, so it adds the press and then the release; down and up pass one
        // each.
        if (action != "up") out.push_back(InputEvent::GamepadButtonChange(id, *button, true));
        if (action != "down") out.push_back(InputEvent::GamepadButtonChange(id, *button, false));
        return true;
    }
    if (action == "axis") {
        std::string_view name;
        float value = 0;
        if (!r.Word(name, "gamepad axis")) return false;
        auto axis = ParseGamepadAxis(name);
        if (!axis) return r.Fail("unknown gamepad axis " + Quoted(name));
        if (!r.Float(value, "axis value") || !r.End()) return false;
        if (std::abs(value) > 1) return r.Fail("axis values lie between -1 and 1");
        out.push_back(InputEvent::GamepadAxisChange(id, *axis, value));
        return true;
    }
    return r.Fail("gamepad action " + Quoted(action) + " is not connect, disconnect, down, up, tap or axis");
}

} // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
    InputScript script;
    script._source.assign(source);
    uint64_t previousFrame = 1;
    std::string control;
    int lineNumber = 0;
    std::vector<InputEvent> events;
    while (!text.empty() || lineNumber == 0) {
        const size_t newline = text.find('\n');
        std::string_view raw = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ++lineNumber;
        std::string_view body = WithoutComment(Trim(raw));
        if (body.empty()) {
            if (text.empty()) break;
            continue;
        }

        LineReader r{lineNumber, body, {}};
        events.clear();
        control.clear();
        std::string_view frameWord = NextWord(r.rest);
        long long frameValue = 0;
        uint64_t frame = 0;
        bool ok = true;
        if (frameWord.front() == '+') {
            if (!ToInt(frameWord.substr(1), frameValue) || frameValue < 0) {
                ok = r.Fail(Quoted(frameWord) + " is not a frame count after the line before");
            } else if (static_cast<uint64_t>(frameValue) > kLastFrame - previousFrame) {
                // Counted on from frame to frame, the sum would wrap round to an early frame.
                ok = r.Fail(Quoted(frameWord) + " goes past the last frame a run can have");
            } else {
                frame = previousFrame + static_cast<uint64_t>(frameValue);
            }
        } else if (!ToInt(frameWord, frameValue) || frameValue < 1) {
            ok = r.Fail(Quoted(frameWord) + " is not a frame number (frames count from 1)");
        } else {
            frame = static_cast<uint64_t>(frameValue);
        }
        if (ok) {
            std::string_view kind = NextWord(r.rest);
            if (kind == "key") {
                ok = ReadKey(r, events);
            } else if (kind == "pointer") {
                ok = ReadPointer(r, events, control);
            } else if (kind == "stick") {
                ok = ReadStick(r, events);
            } else if (kind == "text") {
                // The text's own words as written, for quoted text that holds what looks like a note.
                const std::string_view written =
                    Trim(raw.substr(static_cast<size_t>(r.rest.data() - raw.data())));
                ok = ReadText(r, written, events);
            } else if (kind == "pad") {
                ok = ReadPad(r, events);
            } else if (kind.empty()) {
                ok = r.Fail("missing event after the frame number");
            } else {
                ok = r.Fail("unknown event " + Quoted(kind));
            }
        }
        if (!ok) {
            if (script._problems.size() < kWarnedLines)
                Log::WarningF("Input script ", source, " line ", lineNumber, ": ", r.error,
                              "; the line is skipped");
            script._problems.push_back({lineNumber, std::move(r.error)});
        } else {
            previousFrame = frame;
            for (const InputEvent& e : events) {
                script._entries.push_back(
                    {frame, e, lineNumber, control, control.empty() ? glm::vec2{0, 0} : e.position});
            }
        }
        if (text.empty()) break;
    }
    if (script._problems.size() > kWarnedLines)
        Log::WarningF("Input script ", source, ": ", script._problems.size() - kWarnedLines,
                      " more lines cannot be read; they are skipped without a warning each");
    std::stable_sort(script._entries.begin(), script._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path) {
    std::string content, error;
    // A folder opens like a file and reads as nothing: it would replay an empty script without a word.
    switch (FileLimit::Read(path, FileLimit::kInputScript, content, error)) {
    case FileLimit::Result::Read:
        return Parse(content, path);
    case FileLimit::Result::TooLarge:
        Log::WarningF("Input script ", path, " ", error, "; no input is replayed");
        return std::nullopt;
    case FileLimit::Result::Unreadable:
        break;
    }
    Log::WarningF("Input script ", path, " cannot be read; no input is replayed");
    return std::nullopt;
}

} // namespace engine
