#pragma once
#include "engine/core/Core.h"

// Marks the boss arena's object.
class BossArena final : public engine::Component {};
