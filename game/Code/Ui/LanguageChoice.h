// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternService.h"
#include "engine/platform/Locale.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

class SaveLoadSettings;

// The player's language: the one chosen on the language screen (Data::language, saved as
// "Language"), or, while none is, the system's. Put on the interface as the scene registers,
// before anything is drawn, and again the moment the player picks another, so every screen
// turns to it at once. The screen's boxes are a choice of one: the system's language, or one
// of the game's (Languages::kAll, in that order).
class LanguageChoice final : public SceneService<LanguageChoice> {
public:
    static constexpr const char* kSystemLanguage = engine::ui::Translatable("System language");

    // The language screen and the options screen it is opened from.
    engine::Handle<engine::GameObject> menu;
    engine::Handle<engine::GameObject> options;
    engine::Handle<engine::ui::Toggle> systemToggle;
    std::vector<engine::Handle<engine::ui::Toggle>> languageToggles;
    // Where the system's locale is read (the process's environment in the game).
    engine::Locale::Environment environment;

    // The language drawn now: "de", "en".
    const std::string& shown() const { return _shown; }
    // Chooses a language of the game ("de"), or the system's (empty), saves it and draws in it.
    void Choose(const std::string& code);
    // The options' language button and the screen's back button.
    void LanguageMenuOpen();
    void LanguageMenuClose();
    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreateService() override;
    void OnDestroyService() override;

private:
    // Data::language onto the interface.
    void Apply();
    // The boxes show Data::language (the system's box for an empty or unknown one).
    void ShowChoice();
    void Bind(engine::ui::Toggle& toggle, std::string code);

    std::string _shown;
    struct Binding {
        engine::Handle<engine::ui::Toggle> toggle;
        int id = 0;
    };
    std::vector<Binding> _bindings;
};
