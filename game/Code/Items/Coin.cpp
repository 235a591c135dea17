// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Items/Coin.h"

#include "Code/Sound/Collectables_sounds.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"

// Pays out a coin: the value goes to the shared coin total and points to the run's score.
void Coin::OnFirstFrame() {
    coinsound = GetComponent<Collectables_sounds>();
    OnStart();
}

void Coin::Collect(int value) {
    AbstractItem::Collect(value);
    Data::coins += value;
    // The points are flat: a value of 3 adds 3 coins but still 50.
    if (Game* game = _game.Get()) game->score += 50;
    if (Collectables_sounds* cue = coinsound.Get()) cue->Collectables_coin();
    Picked("Enter", "coin", value);
}
