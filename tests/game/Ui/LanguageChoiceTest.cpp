// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: the one chosen, else the system's locale's, else English; a catalogue
// that is missing or damaged leaves the game in English with one warning; a choice is saved.
#include "game/GameFixture.h"
#include "support/TempDir.h"

#include "Code/Ui/LanguageChoice.h"
#include "Code/Ui/Languages.h"
#include "Code/World/Data.h"
#include "Code/World/SaveLoadSettings.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// What the launch finds for German: the built catalogue among the test assets, no de.mo at all, or
// a de.mo whose content is plain text.
enum class Catalogues { Built, Missing, Damaged };

// Builds a small scene with the language service, one translated label and three toggles, and can
// launch it several times in one test. The engine, the interface system and the preference store
// carry over from one launch to the next.
class Languages_ : public GameFixture {
protected:
    Languages_() {
        engine.AddSystem<engine::InputSystem>();
        engine.AddSystem<engine::RenderSystem>();
        // Kept so that a test can reset the interface's language, which would otherwise survive a
        // relaunch.
        ui = &engine.AddSystem<engine::ui::UiSystem>(engine);
    }

    // A launch in that locale, with that catalogue, the stored choice already in the store.
    void Launch(std::map<std::string, std::string> variables, Catalogues catalogues) {
        // The old scene goes before Data is cleared, so the language in Data after the launch can
        // only have come from the new scene's own loading.
        if (engine.hasScene()) engine.Shutdown();
        Data::ResetForTests();
        // Stored in the fixture because the lookup given to the scene returns pointers into these
        // strings, so they must live as long as the scene may ask.
        environment = std::move(variables);
        if (catalogues == Catalogues::Built) {
            engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        } else {
            // The asset root becomes a temporary folder, where a catalogue can be left out or
            // spoilt without touching the real assets.
            std::filesystem::create_directories(data.path() / "Languages");
            // Takes away a de.mo from an earlier launch, so Missing really is missing after a
            // Damaged one. Removing a file that is not there is no error.
            std::filesystem::remove(data.path() / "Languages" / "de.mo");
            // The temporary stream closes at the end of its statement, so the file is complete
            // before the asset root is switched to it.
            if (catalogues == Catalogues::Damaged)
                std::ofstream(data.File("Languages/de.mo")) << "not a catalogue";
            engine.resources().SetAssetRoot(data.path().string());
        }
        Load([this](engine::Scene& s) {
            engine::GameObject& services = s.CreateObject("Services");
            services.AddComponent<SaveLoadSettings>();
            auto& choice = services.AddComponent<LanguageChoice>();
            // Stands in for the process environment, which keeps the tests independent of the
            // machine's own locale. Like getenv it gives null for a variable that is not set.
            choice.environment = [this](const char* name) -> const char* {
                const auto it = environment.find(name);
                return it == environment.end() ? nullptr : it->second.c_str();
            };
            engine::GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<engine::ui::Canvas>();
            engine::GameObject& o = s.CreateObject("Label", &canvas);
            o.AddComponent<engine::ui::RectTransform>().Place({0, 0}, {0, 0}, {600, 100}, {0, 0});
            label = &o.AddComponent<engine::ui::Text>();
            // The English text is itself the key of the translation, so the label reads "Options"
            // wherever no catalogue answers and "Optionen" with the German one.
            label->SetTranslated("Options");
            // The order matters: English becomes languageToggles[0] and Deutsch
            // languageToggles[1], and the second test picks them by those numbers.
            for (const char* name : {"System", "English", "Deutsch"}) {
                engine::GameObject& box = s.CreateObject(name, &canvas);
                auto& toggle = box.AddComponent<engine::ui::Toggle>();
                if (std::string(name) == "System")
                    choice.systemToggle = toggle;
                else
                    choice.languageToggles.emplace_back(toggle);
            }
        });
        Frames(1);
    }
    // Looks the service up at each call, as a launch replaces the scene and with it the component.
    LanguageChoice& Choice() { return *SceneService<LanguageChoice>::Get(false); }

    engine::ui::UiSystem* ui = nullptr;
    engine::ui::Text* label = nullptr;
    std::map<std::string, std::string> environment;
    testing_support::TempDir data;
};

} // namespace

// Each row launches twice with the same settings: the first launch checks the choice and its
// warnings, the second that a reload stays silent.
TEST_F(Languages_, TheLanguageIsTheChosenOneElseTheSystemsElseEnglish) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        // A stored "fr" is not the same as nothing stored: the game falls back to the system's
        // German but must keep the "fr".
        const char* stored; // null: nothing stored
        Catalogues catalogues;
        const char* shown;
        const char* label;
        int warnings;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. With LANG en_US and LC_MESSAGES de_AT
    // the result is "de", as only the language part of the locale counts; with LANG de_DE and
    // LC_ALL en_GB it is "en".
    const Case cases[] = {
        {"a German system", {{"LANG", "de_DE.UTF-8"}}, nullptr, Catalogues::Built, "de", "Optionen", 0},
        {"an Austrian system, by LC_MESSAGES",
         {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_AT.UTF-8"}},
         nullptr,
         Catalogues::Built,
         "de",
         "Optionen",
         0},
        {"LC_ALL over the others",
         {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}},
         nullptr,
         Catalogues::Built,
         "en",
         "Options",
         0},
        {"a language the game does not have",
         {{"LC_ALL", "fr_FR.UTF-8"}},
         nullptr,
         Catalogues::Built,
         "en",
         "Options",
         0},
        {"no language at all", {{"LANG", "C"}}, nullptr, Catalogues::Built, "en", "Options", 0},
        {"nothing set", {}, nullptr, Catalogues::Built, "en", "Options", 0},
        {"English chosen on a German system",
         {{"LANG", "de_DE.UTF-8"}},
         "en",
         Catalogues::Built,
         "en",
         "Options",
         0},
        {"German chosen on an English system",
         {{"LANG", "en_US.UTF-8"}},
         "de",
         Catalogues::Built,
         "de",
         "Optionen",
         0},
        {"a stored language the game does not have",
         {{"LANG", "de_DE.UTF-8"}},
         "fr",
         Catalogues::Built,
         "de",
         "Optionen",
         0},
        {"German asked, its catalogue missing",
         {{"LANG", "de_DE.UTF-8"}},
         nullptr,
         Catalogues::Missing,
         "de",
         "Options",
         1},
        {"German asked, its catalogue damaged",
         {{"LANG", "de_DE.UTF-8"}},
         nullptr,
         Catalogues::Damaged,
         "de",
         "Options",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is a new launch: the interface has drawn nothing in any language yet.
        ui->SetLanguage("none yet", {});
        // Clears the choice an earlier row stored, before this row's own is put in.
        store->DeleteAll();
        if (c.stored) store->SetString("Language", c.stored);
        // Cleared just before the launch, so that the count below holds this launch's warnings
        // alone.
        log.Clear();
        Launch(c.environment, c.catalogues);
        // The language picked and the text drawn are checked apart, because they differ when the
        // catalogue fails: shown stays "de" while the label falls back to "Options".
        EXPECT_EQ(Choice().shown(), c.shown);
        EXPECT_EQ(label->text(), c.label);
        EXPECT_EQ(log.WarningCount(), c.warnings);
        if (c.warnings) {
            EXPECT_TRUE(log.Contains("the game is drawn in English"));
        }
        // A stored choice stays as it was, one the game does not know included.
        EXPECT_EQ(Data::language, c.stored ? c.stored : "");
        // The scene loaded again (a restart) neither reads nor warns again.
        log.Clear();
        // Nothing resets the interface's language before this second launch. The missing and
        // damaged rows, which warned once above, must now give no warning.
        Launch(c.environment, c.catalogues);
        EXPECT_EQ(label->text(), c.label);
        EXPECT_EQ(log.WarningCount(), 0);
    }
}

// Follows one choice through its effect on the label, the stored key, the other boxes, the next
// launch and the way back to the system's language.
TEST_F(Languages_, AChoiceTakesEffectAtOnceAndIsSavedAsItsOwnKey) {
    Launch({{"LANG", "en_US.UTF-8"}}, Catalogues::Built);
    LanguageChoice& choice = Choice();
    engine::ui::Toggle& system = *choice.systemToggle.Get();
    engine::ui::Toggle& english = *choice.languageToggles[0].Get();
    engine::ui::Toggle& german = *choice.languageToggles[1].Get();
    // With nothing stored the System box is on, and not the English one, although English is what
    // the system's locale leads to.
    EXPECT_TRUE(system.isOn());
    EXPECT_FALSE(german.isOn());

    german.SetIsOn(true);
    Frames(1);
    EXPECT_EQ(label->text(), "Optionen");
    // The "?" is returned if the key is absent, so a choice that was not written cannot pass for
    // one that was.
    EXPECT_EQ(store->GetString("Language", "?"), "de");
    EXPECT_FALSE(system.isOn());
    EXPECT_FALSE(english.isOn());
    // A choice of one: the box of the language in use does not turn off.
    german.SetIsOn(false);
    EXPECT_TRUE(german.isOn());
    // The refused switch-off must not touch the store either.
    EXPECT_EQ(store->GetString("Language", "?"), "de");

    // Kept at the next launch.
    Launch({{"LANG", "en_US.UTF-8"}}, Catalogues::Built);
    EXPECT_EQ(label->text(), "Optionen");
    // Asked for through Choice() again: the references taken at the top belong to the scene that
    // the launch has replaced.
    EXPECT_TRUE(Choice().languageToggles[1].Get()->isOn());

    // Back to the system's language: English here, and nothing chosen is stored.
    Choice().systemToggle.Get()->SetIsOn(true);
    // As after the first choice, the label is read once a frame has run.
    Frames(1);
    EXPECT_EQ(label->text(), "Options");
    EXPECT_EQ(store->GetString("Language", "?"), "");
}
