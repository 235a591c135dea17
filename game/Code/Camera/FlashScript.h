#pragma once
#include "engine/core/Core.h"

// The white screen flash of the ultimate. For now it only counts its flashes (and traces
// them); the flash image and its fade come with the screens.
class FlashScript final : public engine::Component {
public:
    int flashes = 0;
    void GetFlash();
};
