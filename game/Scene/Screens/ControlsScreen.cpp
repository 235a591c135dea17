// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/ControlBindings.h"
#include "Code/Ui/ControlNames.h"
#include "Code/Ui/ControlsSettings.h"
#include "Code/Ui/MenuControler.h"
#include "Code/World/Data.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// Two columns of five actions: the name, the keys' cell, the pad buttons' cell.
constexpr float kColumn = 460;
constexpr float kFirstRow = -235;
constexpr float kRowStep = 130;
constexpr glm::vec2 kCell{320, 120};
// Key and button names fit a cell at this size ("Start / Back").
constexpr int kCellFont = 48;

engine::ui::Text* LabelOf(engine::ui::Button& button) {
    for (engine::GameObject* child : button.gameObject().children())
        if (child->name() == "Label") return child->GetComponent<engine::ui::Text>();
    return nullptr;
}

// A cell: a button that waits for the key or button to remap when pressed.
engine::ui::Button& Cell(engine::Scene& s, engine::GameObject& window, engine::GameObject& services,
                         const std::string& name, const std::string& shown, glm::vec2 at, const char* message,
                         int action, engine::Handle<engine::ui::Text>& label) {
    auto& cell =
        ScreenKit::Button(s, window, name.c_str(), shown.c_str(), at, kCell, ScreenKit::Look::Secondary);
    ScreenKit::Send(cell, services, message, action);
    if (engine::ui::Text* text = LabelOf(cell)) {
        // Key and button names are drawn as the keyboard and the pad print them, in any language.
        text->SetText(shown);
        text->SetFontSize(kCellFont);
        label = text;
    }
    return cell;
}

} // namespace

void Screens::ControlsMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "ControlsMenu");
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Controls", {1880, 1060});
    auto& message =
        ScreenKit::Label(s, window, "message", ControlsSettings::kHint, {0, -330}, {1700, 70}, kCellFont);
    message.color = ScreenKit::kTextDim;
    to.controls.message = message;

    engine::ui::Button* first = nullptr;
    for (PlayAction action : ControlBindings::kActions) {
        const size_t i = ControlBindings::Index(action);
        const float x = i < 5 ? -kColumn : kColumn;
        const float y = kFirstRow + static_cast<float>(i % 5) * kRowStep;
        const std::string name(ControlBindings::Name(action));
        const std::string label(ControlNames::Action(action));
        // Set against its cells, so the two columns stand well apart; level with the cells'
        // labels, which sit on the drawn face above the button's foot.
        ScreenKit::Label(s, window, (name + "Name").c_str(), label.c_str(), {x - 332, y - 7}, {235, kCell.y},
                         kCellFont, engine::ui::TextAnchor::MiddleRight);
        ControlsSettings::Row& row = to.controls.rows[i];
        auto& key =
            Cell(s, window, to.services, name + "Key", ControlNames::Keys(Data::controls.keys(action)),
                 {x - 40, y}, "RebindKey", static_cast<int>(i), row.keyLabel);
        row.key = key;
        row.pad =
            Cell(s, window, to.services, name + "Pad", ControlNames::Buttons(Data::controls.buttons(action)),
                 {x + 290, y}, "RebindButton", static_cast<int>(i), row.padLabel);
        if (!first) first = &key;
    }

    auto& back = ScreenKit::Button(s, window, "Back", "Back", {-420, 440}, ScreenKit::kButtonSize,
                                   ScreenKit::Look::Secondary);
    ScreenKit::WithIcon(s, back, "Images/Ui/Screens/IconBack");
    ScreenKit::Send(back, to.services, "ControlsMenuClose");
    auto& reset = ScreenKit::Button(s, window, "Reset to defaults", "Reset to defaults", {330, 440},
                                    {800, 130}, ScreenKit::Look::Secondary);
    ScreenKit::WithIcon(s, reset, "Images/Ui/Screens/IconRestart");
    ScreenKit::Send(reset, to.services, "ResetControls");
    ScreenKit::SetBack(screen, back);
    if (first) ScreenKit::SetFirst(screen, *first);
    screen.SetActive(false);
    to.menus.controlsMenu = screen;
}
