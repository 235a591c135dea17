// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// Marks where a unit's shots start (units find that child by its name, "BooletPoint").
class BooletPoint final : public engine::Component {};
