// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/DroneStateShoot.h"

#include "Code/Sound/PC.h"
#include "Code/Units/Player/Behaviour/DroneStateIdle.h"
#include "Code/Units/Player/Dron.h"
#include "Code/Units/Player/PlayerControler.h"
#include "engine/anim/Animator.h"

#include <glm/gtc/quaternion.hpp>

void DroneStateShoot::OnEnterState() {
    Dron& d = *_controler;
    if (engine::Animator* a = d.animator.Get()) a->Play("DronAttack");
    if (PC* cue = d.GetComponent<PC>()) cue->PC_Dron_attack();
}

void DroneStateShoot::OnUpdateState() {
    fireDelay -= engine().time().deltaTime();
    if (fireDelay > 0) return;
    Dron& d = *_controler;
    PlayerControler* player = _player.Get();
    if (!player) return;
    engine::GameObject& o = d.gameObject();
    // Back into line with the player: towards the turn whose x axis is the player's.
    glm::vec3 e = o.eulerAngles();
    glm::vec3 level = e;
    level.z = 0;
    const glm::quat toward = glm::slerp(o.rotation(), engine::Rotation::Euler(level),
                                        std::min(1.0f, 10 * engine().time().deltaTime()));
    e.z = engine::Rotation::ToEuler(toward).z;
    o.SetEulerAngles(e);
    const glm::vec2 mine(o.right()), theirs(player->gameObject().right());
    if (1 - glm::dot(mine, theirs) <= 0.001f) {
        d.ChangeState<DroneStateIdle>();
        player->RotationDron();
    }
}

// Every shot holds its aim for the same time before the drone turns back.
void DroneStateShoot::OnExitState() {
    fireDelay = 0.5f;
}
