// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// Marks a unit the arena's harmful ground spares: the Necromant's summons are made on the
// burning floor and run its waypoints, and would otherwise die the frame they are made.
class FireWalker final : public engine::Component {};
