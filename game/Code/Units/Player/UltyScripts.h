// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Scene/GameLayers.h"
#include "engine/core/Core.h"

class PlayerControler;

// On the player's animated child, "Visual": the operations the ultimate's animation calls,
// and the two cues of the player's sound component the animations call from here.
class UltyScripts final : public engine::Component {
public:
    // What the dragon flies through: the ground, the platforms, the scenery and both roofs.
    static constexpr GameLayer kPassedLayers[5] = {GameLayer::Ground, GameLayer::Platform, GameLayer::Scenery,
                                                   GameLayer::Roof1, GameLayer::Roof2};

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
