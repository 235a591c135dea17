// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/CheckDownSidePlatformState.h"

#include "Code/Units/Necromant/Behaviour/BackToThePlatformState.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Keeps running at kRun and probes the diagonal in each update; a hit hands over to
// BackToThePlatformState, which makes the jump.
void CheckDownSidePlatformState::OnUpdateState() {
    _controler->Move(kRun);
    if (FirstPlatformCheck()) _controler->ChangeState<BackToThePlatformState>();
}
