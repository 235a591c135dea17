#pragma once
#include "engine/core/Core.h"

#include <cstdint>

// Camera effects of the run: the regions a portal can lead to, and the ultimate's shake. For
// now the shake only counts (and traces) itself; the camera's regions and the real shake come
// with the screens.
class CameraEffect final : public engine::Component {
public:
    enum class Borders : int32_t { Base = 0, Boss = 1, End = 2 };

    int shakes = 0;
    // A routine the caller runs as its own (the player's controller runs the shake).
    engine::Routine Shake();
};
