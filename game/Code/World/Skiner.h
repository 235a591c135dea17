// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/EventBus.h"
#include "engine/core/Core.h"

#include <string>

namespace engine {
class SpriteRenderer;
}

// Changes an object's look when the skin switches: the player's character by its
// controller, the world's pieces by their pictures and the minotaurs by their controllers,
// all loaded by resource path from the chosen skin's folder.
class Skiner final : public engine::Component {
public:
    std::string apocalypseSkinPath;
    std::string defaultSkinPath;
    std::string playerSkin;
    engine::Handle<engine::SpriteRenderer> skin;

    void SwitchSkin(const std::string& name, EventBus::TargetSwitch targetSwitch);
    ~Skiner() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SwitchPlayer(const std::string& name);
    void SwitchWorld(const std::string& folder);
    bool _subscribed = false;
};
