// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/ControlsSettings.h"

#include "Code/Ui/ControlNames.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/SaveLoadSettings.h"
#include "Scene/Screens/ScreenKit.h"
#include "engine/platform/InputEvent.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// A cell while it waits for its press.
constexpr const char* kWaitingCell = "\u2026";

// A handle that leads to no label is passed over, so a row may lack one of its cells.
void SetLabel(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* t = label.Get()) t->SetText(text);
}

// A line of the page in the player's language: `english` looked up, then "%1", "%2"... filled
// with the words given (key names as the keyboard prints them, actions translated too).
std::string Line(const engine::ui::UiSystem* ui, std::string_view english,
                 std::initializer_list<std::string_view> words = {}) {
    // Without a UI system there is no catalogue, and the English text is used as it is.
    std::string text(ui ? ui->catalogue().Translate(english) : english);
    size_t n = 1;
    for (std::string_view word : words) {
        const std::string mark = "%" + std::to_string(n++);
        // Marks are found by number, not by place, so a translation may put them in another order
        // or leave one out. "%1: %2" with "Jump" and "Space" becomes "Jump: %2", then "Jump:
        // Space".
        if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), word);
    }
    return text;
}

// The action arrives as a plain int, so it is checked before the cast: 0 to 9 pass, -1 and 10 do
// not. Unchecked, ControlBindings::Index would wrap 10 round to row 0 and the wrong action would
// be rebound.
bool ValidAction(int action) {
    return action >= 0 && action < static_cast<int>(ControlBindings::kActionCount);
}

} // namespace

void ControlsSettings::SetControlsUi() {
    for (PlayAction a : ControlBindings::kActions)
        ShowRow(a);
    SayTranslated(kHint, Tone::Hint);
}

// Both cells are rewritten from Data::controls. This is also how a waiting cell gets its names
// back, so no one has to remember the text it had.
void ControlsSettings::ShowRow(PlayAction action) {
    const Row& row = rows[ControlBindings::Index(action)];
    SetLabel(row.keyLabel, ControlNames::Keys(Data::controls.keys(action)));
    SetLabel(row.padLabel, ControlNames::Buttons(Data::controls.buttons(action)));
}

// Say goes first because it sets the colour and also overwrites the text; called after
// SetTranslated, it would blank the line.
void ControlsSettings::SayTranslated(const char* english, Tone tone) {
    Say({}, tone);
    if (engine::ui::Text* line = message.Get()) line->SetTranslated(english);
}

void ControlsSettings::Say(const std::string& text, Tone tone) {
    engine::ui::Text* line = message.Get();
    if (!line) return;
    line->SetText(text);
    switch (tone) {
    case Tone::Hint:
        line->color = ScreenKit::kTextDim;
        break;
    case Tone::Waiting:
        line->color = ScreenKit::kPrimary;
        break;
    case Tone::Done:
        line->color = ScreenKit::kText;
        break;
    case Tone::Refused:
        line->color = ScreenKit::kWarning;
        break;
    }
}

void ControlsSettings::RebindKey(int action) {
    if (ValidAction(action)) Wait(Waiting::Key, static_cast<PlayAction>(action));
}

void ControlsSettings::RebindButton(int action) {
    if (ValidAction(action)) Wait(Waiting::Button, static_cast<PlayAction>(action));
}

// Starts a wait, or renews one: marks the cell, says what to press and asks the UI system for the
// next press, which comes back through Take. From there the wait ends in Cancel or Bound, or Take
// calls this again for another press.
void ControlsSettings::Wait(Waiting what, PlayAction action) {
    auto* ui = engine().GetSystem<engine::ui::UiSystem>();
    if (!ui) return;
    // Another cell's wait gives way to this one.
    if (waiting() && _action != action) ShowRow(_action);
    // Set only after the earlier row is redrawn, since until here _action still names that row.
    _waiting = what;
    _action = action;
    const Row& row = rows[ControlBindings::Index(action)];
    SetLabel(what == Waiting::Key ? row.keyLabel : row.padLabel, kWaitingCell);
    // The action's name is translated by itself, then filled into the sentence, which is looked up
    // with its "%1" still in place.
    const std::string name = Line(ui, ControlNames::Action(action));
    Say(Line(ui,
             what == Waiting::Key ? engine::ui::Translatable("Press a key for %1 (Esc: no change)")
                                  : engine::ui::Translatable("Press a pad button for %1 (Back: no change)"),
             {name}),
        Tone::Waiting);
    // The trace uses the stored name, which stays the same in every language.
    GameTrace::Line("controls: waiting for a ", what == Waiting::Key ? "key" : "pad button", " for ",
                    ControlBindings::Name(action));
    // The callback holds a handle and not a bare `this`, because the page can be destroyed before
    // a press comes; the press is then dropped.
    ui->TakeNextPress([self = engine::Handle<ControlsSettings>(this)](const engine::InputEvent& e) {
        if (ControlsSettings* s = self.Get()) s->Take(e);
    });
}

void ControlsSettings::Take(const engine::InputEvent& e) {
    using T = engine::InputEvent::Type;
    // Once a wait is over, _action still holds the last action, so a press arriving now must not
    // bind anything to it.
    if (!waiting()) return;
    const bool wantsKey = _waiting == Waiting::Key;
    // Tested before the kind of wait, so Escape also ends a wait for a button and Back a wait for
    // a key. It follows that neither can be bound from this page.
    if (e.type == T::PointerDown || (e.type == T::KeyDown && e.key == engine::Scancode::Escape) ||
        (e.type == T::GamepadButtonDown && e.button == engine::GamepadButton::Back)) {
        Cancel();
        return;
    }
    if (e.type == T::KeyDown && wantsKey) {
        // BindKey has already changed Data::controls, or refused and left it alone, by the time
        // Bound runs. Bound only reports and saves.
        Bound(Data::controls.BindKey(_action, e.key), ControlNames::Key(e.key));
        return;
    }
    if (e.type == T::GamepadButtonDown && !wantsKey) {
        Bound(Data::controls.BindButton(_action, e.button), ControlNames::Button(e.button));
        return;
    }
    // A key while a button is waited for, or a button while a key is: the wait goes on.
    Wait(_waiting, _action);
}

// Called from Take, when the press asked for has already arrived, so unlike StopWaiting it has no
// request to withdraw.
void ControlsSettings::Cancel() {
    const PlayAction action = _action;
    _waiting = Waiting::None;
    ShowRow(action);
    const auto* ui = engine().GetSystem<engine::ui::UiSystem>();
    Say(Line(ui, engine::ui::Translatable("No change to %1"), {Line(ui, ControlNames::Action(action))}),
        Tone::Hint);
    GameTrace::Line("controls: no change to ", ControlBindings::Name(action));
}

// Ends the wait whatever the outcome. The kind of wait is read before _waiting is cleared, as the
// messages below depend on it. The redrawn row shows the new control after a success and the old
// one after a refusal; refusals return before the save.
void ControlsSettings::Bound(const ControlBindings::Outcome& outcome, const std::string& name) {
    const PlayAction action = _action;
    const bool key = _waiting == Waiting::Key;
    _waiting = Waiting::None;
    ShowRow(action);
    const auto* ui = engine().GetSystem<engine::ui::UiSystem>();
    const std::string actionName = Line(ui, ControlNames::Action(action));
    switch (outcome.refusal) {
    case ControlBindings::Refusal::Taken:
        // %1 is the refused control, %2 the action that has it and %3 the action being set. If
        // Jump has Space and the player presses it for Sword: "Space is already the key for Jump:
        // choose another for Sword".
        Say(Line(ui,
                 key ? engine::ui::Translatable("%1 is already the key for %2: choose another for %3")
                     : engine::ui::Translatable("%1 is already the button for %2: choose another for %3"),
                 {name, Line(ui, ControlNames::Action(outcome.holder)), actionName}),
            Tone::Refused);
        GameTrace::Line("controls: ", name, " refused for ", ControlBindings::Name(action), ": ",
                        ControlBindings::Name(outcome.holder), " has it");
        return;
    case ControlBindings::Refusal::Reserved:
        // A key without a name would leave a gap at "%1", so it gets a sentence that names no key.
        Say(name.empty() ? Line(ui, engine::ui::Translatable("That key cannot be a control"))
                         : Line(ui, engine::ui::Translatable("%1 cannot be a control"), {name}),
            Tone::Refused);
        GameTrace::Line("controls: ", name, " refused for ", ControlBindings::Name(action), ": reserved");
        return;
    case ControlBindings::Refusal::None:
        break;
    }
    // The player's own choice replaces a newer game's entry.
    Data::controlsKeptAsStored = false;
    // With no save service in the scene, the new control still holds in Data::controls but is not
    // written out here.
    if (SaveLoadSettings* saves = SceneService<SaveLoadSettings>::Find()) saves->Save();
    Say(Line(ui, engine::ui::Translatable("%1: %2"), {actionName, name}), Tone::Done);
    GameTrace::Line("controls: ", ControlBindings::Name(action), " on ", key ? "key " : "pad button ", name,
                    ", saved");
}

// The wait is ended first, so a press still asked for cannot change the defaults just put back.
// All rows are redrawn, since any of them may differ.
void ControlsSettings::ResetControls() {
    StopWaiting();
    Data::controls = ControlBindings::Defaults();
    Data::controlsKeptAsStored = false;
    if (SaveLoadSettings* saves = SceneService<SaveLoadSettings>::Find()) saves->Save();
    for (PlayAction a : ControlBindings::kActions)
        ShowRow(a);
    SayTranslated("Every control is as at first again", Tone::Done);
    GameTrace::Line("controls reset to their defaults, saved");
}

// Does nothing without a wait, so it can be called on every close, reset and destroy, and it never
// withdraws a press request when this page is not waiting.
void ControlsSettings::StopWaiting() {
    if (!waiting()) return;
    _waiting = Waiting::None;
    ShowRow(_action);
    if (auto* ui = engine().GetSystem<engine::ui::UiSystem>()) ui->StopTakingPresses();
}

// The base class adds its own messages first. These strings are what the methods are called by, so
// a renamed string must be changed at its senders too.
void ControlsSettings::DescribeMessages(engine::MessageTable& table) {
    SceneService<ControlsSettings>::DescribeMessages(table);
    table.Add("SetControlsUi", &ControlsSettings::SetControlsUi);
    table.Add("RebindKey", &ControlsSettings::RebindKey);
    table.Add("RebindButton", &ControlsSettings::RebindButton);
    table.Add("ResetControls", &ControlsSettings::ResetControls);
    table.Add("StopWaiting", &ControlsSettings::StopWaiting);
}
