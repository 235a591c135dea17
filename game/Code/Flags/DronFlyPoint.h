#pragma once
#include "engine/core/Core.h"

// Marks the point the drone hovers at.
class DronFlyPoint final : public engine::Component {};
