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
    GameTrace::Line("reward shield x", value, " from ", gameObject().name());
}
