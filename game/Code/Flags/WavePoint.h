// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// Marks where the player's waves start.
class WavePoint final : public engine::Component {};
