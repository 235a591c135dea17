// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/UltyScripts.h"

#include "Code/Abstractions/AbstractProjectile.h"
#include "Code/Sound/PC.h"
#include "Code/Units/Player/PlayerControler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Turns the player into the dragon and back. The animation's messages arrive under the names given
// in DescribeMessages, and the methods pass them on through controler, doing nothing when it is
// empty. DragonUlty and EndDragon form a pair: a change one makes to collisions, gravity or the
// dragonUlty flag has to be undone by the other.
void PassThrough(engine::Engine& e, bool pass) {
    if (auto* physics = e.GetSystem<engine::PhysicsWorld>()) {
        for (GameLayer layer : UltyScripts::kPassedLayers)
            physics->IgnoreLayerCollision(GameLayers::Number(GameLayer::Player), GameLayers::Number(layer),
                                          pass);
    }
}

} // namespace

void UltyScripts::UltyEffect() {
    if (PlayerControler* c = controler.Get()) c->UltyEffect();
}

void UltyScripts::CreateWave() {
    PlayerControler* c = controler.Get();
    const engine::GameObject* templ = c ? c->wave.Get() : nullptr;
    if (!templ) return;
    const engine::GameObject* point = c->wavePoint.Get();
    const glm::vec3 at = point ? point->position() : c->gameObject().position();
    // The wave starts at the wave point, or at the player without one, but takes its rotation from
    // this component's object.
    AbstractProjectile::Launch(scene(), *templ, at, gameObject().rotation());
}

void UltyScripts::DragonUlty() {
    PlayerControler* c = controler.Get();
    if (!c) return;
    // From here the player's OnUpdateMove flies instead of walking, and its keyboard presses are
    // ignored.
    c->dragonUlty = true;
    PassThrough(engine(), true);
    if (engine::Rigidbody* b = c->body.Get()) {
        b->SetGravityScale(0);
        // Without gravity, the speed left from a jump or fall would carry on, so it is cleared
        // too.
        b->SetVelocity({0, 0});
    }
    c->hp = 50;
    // The dragon form asks for its own cue as it starts.
    if (PC* cue = c->GetComponent<PC>()) cue->PC_ULTIMATE();
    GameTrace::Line("dragon form");
}

void UltyScripts::EndDragon(PlayerControler& c) {
    PassThrough(c.engine(), false);
    if (engine::Rigidbody* b = c.body.Get()) b->SetGravityScale(3);
    // Whatever remains of the dragon's 50 points is not carried over.
    c.hp = 1;
    c.dragonUlty = false;
    if (PC* cue = c.GetComponent<PC>()) cue->PC_ULTIMATE_STOP();
    GameTrace::Line("dragon form ends");
}

void UltyScripts::PC_ULTIMATE_STOP() {
    if (PlayerControler* c = controler.Get()) {
        if (PC* cue = c->GetComponent<PC>()) cue->PC_ULTIMATE_STOP();
    }
}

void UltyScripts::PC_PureDamage() {
    if (PlayerControler* c = controler.Get()) {
        if (PC* cue = c->GetComponent<PC>()) cue->PC_PureDamage();
    }
}

void UltyScripts::DescribeMessages(engine::MessageTable& table) {
    Component::DescribeMessages(table);
    table.Add("UltyEffect", &UltyScripts::UltyEffect);
    table.Add("CreateWave", &UltyScripts::CreateWave);
    table.Add("DragonUlty", &UltyScripts::DragonUlty);
    table.Add("PC_ULTIMATE_STOP", &UltyScripts::PC_ULTIMATE_STOP);
    table.Add("PC_PureDamage", &UltyScripts::PC_PureDamage);
}
