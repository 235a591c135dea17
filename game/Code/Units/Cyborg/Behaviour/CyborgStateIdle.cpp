// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Cyborg/Behaviour/CyborgStateIdle.h"

#include "Code/Units/Cyborg/Behaviour/CyborgStateAttack.h"
#include "Code/Units/Cyborg/CyborgControler.h"

// Polls the sight probe each update and goes straight to the attack on a hit.
void CyborgStateIdle::OnUpdateState() {
    if (RayCheck()) _controler->ChangeState<CyborgStateAttack>();
}
