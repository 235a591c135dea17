// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// Marks the child whose position is its unit's foot: the centre of its ground probes.
class Foot final : public engine::Component {};
