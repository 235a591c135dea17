// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/LanguageChoice.h"
#include "Code/Ui/Languages.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// The language screen: the system's language and each of the game's, a choice of one that
// takes effect at once, each language named in itself; Back returns to the options.
void Screens::LanguageMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "LanguageMenu");
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Language", {900, 860});
    ScreenKit::Picture(s, window, "Globe", "Images/Ui/Screens/IconGlobe", {-360, -346}, {84, 84});
    constexpr float kRow = 130;
    // The system's row stands at -160 and the loop steps down before placing each box, so the
    // languages land at -30, 100 and so on. Back is fixed at 290: a third language would come at
    // 230, close upon it, so a longer list needs a new layout.
    float y = -160;
    auto& system =
        ScreenKit::Toggle(s, window, "System language", LanguageChoice::kSystemLanguage, {0, y}, 700);
    to.language.systemToggle = system;
    ScreenKit::SetFirst(screen, system);
    for (const Languages::Language& language : Languages::kAll) {
        y += kRow;
        // No label is passed here; the language's own name is written straight into the text
        // below.
        auto& box = ScreenKit::Toggle(s, window, language.name, nullptr, {0, y}, 700);
        // A language's own name, the same in every language.
        if (engine::GameObject* label = box.gameObject().FindChild("Label"))
            label->GetComponent<engine::ui::Text>()->SetText(language.name);
        // Appended in the order of `kAll`, so if the list starts empty, a toggle's index is also
        // its language's index there.
        to.language.languageToggles.emplace_back(box);
    }
    auto& back = ScreenKit::Button(s, window, "Back", "Back", {0, 290}, ScreenKit::kButtonSize,
                                   ScreenKit::Look::Secondary);
    ScreenKit::WithIcon(s, back, "Images/Ui/Screens/IconBack");
    ScreenKit::Send(back, to.services, "LanguageMenuClose");
    ScreenKit::SetBack(screen, back);
    screen.SetActive(false);
    to.language.menu = screen;
}

void Screens::LanguageButton(engine::Scene& s, engine::GameObject& screen, engine::GameObject& window,
                             glm::vec2 windowSize, const Served& to) {
    // Offsets run from the window's middle, y downwards, which puts the globe in the upper right
    // corner: a 1300 by 1040 window gives {550, -440}.
    auto& globe = ScreenKit::IconButton(s, window, "Language", "Images/Ui/Screens/IconGlobe",
                                        {windowSize.x * 0.5f - 100, -windowSize.y * 0.5f + 80});
    ScreenKit::Send(globe, to.services, "LanguageMenuOpen");
    // There is one such field, so a second call with another screen would replace the first.
    to.language.options = screen;
}
