// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// Marks a speech bubble.
class MessegeWindow final : public engine::Component {};
