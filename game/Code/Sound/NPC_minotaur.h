#pragma once
#include "Code/Sound/CueComponent.h"

// The minotaur's cues, called by its animations.
class NPC_minotaur final : public CueComponent {
public:
    void Minotaur_shoot();
    void Minotaur_melee();
    void Minotaur_death();
    void DescribeMessages(engine::MessageTable& table) override;

private:
};
