// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Displacer/Behaviour/DisplacerStateMachine.h"

#include "Code/Units/Displacer/DisplacerController.h"
#include "Code/World/Game.h"

// Finds the controller and the game for the states on creation.
void DisplacerStateMachine::OnCreate() {
    OnGetClass(displacerController);
    _game = SceneService<Game>::Get(false);
}

// With no game the mask is 0, which names no layer.
uint32_t DisplacerStateMachine::ground() const {
    const Game* game = _game.Get();
    return game ? game->layerMaskGround : 0;
}
