// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// Marks the boss arena's object.
class BossArena final : public engine::Component {};
