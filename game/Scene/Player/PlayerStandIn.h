#pragma once
#include "engine/core/Core.h"

// The player as the street needs it until the player's own controls arrive: the object
// named "Player" with its body on the player's layer, its skinned "Visual", and the
// controller the street's pieces look up.
class PlayerStandIn final {
public:
    static engine::GameObject& Build(engine::Scene& scene);
};
