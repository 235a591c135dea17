// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Items/ShieldBox.h"

#include "Code/Sound/Collectables_sounds.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"

// Raises the shared shield flag and announces the value gained on the event bus, then plays its
// sound.
void ShieldBox::OnFirstFrame() {
    coinsound = GetComponent<Collectables_sounds>();
    OnStart();
}

void ShieldBox::Collect(int value) {
    AbstractItem::Collect(value);
    // Set before the event, so its handlers already find the flag up.
    Data::shield = true;
    EventBus::GetPlayerShield(value);
    if (Collectables_sounds* cue = coinsound.Get()) cue->Collectables_shield();
    Picked("Boom", "shield", value);
}
