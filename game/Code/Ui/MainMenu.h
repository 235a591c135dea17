#pragma once
#include "engine/core/Core.h"

// Marks the main menu's screen, so it can be found by type.
class MainMenu final : public engine::Component {};
