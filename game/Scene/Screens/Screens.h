#pragma once
#include "engine/core/Core.h"

class CategoryScript;
class GuiPointerListener;
class HaveItemsControler;
class LeaderBoard;
class ShopCanvasScript;

namespace engine::ui {
class Button;
class InputField;
class Slider;
class Text;
class Toggle;
} // namespace engine::ui

// Every screen of the interface, each a root under the "Screens Canvas" (the name form under the
// "Form Canvas", over the fades): the main menu (shown at
// launch), the pause menu, the options and their audio, skin and support pages, the tutorial's
// offer and its two pages, the leaderboard, the name form, the game-over window and the offer of
// a resurrection. Buttons send their messages by name to the services object (the advertising
// offer's to the ads object); the controls the code binds itself are returned for it.
class Screens final {
public:
    static constexpr int kSortOrder = 30;
    // Over the effects canvas (40) and its fade.
    static constexpr int kFormSortOrder = 50;

    struct Built {
        engine::GameObject* canvas = nullptr;

        engine::GameObject* mainMenu = nullptr;
        engine::GameObject* gameMenu = nullptr;
        engine::GameObject* options = nullptr;
        engine::GameObject* audioMenu = nullptr;
        engine::GameObject* skinMenu = nullptr;
        engine::GameObject* supportMenu = nullptr;
        engine::GameObject* shop = nullptr;
        engine::GameObject* tutorialWindow = nullptr;
        engine::GameObject* tutorial = nullptr;
        engine::GameObject* leaderBoard = nullptr;
        engine::GameObject* nameForm = nullptr;
        engine::GameObject* deadMenu = nullptr;
        engine::GameObject* advertising = nullptr;

        // The shop's screen, its category page and what the player has, shown over both pages.
        ShopCanvasScript* shopCanvas = nullptr;
        CategoryScript* category = nullptr;
        HaveItemsControler* haveItems = nullptr;

        // The main menu's leaderboard button.
        GuiPointerListener* leaderBoardButton = nullptr;

        engine::ui::Slider* soundSlider = nullptr;
        engine::ui::Slider* musicSlider = nullptr;
        engine::ui::Toggle* soundToggle = nullptr;
        engine::ui::Toggle* musicToggle = nullptr;
        engine::ui::Toggle* manSkinToggle = nullptr;
        engine::ui::Toggle* girlSkinToggle = nullptr;
        // The options' reduced motion box.
        engine::ui::Toggle* reducedMotionToggle = nullptr;

        // The options' button to the support page, which also has the rewarded advertisement loaded.
        engine::ui::Button* supportButton = nullptr;
        // The support page's buttons: the rewarded advertisement and the banner's three.
        engine::ui::Button* showAdButton = nullptr;
        engine::ui::Button* loadBannerButton = nullptr;
        engine::ui::Button* showBannerButton = nullptr;
        engine::ui::Button* hideBannerButton = nullptr;

        // The tutorial's offer: take it, skip it, and never ask again.
        GuiPointerListener* applyButton = nullptr;
        GuiPointerListener* closeWindow = nullptr;
        engine::ui::Toggle* showAgane = nullptr;
        engine::GameObject* firstPageObject = nullptr;
        engine::GameObject* secondPageObject = nullptr;
        GuiPointerListener* firstPage = nullptr;
        GuiPointerListener* secondPage = nullptr;

        LeaderBoard* board = nullptr;

        engine::ui::InputField* nameField = nullptr;
        engine::ui::Text* nameWarning = nullptr;

        // The resurrection offer's button that asks the ads object for an advertisement.
        engine::ui::Button* watchAdButton = nullptr;
    };

    // Builds every screen. `services` takes the menus' messages, `ads` the advertising offer's.
    static Built Build(engine::Scene& scene, engine::GameObject& services, engine::GameObject& ads);

private:
    static void MainMenu(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services,
                         Built& out);
    static void PauseMenu(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services,
                          Built& out);
    static void OptionsMenu(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services,
                            Built& out);
    static void AudioMenu(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services,
                          Built& out);
    static void SkinMenu(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services,
                         Built& out);
    static void ShopScreen(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services, Built& out);
    static void SupportMenu(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services,
                            Built& out);
    static void TutorialWindow(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services,
                               Built& out);
    static void Tutorial(engine::Scene& s, engine::GameObject& canvas, Built& out);
    static void LeaderBoardScreen(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services,
                                  Built& out);
    static void NameForm(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services,
                         Built& out);
    static void DeadMenu(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services,
                         Built& out);
    static void AdvertisingWindow(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services,
                                  engine::GameObject& ads, Built& out);
};
