// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/ControlsSettings.h"

#include "Code/Ui/ControlNames.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/SaveLoadSettings.h"
#include "Scene/Screens/ScreenKit.h"
#include "engine/platform/InputEvent.h"
#include "engine/ui/UiSystem.h"

namespace {

// A cell while it waits for its press.
constexpr const char* kWaitingCell = "\u2026";

void SetLabel(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* t = label.Get()) t->SetText(text);
}

bool ValidAction(int action) {
    return action >= 0 && action < static_cast<int>(ControlBindings::kActionCount);
}

} // namespace

void ControlsSettings::SetControlsUi() {
    for (PlayAction a : ControlBindings::kActions)
        ShowRow(a);
    SayTranslated(kHint, Tone::Hint);
}

void ControlsSettings::ShowRow(PlayAction action) {
    const Row& row = rows[ControlBindings::Index(action)];
    SetLabel(row.keyLabel, ControlNames::Keys(Data::controls.keys(action)));
    SetLabel(row.padLabel, ControlNames::Buttons(Data::controls.buttons(action)));
}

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

void ControlsSettings::Wait(Waiting what, PlayAction action) {
    auto* ui = engine().GetSystem<engine::ui::UiSystem>();
    if (!ui) return;
    // Another cell's wait gives way to this one.
    if (waiting() && _action != action) ShowRow(_action);
    _waiting = what;
    _action = action;
    const Row& row = rows[ControlBindings::Index(action)];
    SetLabel(what == Waiting::Key ? row.keyLabel : row.padLabel, kWaitingCell);
    const std::string name(ControlNames::Action(action));
    Say(what == Waiting::Key ? "Press a key for " + name + " (Esc: no change)"
                             : "Press a pad button for " + name + " (Back: no change)",
        Tone::Waiting);
    GameTrace::Line("controls: waiting for a ", what == Waiting::Key ? "key" : "pad button", " for ",
                    ControlBindings::Name(action));
    ui->TakeNextPress([self = engine::Handle<ControlsSettings>(this)](const engine::InputEvent& e) {
        if (ControlsSettings* s = self.Get()) s->Take(e);
    });
}

void ControlsSettings::Take(const engine::InputEvent& e) {
    using T = engine::InputEvent::Type;
    if (!waiting()) return;
    const bool wantsKey = _waiting == Waiting::Key;
    if (e.type == T::PointerDown || (e.type == T::KeyDown && e.key == engine::Scancode::Escape) ||
        (e.type == T::GamepadButtonDown && e.button == engine::GamepadButton::Back)) {
        Cancel();
        return;
    }
    if (e.type == T::KeyDown && wantsKey) {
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

void ControlsSettings::Cancel() {
    const PlayAction action = _action;
    _waiting = Waiting::None;
    ShowRow(action);
    Say("No change to " + std::string(ControlNames::Action(action)), Tone::Hint);
    GameTrace::Line("controls: no change to ", ControlBindings::Name(action));
}

void ControlsSettings::Bound(const ControlBindings::Outcome& outcome, const std::string& name) {
    const PlayAction action = _action;
    const bool key = _waiting == Waiting::Key;
    _waiting = Waiting::None;
    ShowRow(action);
    const std::string actionName(ControlNames::Action(action));
    switch (outcome.refusal) {
    case ControlBindings::Refusal::Taken:
        Say(name + " is already the " + (key ? "key" : "button") + " for " +
                std::string(ControlNames::Action(outcome.holder)) + ": choose another for " + actionName,
            Tone::Refused);
        GameTrace::Line("controls: ", name, " refused for ", ControlBindings::Name(action), ": ",
                        ControlBindings::Name(outcome.holder), " has it");
        return;
    case ControlBindings::Refusal::Reserved:
        Say(name.empty() ? std::string("That key cannot be a control") : name + " cannot be a control",
            Tone::Refused);
        GameTrace::Line("controls: ", name, " refused for ", ControlBindings::Name(action), ": reserved");
        return;
    case ControlBindings::Refusal::None:
        break;
    }
    // The player's own choice replaces a newer game's entry.
    Data::controlsKeptAsStored = false;
    if (SaveLoadSettings* saves = SceneService<SaveLoadSettings>::Find()) saves->Save();
    Say(actionName + ": " + name, Tone::Done);
    GameTrace::Line("controls: ", ControlBindings::Name(action), " on ", key ? "key " : "pad button ", name,
                    ", saved");
}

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

void ControlsSettings::StopWaiting() {
    if (!waiting()) return;
    _waiting = Waiting::None;
    ShowRow(_action);
    if (auto* ui = engine().GetSystem<engine::ui::UiSystem>()) ui->StopTakingPresses();
}

void ControlsSettings::DescribeMessages(engine::MessageTable& table) {
    SceneService<ControlsSettings>::DescribeMessages(table);
    table.Add("SetControlsUi", &ControlsSettings::SetControlsUi);
    table.Add("RebindKey", &ControlsSettings::RebindKey);
    table.Add("RebindButton", &ControlsSettings::RebindButton);
    table.Add("ResetControls", &ControlsSettings::ResetControls);
    table.Add("StopWaiting", &ControlsSettings::StopWaiting);
}
