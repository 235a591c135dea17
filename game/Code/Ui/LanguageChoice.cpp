// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/LanguageChoice.h"

#include "Code/Ui/Languages.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/SaveLoadSettings.h"
#include "engine/ui/UiSystem.h"

#include <cstdlib>

// Links the stored language, the language boxes and the texts drawn. Apply resolves Data::language
// against the environment's locale and hands the result to the UI; Bind ties each box to Choose,
// which stores the code, refreshes the boxes, applies and saves. A stored code that Languages does
// not know stands for the system's language. OnDestroyService takes the callbacks off the boxes by
// the ids kept in _bindings.
void LanguageChoice::OnCreateService() {
    if (!environment) environment = [](const char* name) -> const char* { return std::getenv(name); };
    Apply();
    if (engine::ui::Toggle* system = systemToggle.Get()) Bind(*system, {});
    // Box i stands for entry i of kAll, so both must keep the same order; the shorter of the two
    // ends the loop.
    for (size_t i = 0; i < languageToggles.size() && i < std::size(Languages::kAll); ++i) {
        if (engine::ui::Toggle* toggle = languageToggles[i].Get()) Bind(*toggle, Languages::kAll[i].code);
    }
    ShowChoice();
}

void LanguageChoice::OnDestroyService() {
    for (Binding& b : _bindings) {
        if (engine::ui::Toggle* toggle = b.toggle.Get()) toggle->onValueChanged.Remove(b.id);
    }
    _bindings.clear();
}

void LanguageChoice::Bind(engine::ui::Toggle& toggle, std::string code) {
    // The callback is kept by the toggle and may outlive this service, so it holds a handle and
    // checks it rather than keeping a bare pointer.
    const engine::Handle<LanguageChoice> self(this);
    const engine::Handle<engine::ui::Toggle> box(&toggle);
    const int id = toggle.onValueChanged.Add([self, box, code = std::move(code)](bool on) {
        LanguageChoice* choice = self.Get();
        if (!choice) return;
        // A choice of one: the box of the language in use cannot be turned off, only another on.
        if (!on) {
            // The box has already turned itself off, so the boxes are set again from the stored
            // choice, which has not changed.
            choice->ShowChoice();
            return;
        }
        choice->Choose(code);
    });
    _bindings.push_back({box, id});
}

void LanguageChoice::Apply() {
    const std::string locale = engine::Locale::FromEnvironment(environment);
    // _shown is the language really drawn, which can differ from the stored choice when that one
    // leaves it to the system.
    _shown = Languages::Resolve(Data::language, locale);
    if (engine::ui::UiSystem* ui = engine().GetSystem<engine::ui::UiSystem>())
        Languages::Use(*ui, engine().resources(), _shown);
}

void LanguageChoice::ShowChoice() {
    const bool known = Languages::Find(Data::language) != nullptr;
    // A known code turns on its own box and leaves this one off; otherwise this is the only one
    // on. Not notifying keeps these changes from coming back through Bind's callback as choices.
    if (engine::ui::Toggle* system = systemToggle.Get()) system->SetIsOnWithoutNotify(!known);
    for (size_t i = 0; i < languageToggles.size() && i < std::size(Languages::kAll); ++i) {
        if (engine::ui::Toggle* toggle = languageToggles[i].Get())
            toggle->SetIsOnWithoutNotify(known && Data::language == Languages::kAll[i].code);
    }
}

void LanguageChoice::Choose(const std::string& code) {
    // A code that Find does not know is not stored, so the choice falls back to the system's
    // language.
    Data::language = Languages::Find(code) ? code : std::string();
    ShowChoice();
    // Must come before the trace line, which prints the _shown that Apply sets.
    Apply();
    if (SaveLoadSettings* saves = SceneService<SaveLoadSettings>::Find()) saves->Save();
    GameTrace::Line("language ", Data::language.empty() ? "of the system" : Data::language,
                    " chosen, drawn in ", _shown, ", saved");
}

void LanguageChoice::LanguageMenuOpen() {
    // Refreshed before the menu appears, so it opens with the boxes matching the stored choice.
    ShowChoice();
    if (engine::GameObject* o = options.Get()) o->SetActive(false);
    if (engine::GameObject* m = menu.Get()) m->SetActive(true);
}

void LanguageChoice::LanguageMenuClose() {
    // The menu goes before the options come back, so the two are not active together.
    if (engine::GameObject* m = menu.Get()) m->SetActive(false);
    if (engine::GameObject* o = options.Get()) o->SetActive(true);
}

void LanguageChoice::DescribeMessages(engine::MessageTable& table) {
    table.Add("LanguageMenuOpen", &LanguageChoice::LanguageMenuOpen);
    table.Add("LanguageMenuClose", &LanguageChoice::LanguageMenuClose);
}
