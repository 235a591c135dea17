// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// Marks the main menu's screen, so it can be found by type.
class MainMenu final : public engine::Component {};
