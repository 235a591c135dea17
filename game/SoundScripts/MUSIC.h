// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/EventInstance.h"
#include "engine/core/Core.h"

// The music of the whole scene: one instance from the first frame to the scene's end, whose
// "GameState" moves it to the part of the area the player is in (1 street, 2 the Necromant, 3 the end).
class MUSIC final : public engine::Component {
public:
    engine::EventInstance MainzoneMusic;

    void SetGameState(float state) const;

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
