// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Component.h"

namespace engine {

// Where the player hears from (carried by the camera object). Attached sounds
// are panned by their horizontal offset from it and fade with distance.
class AudioListener final : public Component {
public:
    // The horizontal offset, in world units, at which a sound is panned fully to one side.
    float panWidth = 9.0f;

    ~AudioListener() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
