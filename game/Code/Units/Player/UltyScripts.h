#pragma once
#include "engine/core/Core.h"

class PlayerControler;

// On the player's animated child, "Visual": the operations the ultimate's animation calls,
// and the two cues of the player's sound component the animations call from here.
class UltyScripts final : public engine::Component {
public:
    static constexpr int kPlayerLayer = 9;
    // What the dragon flies through: the ground, the platforms, the scenery and both roofs.
    static constexpr int kPassedLayers[5] = {6, 11, 12, 13, 14};

    engine::Handle<PlayerControler> controler;

    void UltyEffect();
    void CreateWave();
    void DragonUlty();
    void PC_ULTIMATE_STOP();
    void PC_PureDamage();
    // The dragon form's end: collisions and gravity back, one hit point left.
    static void EndDragon(PlayerControler& controler);
    void DescribeMessages(engine::MessageTable& table) override;
};
