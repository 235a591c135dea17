// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

class PlayerControler;

// The succub's cues. Its flight stops by itself once the player's run has ended in death.
class NPC_succub final : public CueComponent {
public:
    void succub_fly();
    void succub_shot();
    void succub_death();
    // A blow it takes.
    void succub_dmg();
    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnDestroy() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::EventInstance _fly;
    engine::Handle<PlayerControler> _player;
};
