// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Capsules/Capsule1.h"
#include "Code/Units/Capsules/Capsule2.h"
#include "engine/core/Core.h"

// The arena's four capsules, for the arena's states to find: the displacer's, the skeleton's
// and two that stay whole.
class CapsulesController final : public engine::Component {
public:
    engine::Handle<::Capsule1> Capsule1;
    engine::Handle<::Capsule2> Capsule2;
    engine::Handle<engine::GameObject> Capsule3;
    engine::Handle<engine::GameObject> Capsule4;
};
