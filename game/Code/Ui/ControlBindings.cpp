// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/ControlBindings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace {

using engine::GamepadButton;
using engine::Scancode;

// Each name stands at its action's Index, so the order here must follow the enum. Text writes
// these names and ParseName looks them up, so a changed name makes entries already stored name an
// unknown action.
constexpr std::array<std::string_view, ControlBindings::kActionCount> kNames{
    "RunLeft", "RunRight", "Up", "Down", "Jump", "Sword", "Drone", "Squat", "Ultimate", "Pause"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts matter too: tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Always gives at least one part, even for empty text, which is why FromText can take
// parts.front() unchecked. Empty parts are kept: "a;;b" gives "a", "" and "b". The parts are
// views, valid only as long as the text is.
std::vector<std::string_view> Split(std::string_view s, char by) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the last character so that the end closes the last part; the size test
    // comes first, so s[i] is not read there.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == by) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    // Spaces in a row give empty parts, which are dropped here.
    for (std::string_view part : Split(s, ' '))
        if (!Trim(part).empty()) words.push_back(Trim(part));
    return words;
}

// Builds a set from a written-out list, keeping its order. The list must fit in the set's codes
// and name no code twice, as neither is checked.
template <class Code, size_t N> ControlBindings::Set<Code> Of(const Code (&codes)[N]) {
    ControlBindings::Set<Code> set;
    for (Code c : codes)
        set.codes[set.count++] = c;
    return set;
}

std::string Quoted(std::string_view word) {
    // A damaged entry's word is named, but never at length.
    constexpr size_t kMostShown = 40;
    return "\"" + std::string(word.substr(0, kMostShown)) + (word.size() > kMostShown ? "...\"" : "\"");
}

// Reads one action's keys or buttons; false (with the reason added) when they cannot be played as written.
template <class Code, class Parse, class Reserved>
bool ReadSet(std::string_view text, std::string_view action, const char* what, Parse parse, Reserved reserved,
             ControlBindings::Set<Code>& out, std::vector<std::string>& problems) {
    const std::vector<std::string_view> words = Words(text);
    ControlBindings::Set<Code> set;
    for (std::string_view word : words) {
        // One word that is unknown or reserved rejects the whole list. As out is written only at
        // the end, the caller's set then stays as it was, which in FromText means the default.
        const std::optional<Code> code = parse(word);
        if (!code || reserved(*code)) {
            problems.push_back(engine::Log::Join("gives ", action, " the ", what, " ", Quoted(word),
                                                 ", which no ", what, " can be"));
            return false;
        }
        // Tested before the limit, so a repeated word in a full set is reported as a repeat, not
        // as one too many. The set itself stays good.
        if (set.Has(*code)) {
            problems.push_back(engine::Log::Join("names the ", what, " ", word, " twice for ", action));
            continue;
        }
        if (set.count == ControlBindings::kMostPerAction) {
            problems.push_back(engine::Log::Join("gives ", action, " more than ",
                                                 ControlBindings::kMostPerAction, " ", what, "s"));
            // The first kMostPerAction codes are kept and the words after them are not looked at.
            break;
        }
        set.codes[set.count++] = *code;
    }
    // Reached with nothing only when the text held no words, since a bad word has already
    // returned.
    if (set.count == 0) {
        problems.push_back(engine::Log::Join("gives ", action, " no ", what));
        return false;
    }
    out = set;
    return true;
}

// Two actions on one key (or button): both play as at first, and again until no two share one;
// the defaults share none, so this ends.
template <class Code, class Name>
void Untangle(std::array<ControlBindings::Set<Code>, ControlBindings::kActionCount>& sets,
              const std::array<ControlBindings::Set<Code>, ControlBindings::kActionCount>& defaults,
              Name name, std::vector<std::string>& problems) {
    // Say Jump is stored on E, Drone on Space, and Sword keeps its default E. The first pass finds
    // Jump and Sword on E and resets both, which puts Jump on Space. The second finds Jump and
    // Drone on Space and resets both, Drone to Q. The third finds nothing and returns. Each pass
    // with a clash returns at least one changed action to its default, since two defaults can't
    // clash.
    for (;;) {
        std::array<bool, ControlBindings::kActionCount> reset{};
        bool any = false;
        for (size_t a = 0; a < sets.size(); ++a) {
            for (size_t b = a + 1; b < sets.size(); ++b) {
                for (uint8_t i = 0; i < sets[a].count; ++i) {
                    if (!sets[b].Has(sets[a].codes[i])) continue;
                    problems.push_back(engine::Log::Join("gives ", name(sets[a].codes[i]), " to both ",
                                                         kNames[a], " and ", kNames[b]));
                    // Only marked here: the sets stay unchanged until the whole pass is done, so
                    // every clash in it is seen whatever the order of actions.
                    reset[a] = reset[b] = any = true;
                    // One shared code is enough to reset the pair, so further ones are not
                    // reported.
                    break;
                }
            }
        }
        if (!any) return;
        for (size_t a = 0; a < sets.size(); ++a)
            if (reset[a]) sets[a] = defaults[a];
    }
}

} // namespace

// No key or button may appear under two actions here: Untangle falls back on these sets and would
// loop forever if two of them clashed.
ControlBindings ControlBindings::Defaults() {
    ControlBindings b;
    const auto set = [&b](PlayAction a, ControlBindings::Keys keys, ControlBindings::Buttons buttons) {
        b._keys[Index(a)] = keys;
        b._buttons[Index(a)] = buttons;
    };
    set(PlayAction::RunLeft, Of({Scancode::A, Scancode::Left}), Of({GamepadButton::DpadLeft}));
    set(PlayAction::RunRight, Of({Scancode::D, Scancode::Right}), Of({GamepadButton::DpadRight}));
    set(PlayAction::Up, Of({Scancode::W, Scancode::Up}), Of({GamepadButton::DpadUp}));
    set(PlayAction::Down, Of({Scancode::S, Scancode::Down}), Of({GamepadButton::DpadDown}));
    set(PlayAction::Jump, Of({Scancode::Space}), Of({GamepadButton::A}));
    set(PlayAction::Sword, Of({Scancode::E}), Of({GamepadButton::X}));
    set(PlayAction::Drone, Of({Scancode::Q}), Of({GamepadButton::Y}));
    set(PlayAction::Squat, Of({Scancode::C, Scancode::LeftCtrl}), Of({GamepadButton::B}));
    set(PlayAction::Ultimate, Of({Scancode::R}),
        Of({GamepadButton::RightShoulder, GamepadButton::LeftShoulder}));
    set(PlayAction::Pause, Of({Scancode::Escape, Scancode::P}),
        Of({GamepadButton::Start, GamepadButton::Back}));
    return b;
}

// Takes the first match in the order of kActions; nullopt means the key is free.
std::optional<PlayAction> ControlBindings::ActionOf(engine::Scancode key) const {
    for (PlayAction a : kActions)
        if (_keys[Index(a)].Has(key)) return a;
    return std::nullopt;
}

std::optional<PlayAction> ControlBindings::ActionOf(engine::GamepadButton button) const {
    for (PlayAction a : kActions)
        if (_buttons[Index(a)].Has(button)) return a;
    return std::nullopt;
}

bool ControlBindings::Reserved(engine::Scancode key) {
    // A key without a name can't be bound, because Text stores keys by name and could not write
    // it.
    return key == Scancode::F11 || engine::ScancodeName(key).empty();
}

bool ControlBindings::Reserved(engine::GamepadButton button) {
    return button == GamepadButton::Guide || engine::GamepadButtonName(button).empty();
}

// Both checks come before the write, so a refusal changes nothing. With the defaults, binding Jump
// to A is refused as Taken and names RunLeft as the holder.
ControlBindings::Outcome ControlBindings::BindKey(PlayAction action, engine::Scancode key) {
    if (Reserved(key)) return {Refusal::Reserved, action};
    const std::optional<PlayAction> holder = ActionOf(key);
    if (holder && *holder != action) return {Refusal::Taken, *holder};
    // Replaces the whole set, not just one key: binding RunLeft to Left, which it already holds,
    // leaves it Left alone and frees A.
    _keys[Index(action)] = Of({key});
    return {};
}

// Follows the rules of BindKey, but leaves the action's keys untouched.
ControlBindings::Outcome ControlBindings::BindButton(PlayAction action, engine::GamepadButton button) {
    if (Reserved(button)) return {Refusal::Reserved, action};
    const std::optional<PlayAction> holder = ActionOf(button);
    if (holder && *holder != action) return {Refusal::Taken, *holder};
    _buttons[Index(action)] = Of({button});
    return {};
}

std::string_view ControlBindings::Name(PlayAction action) {
    return kNames[Index(action)];
}

std::optional<PlayAction> ControlBindings::ParseName(std::string_view name) {
    for (PlayAction a : kActions)
        if (SameIgnoringCase(kNames[Index(a)], name)) return a;
    return std::nullopt;
}

// Writes the form FromText reads: the version, then for each action "; name: keys / buttons", with
// spaces between codes.
std::string ControlBindings::Text() const {
    std::string text = engine::Log::Join("version ", kVersion);
    for (PlayAction a : kActions) {
        text += "; ";
        text += Name(a);
        text += ":";
        const Keys& keys = _keys[Index(a)];
        for (uint8_t i = 0; i < keys.count; ++i) {
            text += " ";
            text += engine::ScancodeName(keys.codes[i]);
        }
        // Written even when no buttons follow, since FromText reports an entry without a slash.
        text += " /";
        const Buttons& buttons = _buttons[Index(a)];
        for (uint8_t i = 0; i < buttons.count; ++i) {
            text += " ";
            text += engine::GamepadButtonName(buttons.codes[i]);
        }
    }
    return text;
}

ControlBindings::Read ControlBindings::FromText(std::string_view text) {
    const ControlBindings defaults = Defaults();
    // Starts from the defaults, so an action that is not named, or can't be read, keeps its
    // default without further work.
    Read read{defaults, {}, false};
    const std::vector<std::string_view> parts = Split(text, ';');
    // "version N" first: without it nothing in the entry can be trusted to mean what this game means.
    const std::vector<std::string_view> head = Words(parts.front());
    long long version = 0;
    const bool versioned =
        head.size() == 2 && head[0] == "version" &&
        std::from_chars(head[1].data(), head[1].data() + head[1].size(), version).ec == std::errc() &&
        version >= 1;
    // Stops before any action is read, so the defaults are returned whole. "version 0" and a lone
    // "version" both end here.
    if (!versioned) {
        read.problem = "does not begin with its version; every control plays as at first";
        return read;
    }
    if (version > kVersion) {
        // Tells the caller this is not a damaged entry but one to leave in place.
        read.newer = true;
        read.problem =
            engine::Log::Join("is of a newer game (version ", version,
                              "); the controls play as at first this run, and the entry is kept as it is");
        return read;
    }
    std::vector<std::string> problems;
    std::array<bool, kActionCount> seen{};
    ControlBindings& b = read.bindings;
    for (size_t p = 1; p < parts.size(); ++p) {
        const std::string_view part = Trim(parts[p]);
        // A semicolon at the end, or two in a row, is no error.
        if (part.empty()) continue;
        const size_t colon = part.find(':');
        if (colon == std::string_view::npos) {
            problems.push_back("cannot read " + Quoted(part));
            continue;
        }
        const std::string_view name = Trim(part.substr(0, colon));
        const std::optional<PlayAction> action = ParseName(name);
        if (!action) {
            problems.push_back("names an unknown action " + Quoted(name));
            continue;
        }
        const size_t i = Index(*action);
        // The first mention wins. It is marked as seen before its codes are read, so a second one
        // is refused even if the first turns out unreadable.
        if (seen[i]) {
            problems.push_back(engine::Log::Join("names ", kNames[i], " twice"));
            continue;
        }
        seen[i] = true;
        const std::string_view rest = part.substr(colon + 1);
        const size_t slash = rest.find('/');
        // Without a slash, substr takes all of the rest, so the keys are still read before the
        // missing buttons are reported. Keys and buttons fail separately: a bad key leaves good
        // buttons in force.
        ReadSet<Scancode>(
            rest.substr(0, slash), kNames[i], "key", engine::ParseScancode,
            [](Scancode k) { return Reserved(k); }, b._keys[i], problems);
        if (slash == std::string_view::npos) {
            problems.push_back(engine::Log::Join("gives ", kNames[i], " no buttons after a \"/\""));
            continue;
        }
        ReadSet<GamepadButton>(
            rest.substr(slash + 1), kNames[i], "button", engine::ParseGamepadButton,
            [](GamepadButton g) { return Reserved(g); }, b._buttons[i], problems);
    }
    // Has to wait until all entries are read, because a stored key may clash with a later action
    // or with the default of one never named. Keys and buttons are untangled apart, so a shared
    // key doesn't reset any buttons.
    Untangle(
        b._keys, defaults._keys, [](Scancode k) { return engine::ScancodeName(k); }, problems);
    Untangle(
        b._buttons, defaults._buttons, [](GamepadButton g) { return engine::GamepadButtonName(g); },
        problems);
    if (!problems.empty()) {
        std::string joined;
        for (const std::string& problem : problems)
            joined += (joined.empty() ? "" : "; ") + problem;
        // Set only when something was wrong, so an empty problem means the entry was read without
        // complaint.
        read.problem = joined + "; what is wrong plays as at first, the rest as stored";
    }
    return read;
}
