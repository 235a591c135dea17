// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

class PlayerControler;

// The laser's hum, from the first frame on; it falls silent once the player's run has ended in death.
class Laser_reset final : public CueComponent {
public:
protected:
    void OnDestroy() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::EventInstance _hum;
    engine::Handle<engine::GameObject> Player_laser_stop;
    engine::Handle<PlayerControler> StoplaserEvent;
};
