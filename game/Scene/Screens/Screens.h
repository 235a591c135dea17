// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class BannerAdExample;
class ControlsSettings;
class Game;
class LanguageChoice;
class GeneralSettings;
class MenuControler;
class RewardedAdsButton;
class SettigsControler;
class TutorialControler;

// Every screen of the interface, each a root under the "Screens Canvas" (the name form under the
// "Form Canvas", over the fades): the main menu (shown at
// launch), the pause menu, the options and their audio, skin, general, controls and support pages, the
// tutorial's offer and its two pages, the leaderboard, the name form, the game-over window and the offer of
// a resurrection. Each screen's builder binds what it builds into the controllers it serves, there
// and nowhere else: buttons send their messages by name to the services object (the advertising
// offer's to the ads object), and the screens and controls the code drives itself go into its
// controllers' fields. A new button touches its screen's file and, for a new message, its
// controller.
class Screens final {
public:
    static constexpr int kSortOrder = 30;
    // Over the effects canvas (40) and its fade.
    static constexpr int kFormSortOrder = 50;
    // The frame-rate counter, over the screens, the fades and the advertisements (50); under
    // the attract demo's label (60).
    static constexpr int kFrameRateSortOrder = 55;

    // The controllers the screens serve, each on its own object's components; the builders set
    // their fields.
    struct Served {
        // Holds the menus', settings' and tutorial's services: the buttons' messages go here.
        engine::GameObject& services;
        MenuControler& menus;
        SettigsControler& settings;
        TutorialControler& tutorial;
        // The options' general page and the controls page.
        GeneralSettings& general;
        ControlsSettings& controls;
        Game& game;
        // The resurrection offer asks this object for an advertisement.
        engine::GameObject& ads;
        RewardedAdsButton& rewarded;
        BannerAdExample& banner;
        // The player's language, chosen on the language screen.
        LanguageChoice& language;
    };

    // Builds every screen, bound into the controllers it serves.
    static void Build(engine::Scene& scene, const Served& served);

private:
    static void MainMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void PauseMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void OptionsMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void AudioMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void SkinMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void ShopScreen(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void LanguageMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    // The button on `screen` that opens the language screen, and goes back there: a globe at the
    // right end of its window's title bar, found by a player who cannot read the game's language.
    static void LanguageButton(engine::Scene& s, engine::GameObject& screen, engine::GameObject& window,
                               glm::vec2 windowSize, const Served& to);
    static void SupportMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void GeneralMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void ControlsMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    // The frame-rate counter, on a canvas of its own over every other.
    static void FrameRate(engine::Scene& s, const Served& to);
    static void TutorialWindow(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void Tutorial(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void LeaderBoardScreen(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void NameForm(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void DeadMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to);
    static void AdvertisingWindow(engine::Scene& s, engine::GameObject& canvas, const Served& to);
};
