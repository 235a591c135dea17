#include "Code/Flags/Shield.h"

#include "Code/World/Data.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"

void Shield::Contact(int) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play("Boom");
    shieldPower -= 1;
}

void Shield::ShieldCheck() {
    if (shieldPower > 0) return;
    shieldPower = 0;
    gameObject().SetActive(false);
    if (auto* audio = engine().GetSystem<engine::AudioSystem>()) {
        shieldDestroy = audio->CreateInstance("event:/PC/Shield_destroy");
        if (shieldDestroy.isValid()) {
            shieldDestroy.Start();
            shieldDestroy.Release();
        }
    }
    Data::shield = false;
}

void Shield::DescribeMessages(engine::MessageTable& table) {
    Component::DescribeMessages(table);
    table.Add("ShieldCheck", &Shield::ShieldCheck);
}
