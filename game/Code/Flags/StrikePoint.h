// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// Two opposite corners of its unit's melee strike area.
class StrikePoint final : public engine::Component {
public:
    engine::Handle<engine::GameObject> pointA;
    engine::Handle<engine::GameObject> pointB;
};
