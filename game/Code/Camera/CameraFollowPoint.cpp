// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Camera/CameraFollowPoint.h"

#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace {
// The player's own ground probe and landing rule: a circle at the foot, and a body at rest.
constexpr float kFootRadius = 0.1f;
constexpr float kRestingSpeed = 0.1f;
} // namespace

// Both heights begin at the player's own, so the view doesn't ease up or down from zero when the
// run opens.
void CameraFollowPoint::OnFirstFrame() {
    _game = SceneService<Game>::Get(false);
    if (const PlayerControler* p = player.Get()) {
        const glm::vec3 at = p->gameObject().position();
        _rest = _shown = at.y;
        gameObject().SetPosition({at.x, _shown, gameObject().position().z});
    }
}

// The speed test comes first because just after a take-off the foot's circle can still touch the
// ground; without it a jump would count as standing and lift the view.
bool CameraFollowPoint::Grounded(const PlayerControler& p) const {
    const engine::Rigidbody* body = p.body.Get();
    if (body && std::fabs(body->velocity().y) >= kRestingSpeed) return false;
    engine::PhysicsWorld* physics = p.physics();
    const Game* game = _game.Get();
    if (!physics || !game) return false;
    const glm::vec3 foot = p.footPosition();
    return physics->OverlapCircle({foot.x, foot.y}, kFootRadius, game->layerMaskPlayerGround) != nullptr;
}

void CameraFollowPoint::OnFrame() {
    const PlayerControler* p = player.Get();
    if (!p) return;
    const glm::vec3 at = p->gameObject().position();
    if (Grounded(*p)) {
        _rest = at.y;
    } else {
        // In the air the resting height moves only when the player passes a margin. Resting at 0,
        // a player at 2 changes nothing, one at 5 pulls it up to 2, and one at -4 down to -3.
        _rest = std::clamp(_rest, at.y - marginAbove, at.y + marginBelow);
    }
    const float dt = time().deltaTime();
    if (easeTime > 0 && dt > 0) {
        // The exponential makes the easing independent of frame rate: after easeTime seconds about
        // 63% of the gap is closed, however many frames that took.
        _shown += (_rest - _shown) * (1.0f - std::exp(-dt / easeTime));
    } else {
        _shown = _rest;
    }
    // Easing never leaves the player further out than the margins.
    _shown = std::clamp(_shown, at.y - marginAbove, at.y + marginBelow);
    const glm::vec3 own = gameObject().position();
    if (own.x != at.x || own.y != _shown) gameObject().SetPosition({at.x, _shown, own.z});
}
