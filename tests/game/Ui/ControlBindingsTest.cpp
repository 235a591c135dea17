// SPDX-License-Identifier: GPL-3.0-or-later
// The remapping rules: which key or pad button an action may take, and what a stored entry reads as.
#include "Code/Ui/ControlBindings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::GamepadButton;
using engine::Scancode;
using Refusal = ControlBindings::Refusal;

// One action given other keys and buttons than at first.
struct Changed {
    // One change an expected value is built from. An empty list leaves that side of the action at
    // its defaults, so {Jump, {K}, {}} puts the jump on K and keeps its button A.
    PlayAction action;
    std::vector<Scancode> keys;
    std::vector<GamepadButton> buttons;
};

// Builds an expected value by replaying the changes, in order, through BindKey and BindButton on
// top of the defaults. The results of those calls are not looked at, and a refused bind changes
// nothing, so a change must be possible when its turn comes. That is why the row where Jump and
// Sword trade keys first parks the jump on K: that frees Space for the sword, which in turn frees
// E for the jump.
ControlBindings DefaultsWith(std::initializer_list<Changed> changes) {
    // Starts from the full defaults, so an action no change names keeps its first keys and buttons
    // in the expected value.
    ControlBindings b = ControlBindings::Defaults();
    for (const Changed& c : changes) {
        // Bound one at a time from a free start, so each list ends as written.
        for (Scancode k : c.keys)
            b.BindKey(c.action, k);
        for (GamepadButton g : c.buttons)
            b.BindButton(c.action, g);
        // A bind replaces what the action had on that side, so of two keys in one list just the
        // last would remain and the expected value would not be what the row says. ADD_FAILURE
        // marks the test as failed but lets it run on.
        if (c.keys.size() > 1 || c.buttons.size() > 1) ADD_FAILURE() << "one key and one button a change";
    }
    // Returned by value: the rows keep their own copies to compare against.
    return b;
}

} // namespace

// Failures name the bindings as the preference file would.
void PrintTo(const ControlBindings& b, std::ostream* os) {
    *os << b.Text();
}

// Counts the holders of each code through the Has sets instead of through ActionOf, since a lookup
// that returns one action could not show that a second one holds the same key.
TEST(ControlBindings, NoKeyOrButtonPlaysTwoActionsAtFirst) {
    const ControlBindings b = ControlBindings::Defaults();
    // Walks the whole scancode range, codes without a key name included, so a default on an odd
    // code is counted too.
    for (int k = 0; k < engine::kScancodeCount; ++k) {
        int actions = 0;
        for (PlayAction a : ControlBindings::kActions)
            actions += b.keys(a).Has(static_cast<Scancode>(k)) ? 1 : 0;
        // Zero is a good answer here, as many keys play nothing; two or more is the clash looked
        // for.
        EXPECT_LE(actions, 1) << engine::ScancodeName(static_cast<Scancode>(k));
    }
    // The same count for the pad, which has its own range of codes and its own sets.
    for (int g = 0; g < engine::kGamepadButtonCount; ++g) {
        int actions = 0;
        for (PlayAction a : ControlBindings::kActions)
            actions += b.buttons(a).Has(static_cast<GamepadButton>(g)) ? 1 : 0;
        EXPECT_LE(actions, 1) << engine::GamepadButtonName(static_cast<GamepadButton>(g));
    }
    // ActionOf is the way back from a key to its action. LeftCtrl and LeftShoulder are the second
    // entries of their actions ("C LeftCtrl", "RightShoulder LeftShoulder"), so the lookup must go
    // past the first.
    EXPECT_EQ(b.ActionOf(Scancode::Space), PlayAction::Jump);
    EXPECT_EQ(b.ActionOf(Scancode::LeftCtrl), PlayAction::Squat);
    EXPECT_EQ(b.ActionOf(GamepadButton::LeftShoulder), PlayAction::Ultimate);
    // Return belongs to no play action at first, yet it is not reserved: a later row binds the
    // jump to it.
    EXPECT_EQ(b.ActionOf(Scancode::Return), std::nullopt) << "the menus' own key";
}

// Each row makes one bind on fresh defaults and compares both the answer and the whole set of
// bindings afterwards.
TEST(ControlBindings, AKeyOrButtonAnotherActionHasIsRefusedAndNamesItsHolder) {
    const struct {
        const char* what;
        PlayAction action;
        // A row fills either key or button and leaves the other empty; the bind under test is
        // chosen by which one is there.
        std::optional<Scancode> key;
        std::optional<GamepadButton> button;
        Refusal refusal;
        // Compared just for a Taken refusal. The other rows repeat their own action here to fill
        // the field.
        PlayAction holder;
        // The complete bindings after the bind: the plain defaults wherever the bind is refused,
        // which shows that a refusal leaves nothing half changed.
        ControlBindings after;
    } cases[] = {
        {"a free key",
         PlayAction::Jump,
         Scancode::K,
         {},
         Refusal::None,
         PlayAction::Jump,
         DefaultsWith({{PlayAction::Jump, {Scancode::K}, {}}})},
        {"the sword's key",
         PlayAction::Jump,
         Scancode::E,
         {},
         Refusal::Taken,
         PlayAction::Sword,
         ControlBindings::Defaults()},
        {"the pause's second key",
         PlayAction::Sword,
         Scancode::P,
         {},
         Refusal::Taken,
         PlayAction::Pause,
         ControlBindings::Defaults()},
        {"its own key",
         PlayAction::Jump,
         Scancode::Space,
         {},
         Refusal::None,
         PlayAction::Jump,
         ControlBindings::Defaults()},
        {"its own second key, now its only one",
         PlayAction::RunLeft,
         Scancode::Left,
         {},
         Refusal::None,
         PlayAction::RunLeft,
         DefaultsWith({{PlayAction::RunLeft, {Scancode::Left}, {}}})},
        {"the fullscreen key",
         PlayAction::Jump,
         Scancode::F11,
         {},
         Refusal::Reserved,
         PlayAction::Jump,
         ControlBindings::Defaults()},
        {"a key without a name",
         PlayAction::Jump,
         static_cast<Scancode>(100),
         {},
         Refusal::Reserved,
         PlayAction::Jump,
         ControlBindings::Defaults()},
        {"the menus' Return",
         PlayAction::Jump,
         Scancode::Return,
         {},
         Refusal::None,
         PlayAction::Jump,
         DefaultsWith({{PlayAction::Jump, {Scancode::Return}, {}}})},
        {"a free button",
         PlayAction::Jump,
         {},
         GamepadButton::RightStick,
         Refusal::None,
         PlayAction::Jump,
         DefaultsWith({{PlayAction::Jump, {}, {GamepadButton::RightStick}}})},
        {"the squat's button",
         PlayAction::Jump,
         {},
         GamepadButton::B,
         Refusal::Taken,
         PlayAction::Squat,
         ControlBindings::Defaults()},
        {"the system's button",
         PlayAction::Pause,
         {},
         GamepadButton::Guide,
         Refusal::Reserved,
         PlayAction::Pause,
         ControlBindings::Defaults()},
        {"its own second button",
         PlayAction::Ultimate,
         {},
         GamepadButton::LeftShoulder,
         Refusal::None,
         PlayAction::Ultimate,
         DefaultsWith({{PlayAction::Ultimate, {}, {GamepadButton::LeftShoulder}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each row, so a key moved by one row is not missing in the next.
        ControlBindings b = ControlBindings::Defaults();
        // Without a key the button is dereferenced unchecked, so a new row must set one of the
        // two.
        const ControlBindings::Outcome outcome =
            c.key ? b.BindKey(c.action, *c.key) : b.BindButton(c.action, *c.button);
        EXPECT_EQ(outcome.refusal, c.refusal);
        // The holder has a meaning only when another action has the key: binding E to the jump
        // must name the sword.
        if (c.refusal == Refusal::Taken) {
            EXPECT_EQ(outcome.holder, c.holder);
        }
        // Comparing everything also catches side effects, such as a key taken from a third action
        // or buttons lost by a key bind. Binding Space to the jump, which already has it, must
        // leave the defaults as they were.
        EXPECT_EQ(b, c.after);
    }
    // A key once moved is free again: Space, given up by the jump, can go to the sword.
    ControlBindings b = ControlBindings::Defaults();
    // K replaces Space, so the jump holds one key again and Space has no holder.
    EXPECT_EQ(b.BindKey(PlayAction::Jump, Scancode::K).refusal, Refusal::None);
    EXPECT_EQ(b.ActionOf(Scancode::Space), std::nullopt);
    // The same call would have been refused as Taken before the line that moved the jump.
    EXPECT_EQ(b.BindKey(PlayAction::Sword, Scancode::Space).refusal, Refusal::None);
    EXPECT_EQ(b.ActionOf(Scancode::Space), PlayAction::Sword);
    EXPECT_EQ(b.ActionOf(Scancode::K), PlayAction::Jump);
}

// Pins the written form first and then the round trip, so that writer and reader cannot drift
// together unnoticed.
TEST(ControlBindings, TheStoredTextNamesEveryActionAndReadsBackAsItWas) {
    // After the version come the actions, split by semicolons. Keys stand before the slash and
    // buttons after it, and two of a kind are split by a space.
    EXPECT_EQ(ControlBindings::Defaults().Text(),
              "version 1; RunLeft: A Left / DpadLeft; RunRight: D Right / DpadRight; Up: W Up / DpadUp; "
              "Down: S Down / DpadDown; Jump: Space / A; Sword: E / X; Drone: Q / Y; Squat: C LeftCtrl / B; "
              "Ultimate: R / RightShoulder LeftShoulder; Pause: Escape P / Start Back");
    // Changes both sides of one action and just the keys of another. Pause must be written with
    // Backspace alone, its Escape and P gone, and still with Start and Back.
    const ControlBindings remapped =
        DefaultsWith({{PlayAction::Jump, {Scancode::K}, {GamepadButton::RightStick}},
                      {PlayAction::Pause, {Scancode::Backspace}, {}}});
    for (const ControlBindings& b : {ControlBindings::Defaults(), remapped}) {
        // Equality with the bindings that wrote the text is the check; an empty problem means that
        // the reader found nothing to mend in the writer's own output.
        const ControlBindings::Read read = ControlBindings::FromText(b.Text());
        EXPECT_EQ(read.bindings, b);
        EXPECT_EQ(read.problem, "");
        EXPECT_FALSE(read.newer);
    }
}

// A stored entry is judged as a whole, keys apart from buttons, with defaults standing in for what
// it leaves out. "Jump: E" alone therefore clashes with the sword's default E. Putting defaults
// back can clash again: with Sword on Space and both Jump and Drone on E, the last two go back to
// Space and Q, Jump then meets the sword on Space, and the sword returns to E. Only the squat's J
// is kept.
TEST(ControlBindings, AnEntryPlaysWhatIsRightAsStoredAndWhatIsWrongAsAtFirst) {
    const struct {
        const char* text;
        ControlBindings expected;
        const char* problem; // empty: none
        bool newer;
    } cases[] = {
        {"version 1; Jump: K / RightStick",
         DefaultsWith({{PlayAction::Jump, {Scancode::K}, {GamepadButton::RightStick}}}), "", false},
        {"version 1; Jump: K / A;", DefaultsWith({{PlayAction::Jump, {Scancode::K}, {}}}), "", false},
        // Two actions that trade keys.
        {"version 1; Jump: E / A; Sword: Space / X",
         DefaultsWith({{PlayAction::Jump, {Scancode::K}, {}},
                       {PlayAction::Sword, {Scancode::Space}, {}},
                       {PlayAction::Jump, {Scancode::E}, {}}}),
         "", false},
        // Unknown actions: left out, the rest kept.
        {"version 1; Jump: K / A; Fly: J / B", DefaultsWith({{PlayAction::Jump, {Scancode::K}, {}}}),
         "names an unknown action \"Fly\"", false},
        // One key on two actions: both as at first, the others as stored.
        {"version 1; Jump: E / A", ControlBindings::Defaults(), "gives E to both Jump and Sword", false},
        {"version 1; Jump: K / A; Sword: K / X; Drone: L / Y",
         DefaultsWith({{PlayAction::Drone, {Scancode::L}, {}}}), "gives K to both Jump and Sword", false},
        {"version 1; Jump: K / Y; Drone: L / Y",
         DefaultsWith({{PlayAction::Jump, {Scancode::K}, {}}, {PlayAction::Drone, {Scancode::L}, {}}}),
         "gives Y to both Jump and Drone", false},
        // A default put back can meet another stored key: that one goes back too.
        {"version 1; Sword: Space / X; Jump: E / A; Drone: E / Y; Squat: J / B",
         DefaultsWith({{PlayAction::Squat, {Scancode::J}, {}}}), "gives Space to both Jump and Sword", false},
        // A key or button that cannot be played: that action's keys (or buttons) as at first.
        {"version 1; Jump: Spcae / RightStick; Sword: K / X",
         DefaultsWith(
             {{PlayAction::Jump, {}, {GamepadButton::RightStick}}, {PlayAction::Sword, {Scancode::K}, {}}}),
         "gives Jump the key \"Spcae\"", false},
        {"version 1; Jump: F11 / A", ControlBindings::Defaults(), "gives Jump the key \"F11\"", false},
        {"version 1; Jump: K / Guide", DefaultsWith({{PlayAction::Jump, {Scancode::K}, {}}}),
         "gives Jump the button \"Guide\"", false},
        {"version 1; Jump: / A", ControlBindings::Defaults(), "gives Jump no key", false},
        {"version 1; Jump: K", DefaultsWith({{PlayAction::Jump, {Scancode::K}, {}}}), "gives Jump no buttons",
         false},
        {"version 1; Jump: K / A; Jump: L / A", DefaultsWith({{PlayAction::Jump, {Scancode::K}, {}}}),
         "names Jump twice", false},
        {"version 1; Jump K", ControlBindings::Defaults(), "cannot read \"Jump K\"", false},
        // No version, or a newer game's: nothing of it is read.
        {"Jump: K / A", ControlBindings::Defaults(), "does not begin with its version", false},
        {"", ControlBindings::Defaults(), "does not begin with its version", false},
        {"version 0; Jump: K / A", ControlBindings::Defaults(), "does not begin with its version", false},
        {"version 2; Jump: K / A; Hover: H / B", ControlBindings::Defaults(),
         "is of a newer game (version 2)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ControlBindings::Read read = ControlBindings::FromText(c.text);
        EXPECT_EQ(read.bindings, c.expected);
        // An empty string has the terminating zero as its first character, so this tests for a row
        // that expects no problem.
        if (*c.problem) {
            // Searched for as a part, since the message may say more than the row quotes; the full
            // text is printed on a failure.
            EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
        } else {
            EXPECT_EQ(read.problem, "");
        }
        // Newer is a flag of its own: versions 0 and 2 both give the defaults, but only version 2
        // is marked as a newer game's.
        EXPECT_EQ(read.newer, c.newer);
        // Whatever it read, no key or button plays two actions.
        for (PlayAction a : ControlBindings::kActions) {
            // The codes are read up to count. If two actions shared a key, ActionOf could answer
            // with just one of them and the other's turn here would fail.
            for (uint8_t i = 0; i < read.bindings.keys(a).count; ++i)
                EXPECT_EQ(read.bindings.ActionOf(read.bindings.keys(a).codes[i]), a);
            for (uint8_t i = 0; i < read.bindings.buttons(a).count; ++i)
                EXPECT_EQ(read.bindings.ActionOf(read.bindings.buttons(a).codes[i]), a);
        }
    }
    // More than two keys: the first two play.
    const ControlBindings::Read three = ControlBindings::FromText("version 1; Jump: K L M / A");
    // The surplus is reported although the entry is otherwise used.
    EXPECT_NE(three.problem.find("gives Jump more than 2 keys"), std::string::npos) << three.problem;
    const ControlBindings::Keys& keys = three.bindings.keys(PlayAction::Jump);
    // An ASSERT, because the next lines read two codes and have no meaning with fewer.
    ASSERT_EQ(keys.count, 2);
    EXPECT_EQ(keys.codes[0], Scancode::K);
    EXPECT_EQ(keys.codes[1], Scancode::L);
    // M was dropped, not handed to some other action.
    EXPECT_EQ(three.bindings.ActionOf(Scancode::M), std::nullopt);
}
