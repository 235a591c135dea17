// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/Data.h"

// Puts the static settings, boosters, coins, leaderboard and controls back to their launch values
// one by one. A field added to Data has to be reset here too, or its value carries over into the
// next test.
void Data::ResetForTests() {
    soundPower = soundPower_D;
    musicPower = musicPower_D;
    soundOn = soundOn_D;
    musicOn = musicOn_D;
    GirlSkinOpen = GirlSkinOpen_D;
    showTutorial = showTutorial_D;
    coins = coins_D;
    leaderBoard.clear();
    leaderName.clear();
    ManSkinOn = ManSkinOn_D;
    GirlSkinOn = false;
    jumpBooster = false;
    shield = false;
    autoTarget = false;
    reducedMotion = reducedMotion_D;
    language.clear();
    fullscreen = fullscreen_D;
    windowScale = windowScale_D;
    showFrameRate = showFrameRate_D;
    rumble = rumble_D;
    windowSettingsApplied = false;
    controls = ControlBindings::Defaults();
    controlsKeptAsStored = false;
    toldSavingIsOff = false;
}
