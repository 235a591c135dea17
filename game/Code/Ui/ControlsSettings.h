// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Ui/ControlBindings.h"
#include "Code/Utilits/PatternService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>

namespace engine {
struct InputEvent;
}

// The options' controls page: every play action with its keys and its pad buttons. A press on
// one waits for the next key (or pad button) and makes it the action's; Escape or the pad's Back
// ends the wait with nothing changed, and so does a tap anywhere. A key or button another action
// has is refused, and the page says whose it is. A reset puts every control back as at first.
// Each change is saved at once.
class ControlsSettings final : public SceneService<ControlsSettings> {
public:
    // One action's row: its keys' and its buttons' cells, each a button whose label names them.
    struct Row {
        engine::Handle<engine::ui::Button> key;
        engine::Handle<engine::ui::Text> keyLabel;
        engine::Handle<engine::ui::Button> pad;
        engine::Handle<engine::ui::Text> padLabel;
    };
    std::array<Row, ControlBindings::kActionCount> rows;
    // What the page says: how to use it, what it waits for, what was refused and why.
    engine::Handle<engine::ui::Text> message;

    static constexpr const char* kHint = "Choose a control, then press the key or pad button for it";

    // The cells show the controls as they are, and the line the hint. Called as the page opens.
    void SetControlsUi();
    // A key cell's press (the action's number, as PlayAction counts): waits for a key.
    void RebindKey(int action);
    // A pad cell's press: waits for a pad button.
    void RebindButton(int action);
    void ResetControls();
    // The page closes: a wait still on ends.
    void StopWaiting();

    bool waiting() const { return _waiting != Waiting::None; }

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreateService() override {}
    void OnDestroyService() override { StopWaiting(); }

private:
    enum class Waiting { None, Key, Button };
    // How the page's line reads: a hint, a wait, a change made, a refusal.
    enum class Tone { Hint, Waiting, Done, Refused };
    void Wait(Waiting what, PlayAction action);
    void Take(const engine::InputEvent& e);
    void Cancel();
    void Bound(const ControlBindings::Outcome& outcome, const std::string& name);
    void Say(const std::string& text, Tone tone);
    // A fixed line, drawn in the player's language.
    void SayTranslated(const char* english, Tone tone);
    void ShowRow(PlayAction action);

    Waiting _waiting = Waiting::None;
    PlayAction _action = PlayAction::RunLeft;
};
