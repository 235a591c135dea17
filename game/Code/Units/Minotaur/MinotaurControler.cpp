// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Minotaur/MinotaurControler.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Sound/NPC_minotaur.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateAttack.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateDeath.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateIdle.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateRangeAttack.h"
#include "Code/World/Game.h"

void MinotaurControler::OnFirstFrame() {
    FindGun("MinotaurBoolets");
    if (!state) ChangeState<MinotaurStateIdle>();
}

void MinotaurControler::Restart() {
    FindGun("MinotaurBoolets");
    StreetUnit::Restart();
    engine::GameObject& o = gameObject();
    StandAsLaid();
    for (const auto& component : o.components()) {
        if (auto* s = dynamic_cast<MinotaurStateMachine*>(component.get())) s->ResetState();
    }
    if (auto* range = GetComponent<MinotaurStateRangeAttack>()) range->ResetState();
    ChangeState<MinotaurStateIdle>();
}

void MinotaurControler::Hit(int value, DeathType type) {
    if (!TakeBlow(value, type)) return;
    if (!_cues) _cues = GetComponent<NPC_minotaur>();
    if (NPC_minotaur* cues = _cues.Get()) cues->Minotaur_dmg();
}

bool MinotaurControler::InDeathState() const {
    return InState<MinotaurStateDeath>();
}

void MinotaurControler::CreateBoolet() {
    if (StreetShot()) GameTrace::Line("minotaur shoots");
}

void MinotaurControler::OnFrame() {
    const Game* game = _game.Get();
    // Behind the boss portal the street holds for good, its touch too.
    if (!game || game->isStreetClosed) return;
    if (!game->isPause) {
        StreetUnit::OnFrame();
        return;
    }
    // The pause leaves its touch: a blow that lands in it still kills, and its swing still hurts.
    FadeHurt(time().deltaTime());
    LiveOrDie();
}

void MinotaurControler::EnterDeath() {
    ChangeState<MinotaurStateDeath>();
}

void MinotaurControler::WhileAlive() {
    // A player walking into it, or onto it, is not hit before it has seen the axe raised.
    if (const auto* swing = dynamic_cast<const MinotaurStateAttack*>(state.Get()); swing && swing->Striking())
        Strike::Melee(*this, kContactRadius);
}

void MinotaurControler::DescribeMessages(engine::MessageTable& table) {
    StreetUnit::DescribeMessages(table);
    table.Add("CreateBoolet", &MinotaurControler::CreateBoolet);
}
