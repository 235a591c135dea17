// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/physics/Collider.h"

#include <cstdint>

namespace engine {

// Which colliders a query may report: those in physics whose object's layer,
// as it is now, is in the mask.
class QueryFilter {
public:
    static bool Accepts(const Collider& collider, uint32_t layerMask) {
        return collider.isInPhysics() && (layerMask & LayerTable::MaskOf(collider.gameObject().layer())) != 0;
    }
};

} // namespace engine
