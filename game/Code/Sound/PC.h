// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

// The player's cues, and its drone's.
class PC final : public CueComponent {
public:
    void PC_RUN();
    void PC_STOP();
    void PC_JUMP();
    void PC_Landing();
    void PC_ATTACK_STAY();
    void PC_ATTACK_RUN();
    void PC_ULTIMATE();
    void PC_ULTIMATE_STOP();
    void PC_ULTIMATE_male();
    void PC_Death_laser();
    void PC_Death_succub();
    void PC_Death_other();
    void PC_PureDamage();
    void PC_Dron_attack();
    void PC_Dron_res();
    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnDestroy() override;

private:
    // Set by PC_RUN; PC_STOP and OnDestroy stop the sound through it.
    engine::EventInstance _footsteps;
    // Set by PC_ULTIMATE and stopped by PC_ULTIMATE_STOP or OnDestroy. It is apart from the
    // footsteps, so ending one leaves the other playing.
    engine::EventInstance _ultimate;
};
