// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Items/Scroll.h"

#include "Code/Sound/Collectables_sounds.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"

// Pays out a scroll: the value goes to the shared coin total and points to the run's score.
void Scroll::OnFirstFrame() {
    coinsound = GetComponent<Collectables_sounds>();
    OnStart();
}

void Scroll::Collect(int value) {
    AbstractItem::Collect(value);
    Data::coins += value;
    // The points do not grow with the value, and without a Game only they are skipped.
    if (Game* game = _game.Get()) game->score += 100;
    if (Collectables_sounds* cue = coinsound.Get()) cue->Collectables_scroll();
    Picked("Boom", "scroll", value);
}
