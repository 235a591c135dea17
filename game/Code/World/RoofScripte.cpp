/*
 * Finds the player and the stick on the first frame, then on each frame rewrites the layer
 * collision pairs, either from the player's height or for a running drop.
 */
#include "Code/World/RoofScripte.h"

#include "Code/Ui/CanvasStaticJoystick.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/GameTrace.h"
#include "engine/physics/PhysicsWorld.h"

void RoofScripte::OnCreate() { _physics = engine().GetSystem<engine::PhysicsWorld>(); }

void RoofScripte::OnFirstFrame() {
    if (PlayerControler* controler = scene().FindFirstOfType<PlayerControler>()) {
        player = &controler->gameObject();
        joystick = controler->joystick;
    }
}

void RoofScripte::OpenRoof(engine::GameObject* roof, int layer, float playerY) {
    if (!roof) return;
    // True means pass through: with the player at 5 the limit is 3.7, so a roof at 4 is open and
    // one at 3.5 is solid.
    _physics->IgnoreLayerCollision(layer, kPlayerLayer, roof->position().y > playerY - kSolidBelow);
}

void RoofScripte::OnFrame() {
    if (!_physics) return;
    onTimer -= time().deltaTime();
    const CanvasStaticJoystick* stick = joystick.Get();
    if (stick && stick->direction.y < -0.9f) {
        if (!isDonwJumping) GameTrace::Line("drop through the roofs");
        isDonwJumping = true;
        // Holding the stick down restarts the time on each frame, so the drop ends about 0.2 s
        // after release.
        onTimer = kDropTime;
    }
    if (isDonwJumping) {
        _physics->IgnoreLayerCollision(kPlayerLayer, kUpperRoofLayer, true);
        _physics->IgnoreLayerCollision(kPlayerLayer, kLowerRoofLayer, true);
        _physics->IgnoreLayerCollision(kPlayerLayer, kPlatformLayer, true);
    } else if (const engine::GameObject* p = player.Get()) {
        const float playerY = p->position().y;
        OpenRoof(roofUp.Get(), kUpperRoofLayer, playerY);
        OpenRoof(roofDown.Get(), kLowerRoofLayer, playerY);
    }
    if (onTimer <= 0) {
        isDonwJumping = false;
        // Only the platforms are restored here; the roofs follow from the player's height on the
        // next frame.
        _physics->IgnoreLayerCollision(kPlatformLayer, kPlayerLayer, false);
    }
}
