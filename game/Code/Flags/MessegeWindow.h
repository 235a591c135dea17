#pragma once
#include "engine/core/Core.h"

// Marks a speech bubble.
class MessegeWindow final : public engine::Component {};
