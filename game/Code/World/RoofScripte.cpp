// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/RoofScripte.h"

#include "Code/Ui/CanvasStaticJoystick.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/GameTrace.h"
#include "engine/physics/PhysicsWorld.h"

// Decides frame by frame which roof and platform layers the player collides with. The player and
// stick are looked up on the first frame; after that a downward pull opens all three layers for a
// short time, and otherwise each roof is judged by the player's height.
void RoofScripte::OnCreate() {
    _physics = engine().GetSystem<engine::PhysicsWorld>();
}

void RoofScripte::OnFirstFrame() {
    if (PlayerControler* controler = scene().FindFirstOfType<PlayerControler>()) {
        player = &controler->gameObject();
        joystick = controler->joystick;
    }
}

namespace {

constexpr int kPlayer = GameLayers::Number(GameLayer::Player);
constexpr int kPlatform = GameLayers::Number(GameLayer::Platform);
constexpr int kLowerRoof = GameLayers::Number(GameLayer::Roof1);
constexpr int kUpperRoof = GameLayers::Number(GameLayer::Roof2);

} // namespace

void RoofScripte::OpenRoof(engine::GameObject* roof, GameLayer layer, float playerY) {
    if (!roof) return;
    // With a roof at 3, a player at 4 passes through (3 > 2.7), while one at 4.5 finds it solid (3
    // > 3.2 fails).
    _physics->IgnoreLayerCollision(GameLayers::Number(layer), kPlayer,
                                   roof->position().y > playerY - kSolidBelow);
}

void RoofScripte::OnFrame() {
    if (!_physics) return;
    onTimer -= time().deltaTime();
    const CanvasStaticJoystick* stick = joystick.Get();
    if (stick && stick->direction.y < -0.9f) {
        if (!isDonwJumping) GameTrace::Line("drop through the roofs");
        isDonwJumping = true;
        // Restarted each frame the stick is held down, so the drop outlasts the pull by this time.
        onTimer = kDropTime;
    }
    if (isDonwJumping) {
        _physics->IgnoreLayerCollision(kPlayer, kUpperRoof, true);
        _physics->IgnoreLayerCollision(kPlayer, kLowerRoof, true);
        _physics->IgnoreLayerCollision(kPlayer, kPlatform, true);
    } else if (const engine::GameObject* p = player.Get()) {
        const float playerY = p->position().y;
        OpenRoof(roofUp.Get(), GameLayer::Roof2, playerY);
        OpenRoof(roofDown.Get(), GameLayer::Roof1, playerY);
    }
    if (onTimer <= 0) {
        isDonwJumping = false;
        // Platforms have no height test, so their collision is restored here; the roofs are judged
        // again next frame.
        _physics->IgnoreLayerCollision(kPlatform, kPlayer, false);
    }
}
