// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// Marks the point the drone hovers at.
class DronFlyPoint final : public engine::Component {};
