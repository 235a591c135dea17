// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Ui/ControlBindings.h"

#include <cstdint>
#include <string>
#include <vector>

// The game's shared state that outlives a scene: settings, skin choice,
// boosters, coins, the tutorial flag and the local leaderboard.
class Data final {
public:
    Data() = delete;

    // Default Settings
    static inline const float soundPower_D = 50;
    static inline const float musicPower_D = 50;
    static inline const bool soundOn_D = false;
    static inline const bool musicOn_D = false;
    static inline const bool GirlSkinOpen_D = true;
    static inline const int32_t coins_D = 100;
    static inline const bool showTutorial_D = false;
    // The man is the skin worn until another is chosen.
    static inline const bool ManSkinOn_D = true;
    static inline const bool reducedMotion_D = false;
    static inline const bool fullscreen_D = false;
    // The window's size when not fullscreen, in percent of 1280 x 720; 0 is the largest the display holds.
    static inline const int32_t windowScale_D = 100;
    static inline const bool showFrameRate_D = false;
    static inline const bool rumble_D = true;

    static inline float soundPower = soundPower_D;
    static inline float musicPower = musicPower_D;
    static inline bool soundOn = soundOn_D;
    static inline bool musicOn = musicOn_D;
    static inline bool GirlSkinOpen = GirlSkinOpen_D;
    static inline bool showTutorial = showTutorial_D;
    static inline int32_t coins = coins_D;
    static inline std::vector<int32_t> leaderBoard;
    static inline std::vector<std::string> leaderName;
    static inline bool ManSkinOn = ManSkinOn_D;
    static inline bool GirlSkinOn = false;
    static inline bool jumpBooster = false;
    static inline bool shield = false;
    static inline bool autoTarget = false;
    // The options' reduced motion: no camera shake or jolt and no full-screen flash.
    static inline bool reducedMotion = reducedMotion_D;
    // The language chosen in the options ("en", "de"); empty follows the system's.
    static inline std::string language;
    // The options' general page: the window, the frame-rate counter and the pads' rumble.
    static inline bool fullscreen = fullscreen_D;
    static inline int32_t windowScale = windowScale_D;
    static inline bool showFrameRate = showFrameRate_D;
    static inline bool rumble = rumble_D;
    // Whether the window was given the saved settings this launch: once, as the first scene loads
    // (a restart must not undo --fullscreen, nor the player's F11).
    static inline bool windowSettingsApplied = false;
    // The keys and pad buttons of the run's controls.
    static inline ControlBindings controls = ControlBindings::Defaults();
    // The stored controls are a newer game's: they play as the defaults and the entry is written
    // back as it was, until the player remaps a control.
    static inline bool controlsKeptAsStored = false;
    // Whether the player was told this launch that nothing is saved; a restart does not repeat it.
    static inline bool toldSavingIsOff = false;

    // Back to the values of a fresh launch: for tests that start from a clean process state.
    static void ResetForTests();
};
