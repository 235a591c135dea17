// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/DronStateMachine.h"

#include "Code/Boolets/Boolet.h"
#include "Code/Units/Cyborg/CyborgControler.h"
#include "Code/Units/Minotaur/MinotaurControler.h"
#include "Code/Units/Player/Dron.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "Code/World/Game.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <limits>

void DronStateMachine::OnCreate() {
    OnGetClass(_controler);
    _game = SceneService<Game>::Get(false);
    _poolManager = SceneService<PoolManager>::Get(false);
}

void DronStateMachine::OnFirstFrame() {
    _player = scene().FindFirstOfType<PlayerControler>();
    // Room for every enemy the street holds at once, so the first search of a crowded street
    // does not grow the list in the middle of a run.
    _found.reserve(64);
}

void DronStateMachine::SearchingTarget() {
    target.Reset();
    const Dron* drone = _controler.Get();
    engine::PhysicsWorld* physics = drone ? drone->physics() : nullptr;
    if (!physics) return;
    const glm::vec3 at = drone->gameObject().position();
    _found.clear();
    physics->OverlapCircleAll({at.x, at.y}, kSearchRadius, _game->layerMaskEnemy, _found);
    if (engine::GameObject* nearest = MinDistSearch(_found)) target = nearest;
}

engine::GameObject* DronStateMachine::MinDistSearch(const std::vector<engine::Collider*>& found) const {
    const glm::vec2 from(_controler->gameObject().position());
    for (const char* kind : {"Succub", "Cyborg", "Minotaur"}) {
        engine::GameObject* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (engine::Collider* c : found) {
            engine::GameObject& o = c->gameObject();
            if (o.name().find(kind) == std::string::npos) continue;
            const float d = glm::distance(from, glm::vec2(o.position()));
            if (d < bestDistance) {
                bestDistance = d;
                best = &o;
            }
        }
        if (best) return best;
    }
    return nullptr;
}

void DronStateMachine::LookingToTarget() {
    engine::GameObject* t = target.Get();
    Dron* drone = _controler.Get();
    if (!t || !drone) return;
    engine::GameObject& d = drone->gameObject();
    const glm::vec3 from = d.position(), to = t->position();
    const float distance = glm::distance(glm::vec2(from), glm::vec2(to));
    float shotSpeed = 1;
    if (const engine::GameObject* shot = drone->laser.Get()) {
        if (const Boolet* b = shot->GetComponent<Boolet>()) shotSpeed = b->speed > 0 ? b->speed : 1;
    }
    glm::vec2 aim(0, 0);
    if (const auto* succub = t->GetComponent<SuccubControler>()) {
        aim = {to.x - distance / shotSpeed * succub->speed - from.x, to.y - from.y};
    } else if (const auto* cyborg = t->GetComponent<CyborgControler>()) {
        // Asleep it goes by with the street, awake it runs along its facing.
        aim = {to.x + distance / shotSpeed * cyborg->Drift() - from.x, to.y - from.y};
    } else if (t->GetComponent<MinotaurControler>()) {
        aim = {to.x - distance / shotSpeed * _game->objectSpeed - from.x, to.y - from.y};
    }
    // The turn is measured from the way the drone faces, not from its last aim: a shot asked
    // for while it still turns back from the one before is aimed true.
    glm::vec3 e = d.eulerAngles();
    const glm::vec3 facing = e.y == 180.0f ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0);
    float a = 0;
    if (glm::length(aim) > 1e-6f) {
        a = engine::Rotation::ToEuler(engine::Rotation::FromTo(facing, glm::normalize(glm::vec3(aim, 0)))).z;
    }
    if (to.x > from.x && e.y == 180.0f) a = -a;
    e.z = a;
    d.SetEulerAngles(e);
}
