// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Succub/Behaviour/SuccubStateAttack.h"

#include "Code/Sound/NPC_succub.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Succub/Behaviour/SuccubStateIdle.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

// Starts the attack clip and its sound, then waits in the update until the animator shows a clip
// of another name. Only then is the aim taken, the ground probed and the floor's "Fire" clip
// started, and the succub goes back to idling whether or not anything burns.
void SuccubStateAttack::OnEnterState() {
    if (engine::Animator* a = _controler->animator.Get()) a->Play("Attack");
    npc_succub = GetComponent<NPC_succub>();
    if (NPC_succub* cue = npc_succub.Get()) cue->succub_shot();
}

glm::vec2 SuccubStateAttack::AimPoint() const {
    const PlayerControler* player = _player.Get();
    const Game* game = _game.Get();
    // With no player or game to lead, the aim falls at the succub's own x.
    if (!player || !game) return {gameObject().position().x, kProbeY};
    // A player at x 10 with speed 8 against a street speed of 3 gives 10 + 5 * 1.3 = 16.5.
    return {player->gameObject().position().x + (player->speed - game->objectSpeed) * kLead, kProbeY};
}

void SuccubStateAttack::OnUpdateState() {
    const engine::Animator* a = _controler->animator.Get();
    // Without an animator there is no clip to wait for and the cast happens at once.
    if (a && a->currentClipName().find("Attack") != std::string_view::npos) return;
    const glm::vec2 aim = AimPoint();
    engine::PhysicsWorld* physics = _controler->physics();
    const Game* game = _game.Get();
    engine::Collider* ground =
        physics && game ? physics->OverlapCircle(aim, kProbeRadius, game->layerMaskGround) : nullptr;
    engine::Animator* floor =
        ground ? ground->gameObject().GetComponentInChildren<engine::Animator>(false) : nullptr;
    if (floor) {
        floor->Play("Fire");
        TraceAt("succub lights the floor at x ", ground->gameObject().position().x);
    } else {
        // Also reached when ground was hit but no animator was found for it.
        TraceAt("succub finds no floor at x ", aim.x);
    }
    _controler->ChangeState<SuccubStateIdle>();
}
