// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menus' services with plain objects for screens: the run controller, the menus, the
// settings and the tutorial, as the game's "Services" object holds them.
#include "Code/Ui/GuiPointerListener.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/SettigsControler.h"
#include "Code/Ui/TextService.h"
#include "Code/Ui/TutorialControler.h"
#include "Code/Utilits/PoolManager.h"
#include "Code/World/Game.h"
#include "Code/World/SaveLoadSettings.h"
#include "SoundScripts/Ambience_stop.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/GameFixture.h"
#include "support/SilentAudio.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace menutest {

// Every screen the menus show and hide, by the name it has in the scene.
inline const std::vector<std::string>& ScreenNames() {
    // These names serve both as object names and as keys of `screens`. A key used in the wiring
    // but absent here would make the map add an empty handle, which ShownScreens would then
    // dereference.
    static const std::vector<std::string> names = {
        "Menu",        "GameMenu", "ControlPanel",   "Shop",        "Options",  "AudioMenu",   "SkinMenu",
        "SupportMenu", "Tutorial", "TutorialWindow", "LeaderBoard", "NameForm", "Advertising", "DeadMenu"};
    return names;
}

// A derived fixture calls LoadMenus before using the accessors or the screen helpers, since they
// all look into the loaded scene.
class MenuScene : public GameFixture {
protected:
    using Shown = std::set<std::string>;

    // The audio system joins the engine at construction, ahead of the scene that LoadMenus builds.
    MenuScene() { audio = &testsupport::AddSilentAudio(engine); }

    // Builds the scene; every screen but the main menu and the control panel starts hidden,
    // as the game's own scene has them. `loads` counts the scene's loads (a restart reloads it).
    void LoadMenus() {
        // The builder runs again on every reload and captures `this`, so what it writes to the
        // fixture has to bear repetition: the handles in `screens` are replaced under the same
        // names, and only `loads` adds up.
        Load([this](engine::Scene& s) {
            ++loads;
            engine::GameObject& services = s.CreateObject("Services");
            services.AddComponent<SaveLoadSettings>();
            services.AddComponent<PoolManager>();
            auto& settings = services.AddComponent<SettigsControler>();
            // The references to the settings, menus and tutorial are kept while more components
            // are added, and their fields are filled further down, once the screens exist.
            auto& menus = services.AddComponent<MenuControler>();
            services.AddComponent<TextService>();
            auto& tutorial = services.AddComponent<TutorialControler>();
            Game& game = s.CreateObject("Game").AddComponent<Game>();
            s.CreateObject("Ambience").AddComponent<Ambience_stop>();

            // Screens are created without a parent, so a screen's own active flag is enough to
            // tell whether it shows.
            for (const std::string& name : ScreenNames()) {
                engine::GameObject& screen = s.CreateObject(name);
                screen.SetActive(name == "Menu" || name == "ControlPanel");
                screens[name] = &screen;
            }
            menus.menu = screens["Menu"];
            menus.gameMenu = screens["GameMenu"];
            menus.controlPanel = screens["ControlPanel"];
            menus.shop = screens["Shop"];
            menus.options = screens["Options"];
            menus.audioMenu = screens["AudioMenu"];
            menus.skinMenu = screens["SkinMenu"];
            menus.supportMenu = screens["SupportMenu"];
            menus.tutorialWindow = screens["TutorialWindow"];
            menus.leaderBoard = screens["LeaderBoard"];
            menus.nameForm = screens["NameForm"];
            // GameMenu is wired to both the run controller and the menus, so the two act on one
            // object. The advertising and dead menu screens are given to the run controller alone.
            game.menu = screens["GameMenu"];
            game.advertising = screens["Advertising"];
            game.deadMenu = screens["DeadMenu"];

            // Each control is a child of its screen, so it is hidden and shown along with it. The
            // lambda captures locals by reference and must not outlive this build.
            const auto control = [&](engine::GameObject& screen, const char* name) -> engine::GameObject& {
                return s.CreateObject(name, &screen);
            };
            settings.soundSlider =
                &control(*screens["AudioMenu"], "Sound").AddComponent<engine::ui::Slider>();
            settings.musicSlider =
                &control(*screens["AudioMenu"], "Music").AddComponent<engine::ui::Slider>();
            settings.soundToggle =
                &control(*screens["AudioMenu"], "SoundOn").AddComponent<engine::ui::Toggle>();
            settings.musicToggle =
                &control(*screens["AudioMenu"], "MusicOn").AddComponent<engine::ui::Toggle>();
            settings.ManSkinToggle = &control(*screens["SkinMenu"], "Man").AddComponent<engine::ui::Toggle>();
            settings.GirlSkinToggle =
                &control(*screens["SkinMenu"], "Girl").AddComponent<engine::ui::Toggle>();

            engine::GameObject& window = *screens["TutorialWindow"];
            tutorial.tutorialWindow = &window;
            tutorial.applyButton = &control(window, "Apply").AddComponent<GuiPointerListener>();
            tutorial.closeWindow = &control(window, "Close").AddComponent<GuiPointerListener>();
            tutorial.showAgane = &control(window, "DontShow").AddComponent<engine::ui::Toggle>();
            engine::GameObject& pages = *screens["Tutorial"];
            tutorial.tutorial = &pages;
            engine::GameObject& first = control(pages, "Page 1");
            engine::GameObject& second = control(pages, "Page 2");
            // The page is hidden by its own flag as well as by its hidden parent, so that showing
            // Tutorial brings up the first page only.
            second.SetActive(false);
            tutorial.firstPage = &control(first, "Next").AddComponent<GuiPointerListener>();
            tutorial.secondPage = &control(second, "Done").AddComponent<GuiPointerListener>();
        });
    }

    // These accessors dereference the lookup unchecked, so the scene must be loaded. Call them
    // anew after a restart instead of keeping the reference, which belongs to the scene it was
    // taken from.
    Game& TheGame() { return *SceneService<Game>::Get(false); }
    MenuControler& Menus() { return *SceneService<MenuControler>::Get(false); }
    SettigsControler& Settings() { return *SceneService<SettigsControler>::Get(false); }
    TutorialControler& Tutorial() { return *SceneService<TutorialControler>::Get(false); }
    engine::GameObject& Services() { return *engine.scene().Find("Services"); }

    // The screens shown now.
    Shown ShownScreens() {
        Shown shown;
        // Only the listed screens are examined, so the controls and tutorial pages beneath them
        // never appear in the result.
        for (auto& [name, screen] : screens) {
            if (screen.Get()->activeSelf()) shown.insert(name);
        }
        return shown;
    }
    // Shows exactly these screens.
    void ShowOnly(const Shown& shown) {
        // Screens missing from `shown` are hidden, so an empty set hides them all, and a name that
        // is not in the map is ignored. The run's flags are untouched: showing GameMenu this way
        // does not pause the game.
        for (auto& [name, screen] : screens)
            screen.Get()->SetActive(shown.count(name) > 0);
    }
    // The listener is called directly with default event data, with no pointer position or hit
    // test involved, so the call goes through even when the button's screen is hidden.
    static void Click(const engine::Handle<GuiPointerListener>& button) {
        button.Get()->OnPointerClick(engine::ui::PointerEventData{});
    }

    engine::AudioSystem* audio = nullptr;
    // Empty until the scene is built. After a reload the handles refer to the new scene's objects,
    // so read them from here each time.
    std::map<std::string, engine::Handle<engine::GameObject>> screens;
    // Counts every run of the builder, the first included, so a test looking for a restart
    // compares it with the value taken beforehand.
    int loads = 0;
};

} // namespace menutest
