#include "Code/Items/Scroll.h"

#include "Code/Sound/Collectables_sounds.h"
#include "Code/Utilits/EventBus.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

void Scroll::OnFirstFrame() {
    coinsound = GetComponent<Collectables_sounds>();
    OnStart();
}

void Scroll::Collect(int value) {
    AbstractItem::Collect(value);
    Data::coins += value;
    if (Game* game = _game.Get()) game->score += 100;
    if (engine::Animator* a = _animator.Get()) a->Play("Boom");
    if (Collectables_sounds* cue = coinsound.Get()) cue->Collectables_scroll();
    if (GameTrace::enabled()) {
        const Game* g = _game.Get();
        GameTrace::Line("reward scroll x", value, " from ", gameObject().name(), ": coins ", Data::coins, ", score ", g ? g->score : 0,
                        ", drone charges ", g ? g->dronChargeCount : 0, ", shield ", Data::shield ? "up" : "down");
    }
}
