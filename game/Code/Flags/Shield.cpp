// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Flags/Shield.h"

#include "Code/Sound/SoundStart.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"

// Counts blows against the shield's power and retires it in a separate step. Contact only lowers
// the power; ShieldCheck, bound by name as a message, hides the object and lowers the flag.
void Shield::Contact(int) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play("Boom");
    shieldPower -= 1;
    GameTrace::Line("the shield takes a blow, power ", shieldPower);
}

void Shield::ShieldCheck() {
    if (shieldPower > 0) return;
    // Two blows before the check can take power 1 to -1; this clears the debt.
    shieldPower = 0;
    gameObject().SetActive(false);
    shieldDestroy = SoundStart::Play(engine().GetSystem<engine::AudioSystem>(), "event:/PC/Shield_destroy");
    Data::shield = false;
}

void Shield::DescribeMessages(engine::MessageTable& table) {
    Component::DescribeMessages(table);
    table.Add("ShieldCheck", &Shield::ShieldCheck);
}
