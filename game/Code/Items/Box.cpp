#include "Code/Items/Box.h"

#include "Code/Sound/Collectables_sounds.h"
#include "Code/Utilits/EventBus.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

void Box::OnFirstFrame() {
    coinsound = GetComponent<Collectables_sounds>();
    OnStart();
}

void Box::Collect(int value) {
    AbstractItem::Collect(value);
    if (Game* game = _game.Get()) game->dronChargeCount += value;
    if (engine::Animator* a = _animator.Get()) a->Play("Enter");
    if (Collectables_sounds* cue = coinsound.Get()) cue->Collectables_box();
    GameTrace::Line("reward drone charge x", value, " from ", gameObject().name());
}
