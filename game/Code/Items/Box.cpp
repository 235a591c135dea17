// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Items/Box.h"

#include "Code/Sound/Collectables_sounds.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"

// Adds the collected value to the run's drone charges, then plays the box's sound and reports the
// pickup.
void Box::OnFirstFrame() {
    coinsound = GetComponent<Collectables_sounds>();
    OnStart();
}

void Box::Collect(int value) {
    AbstractItem::Collect(value);
    // Without a Game no charge is added, yet the rest still runs.
    if (Game* game = _game.Get()) game->dronChargeCount += value;
    if (Collectables_sounds* cue = coinsound.Get()) cue->Collectables_box();
    Picked("Enter", "drone charge", value);
}
