#pragma once
#include "engine/core/Core.h"

#include <cstdint>

// Camera effects of the run. For now only the regions a portal can lead to.
class CameraEffect final : public engine::Component {
public:
    enum class Borders : int32_t { Base = 0, Boss = 1, End = 2 };
};
