// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// Marks the child whose position is its unit's eye: where its rays start and what its facing tests measure
// from.
class Eya final : public engine::Component {};
