// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Utilits/EventBus.h"

// Empties each event of the bus in turn. The events are static and outlive a test, so a new one
// needs its own line here.
void EventBus::ClearAllForTests() {
    skinSwitch.Clear();
    activedPlayerShield.Clear();
    activedJumpBooster.Clear();
    activedAutoTargeting.Clear();
    setParams.Clear();
    setSound.Clear();
    enableCyborgs.Clear();
    enableArenaPhaseOne.Clear();
    enableArenaPhaseTwo.Clear();
    enableSkeleton.Clear();
    portal.Clear();
    enableNecromantFinalPhase.Clear();
    gameEnd.Clear();
}
