#include "Code/Items/ShieldBox.h"

#include "Code/Sound/Collectables_sounds.h"
#include "Code/Utilits/EventBus.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

void ShieldBox::OnFirstFrame() {
    coinsound = GetComponent<Collectables_sounds>();
    OnStart();
}

void ShieldBox::Collect(int value) {
    AbstractItem::Collect(value);
    Data::shield = true;
    EventBus::GetPlayerShield(value);
    if (engine::Animator* a = _animator.Get()) a->Play("Boom");
    if (Collectables_sounds* cue = coinsound.Get()) cue->Collectables_shield();
    if (GameTrace::enabled()) {
        const Game* g = _game.Get();
        GameTrace::Line("reward shield x", value, " from ", gameObject().name(), ": coins ", Data::coins, ", score ", g ? g->score : 0,
                        ", drone charges ", g ? g->dronChargeCount : 0, ", shield ", Data::shield ? "up" : "down");
    }
}
