/*
 * Reads the input of a standing player each frame and turns it into a change of state or a drone
 * shot. The checks run in sequence and are mostly independent, so one frame can act on several
 * inputs. Squat, sword and wave attack need ground under the foot, while a jump or a drone shot
 * does not.
 */
#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"

#include "Code/Ui/InputManager.h"
#include "Code/Units/Player/Behaviour/PlayerStateAttack.h"
#include "Code/Units/Player/Behaviour/PlayerStateJump.h"
#include "Code/Units/Player/Behaviour/PlayerStateRun.h"
#include "Code/Units/Player/Behaviour/PlayerStateSquat.h"
#include "Code/Units/Player/Behaviour/PlayerStateWaveAttack.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"

using Key = InputManager::UiKey;

void PlayerStateIdle::OnEnterState() {}
void PlayerStateIdle::OnExitState() {}

void PlayerStateIdle::OnUpdateState() {
    PlayerControler& c = *_controler;
    Game& game = *_game;
    if (!game.isPause) {
        // While dragonUlty is set, the stick, squat and the keyboard keys are ignored, but the
        // on-screen jump, sword, drone and ulty buttons still work.
        const bool dragon = c.dragonUlty;
        if (c.stick().x != 0 && !dragon) c.ChangeState<PlayerStateRun>();
        if (InputManager::GetUiKeyDown(Key::Squat) && OnGround(kStandProbe) && !dragon) c.ChangeState<PlayerStateSquat>();
        if (InputManager::GetUiKeyDown(Key::Jump)) {
            c.ChangeState<PlayerStateJump>();
        } else if (InputManager::GetKeyDown(engine::Scancode::Space) && !dragon) {
            c.ChangeState<PlayerStateJump>();
        }
        const bool sword = InputManager::GetUiKeyDown(Key::Sword) || (InputManager::GetKeyDown(engine::Scancode::E) && !dragon);
        if (sword && OnGround(kStandProbe)) c.ChangeState<PlayerStateAttack>();
        if (InputManager::GetUiKeyDown(Key::Dron) || (InputManager::GetKeyDown(engine::Scancode::Q) && !dragon)) DronShot();
        if (InputManager::GetUiKeyDown(Key::Ulty)) {
            engine::Log::Info("!");
            // Takes at least three charges and spends them all: 2 does nothing, 3 or 5 both drop
            // to 0.
            if (OnGround(kStandProbe) && game.ultyChargeCount > 2) {
                game.ultyChargeCount = 0;
                c.ChangeState<PlayerStateWaveAttack>();
            }
        }
    }
    // Outside the pause check, so a fall is noticed even while the run is paused.
    if (vy() < -1 && !c.dragonUlty) c.ChangeState<PlayerStateJump>();
}
