// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Boolets/FlyingSkull.h"

#include <cmath>

// Looks up the object named "Player" once, at creation, then turns the skull about its z axis on
// each update, after the base projectile's own step. Once the player is gone the skull keeps its
// angle.
void FlyingSkull::OnCreate() {
    isPlayerBoolet = false;
    isCanFlyOnPause = false;
    lifeTime = 100;
    player = scene().Find("Player");
}

void FlyingSkull::onUpdate() {
    AbstractProjectile::onUpdate();
    LookingToTarget();
}

void FlyingSkull::LookingToTarget() {
    const engine::GameObject* target = player.Get();
    if (!target) return;
    engine::GameObject& o = gameObject();
    const glm::vec3 from = o.position();
    const glm::vec3 to = target->position();
    const glm::vec3 along(to.x - from.x, to.y - from.y, 0);
    // With the player right on top there is no direction to normalize.
    if (glm::length(along) < 1e-6f) return;
    // The angle of the turn that brings its own x axis onto the player, in [0, 360).
    const glm::vec3 euler =
        engine::Rotation::ToEuler(engine::Rotation::FromTo(o.right(), glm::normalize(along)));
    const float e = euler.z;
    glm::vec3 own = o.eulerAngles();
    // An angle of 90 and a frame of 0.02 s make a step of 1.8 degrees.
    const float dt = time().deltaTime();
    own.z = to.y > from.y ? own.z - e * dt : own.z + e * dt;
    o.SetEulerAngles(own);
}
