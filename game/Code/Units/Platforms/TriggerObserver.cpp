// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Platforms/TriggerObserver.h"

namespace EnemyScripts {

// Passes each contact straight to the matching event's subscribers and keeps no record of what is
// inside.
void TriggerObserver::OnTriggerEnter(engine::Collider& other) {
    TriggerEnter.Raise(other);
}

void TriggerObserver::OnTriggerLeave(engine::Collider& other) {
    TriggerExit.Raise(other);
}

} // namespace EnemyScripts
