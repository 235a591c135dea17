// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Displacer/Behaviour/DisplacerIdleState.h"

#include "Code/Units/Displacer/DisplacerController.h"
#include "engine/anim/Animator.h"

// Does nothing on entering, updating or leaving, so it holds until something else changes the
// state.
void DisplacerIdleState::OnEnterState() {}

void DisplacerIdleState::OnUpdateState() {}

void DisplacerIdleState::OnExitState() {}
