#include "Code/Units/Displacer/DisplacerController.h"

#include "Code/Abstractions/HurtTint.h"
#include "Code/Abstractions/Strike.h"
#include "Code/Units/Displacer/Behaviour/DisplacerAttackStartState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerDeadState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerHitState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerHurtState.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsWorld.h"

void DisplacerController::OnFirstFrame() {
    if (PlayerControler* p = scene().FindFirstOfType<PlayerControler>()) player = &p->gameObject();
}

void DisplacerController::OnFrame() {
    const Game* game = _game.Get();
    HurtTint::Fade(spriteRenderer.Get(), _hurtTint, time().deltaTime());
    if (!game || game->isPause) return;
    if (StateMachine* current = state.Get()) current->OnUpdateState();
    damageDelay -= time().deltaTime();
    if (hp <= 0 && !dead) {
        dead = true;
        ChangeState<DisplacerDeadState>();
    }
}

void DisplacerController::Hit(int value, DeathType type) {
    if (!dynamic_cast<DisplacerHurtState*>(state.Get())) return;
    AbstractUnit::Hit(value, type);
    _hurtTint = HurtTint::Show(spriteRenderer.Get());
    if (const engine::GameObject* p = player.Get()) {
        const float y = p->position().x > gameObject().position().x ? 0.0f : 180.0f;
        gameObject().SetEulerAngles({0, y, 0});
    }
    ChangeState<DisplacerHitState>();
}

void DisplacerController::SetAttackStartState() {
    ChangeState<DisplacerAttackStartState>();
}

void DisplacerController::Move(float moveSpeed) {
    engine::GameObject& o = gameObject();
    o.Translate(o.right() * (moveSpeed * time().deltaTime()));
}

void DisplacerController::Rotation() {
    engine::GameObject& o = gameObject();
    o.SetEulerAngles({0, o.eulerAngles().y == 0 ? 180.0f : 0.0f, 0});
}

bool DisplacerController::RayCheck(uint32_t mask, glm::vec3 direction, float dist) const {
    return EyaRay(mask, {direction.x, direction.y}, dist);
}

void DisplacerController::CheckHit() {
    Strike::Melee(*this, kStrikeRadius);
}

bool DisplacerController::PlayedThrough(float n) const {
    const engine::Animator* a = animator.Get();
    return a && a->normalizedTime() > n;
}

void DisplacerController::DescribeMessages(engine::MessageTable& table) {
    AbstractUnit::DescribeMessages(table);
    table.Add("SetAttackStartState", &DisplacerController::SetAttackStartState);
}
