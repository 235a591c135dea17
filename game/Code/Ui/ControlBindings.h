// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/GamepadControls.h"
#include "engine/platform/Scancode.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a player does in a run with a key or a pad's button. The menus keep their own keys
// (arrows, Return, Backspace; the d-pad, A and B), and the pad's left stick always steers.
enum class PlayAction : uint8_t { RunLeft, RunRight, Up, Down, Jump, Sword, Drone, Squat, Ultimate, Pause };

// Which keys and pad buttons play which action: one or two keys and one or two buttons each, and
// never one key or button on two actions, so no press ever does two things. Kept in Data and
// stored as one versioned text entry of the preference file.
class ControlBindings final {
public:
    static constexpr int kVersion = 1;
    static constexpr size_t kActionCount = 10;
    static constexpr size_t kMostPerAction = 2;
    static constexpr std::array<PlayAction, kActionCount> kActions{
        PlayAction::RunLeft,  PlayAction::RunRight, PlayAction::Up,    PlayAction::Down,
        PlayAction::Jump,     PlayAction::Sword,    PlayAction::Drone, PlayAction::Squat,
        PlayAction::Ultimate, PlayAction::Pause};

    // The keys or buttons of one action, in order (the first is the one shown first and pressed by
    // the built-in player).
    template <class Code> struct Set {
        std::array<Code, kMostPerAction> codes{};
        uint8_t count = 0;
        bool Has(Code code) const {
            for (uint8_t i = 0; i < count; ++i)
                if (codes[i] == code) return true;
            return false;
        }
        bool operator==(const Set&) const = default;
    };
    using Keys = Set<engine::Scancode>;
    using Buttons = Set<engine::GamepadButton>;

    enum class Refusal : uint8_t {
        None,
        // Another action has it: `holder`.
        Taken,
        // Never a play key: F11 switches fullscreen, a pad's Guide button is the system's, and a
        // key the game has no name for could be neither shown nor stored.
        Reserved,
    };
    struct Outcome {
        Refusal refusal = Refusal::None;
        PlayAction holder = PlayAction::RunLeft;
    };

    // The controls as they are at a first launch (listed in docs/input.md).
    static ControlBindings Defaults();

    const Keys& keys(PlayAction action) const { return _keys[Index(action)]; }
    const Buttons& buttons(PlayAction action) const { return _buttons[Index(action)]; }
    // The action's first key: the one the built-in player presses.
    engine::Scancode FirstKey(PlayAction action) const { return keys(action).codes[0]; }
    // The action a key or a button plays, if any.
    std::optional<PlayAction> ActionOf(engine::Scancode key) const;
    std::optional<PlayAction> ActionOf(engine::GamepadButton button) const;

    // The key (or button) becomes the action's only one, unless it is refused; a refused one
    // changes nothing. The action's own key is never refused.
    Outcome BindKey(PlayAction action, engine::Scancode key);
    Outcome BindButton(PlayAction action, engine::GamepadButton button);
    static bool Reserved(engine::Scancode key);
    static bool Reserved(engine::GamepadButton button);

    // The preference file's entry: "version 1; RunLeft: A Left / DpadLeft; ...", keys and buttons
    // by the names input scripts use.
    std::string Text() const;
    // What an entry reads as. Whatever is wrong in it (an unknown action, a key or button without
    // a name, no key, more than two, one key or button on two actions) plays as at first, and
    // everything else as stored; `problem` says what was wrong, in one sentence. An entry of a
    // newer game is not read at all: the defaults play, and `newer` says to leave it as it is.
    struct Read;
    static Read FromText(std::string_view text);

    // The name an action is stored under ("RunLeft"), and back.
    static std::string_view Name(PlayAction action);
    static std::optional<PlayAction> ParseName(std::string_view name);
    static size_t Index(PlayAction action) { return static_cast<size_t>(action) % kActionCount; }

    bool operator==(const ControlBindings&) const = default;

private:
    std::array<Keys, kActionCount> _keys{};
    std::array<Buttons, kActionCount> _buttons{};
};

struct ControlBindings::Read {
    ControlBindings bindings;
    std::string problem;
    bool newer = false;
};
