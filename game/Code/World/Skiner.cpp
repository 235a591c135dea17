// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/Skiner.h"

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <array>
#include <string_view>

namespace {

// The world's pieces whose picture is the skin folder's file of the same name.
constexpr std::array<std::string_view, 15> kSpritePieces = {
    "Shop",  "CloudBig",  "Pit right", "Bushes", "Arch",       "Flor",  "Obstacle", "CloudSmall",
    "Fence", "HouseLong", "Bushes2",   "House",  "Background", "Cloud", "Pit left"};

// The match is exact and case-sensitive. "Background" is in the list, while "BackGround" is not
// and takes the UI image branch of SwitchWorld instead.
bool IsSpritePiece(std::string_view name) {
    for (std::string_view piece : kSpritePieces) {
        if (piece == name) return true;
    }
    return false;
}

} // namespace

// The folder strings end in a slash because file names are appended to them directly. The paths
// and the renderer handle are set before subscribing, so a switch that arrives later finds them
// ready.
void Skiner::OnCreate() {
    skin = GetComponent<engine::SpriteRenderer>();
    apocalypseSkinPath = "Images/Skins/ApocalypseSkin/";
    defaultSkinPath = "Images/Skins/DefaultSkin/";
    playerSkin = "Animators/";
    EventBus::skinSwitch.Add(this, &Skiner::SwitchSkin);
    _subscribed = true;
}

// Clearing the flag keeps the destructor from removing the same handler a second time.
void Skiner::OnDestroy() {
    if (_subscribed) EventBus::skinSwitch.Remove(this, &Skiner::SwitchSkin);
    _subscribed = false;
}

Skiner::~Skiner() {
    // Destroyed at once, no hook took the handler off the static bus.
    if (_subscribed) EventBus::skinSwitch.Remove(this, &Skiner::SwitchSkin);
}

// The bus calls this on each subscribed object, which then decides by its own name whether the
// switch concerns it. A NonPlayer name other than the two below changes nothing.
void Skiner::SwitchSkin(const std::string& name, EventBus::TargetSwitch targetSwitch) {
    switch (targetSwitch) {
    case EventBus::TargetSwitch::Player:
        SwitchPlayer(name);
        return;
    case EventBus::TargetSwitch::NonPlayer:
        if (name == "CityApocalypse")
            SwitchWorld(apocalypseSkinPath);
        else if (name == "Default")
            SwitchWorld(defaultSkinPath);
        return;
    case EventBus::TargetSwitch::All:
    case EventBus::TargetSwitch::Mob:
    case EventBus::TargetSwitch::Decor:
        return;
    }
}

// Acts on an object called "Visual" and accepts two names; "Girl" loads "Animators/Girl".
void Skiner::SwitchPlayer(const std::string& name) {
    const std::string& own = gameObject().name();
    if (own != "Visual" || (name != "Man" && name != "Girl")) return;
    engine::Log::Info(own);
    if (auto* animator = GetComponent<engine::Animator>()) animator->LoadController(playerSkin + name);
}

// The object's name picks the branch and also serves as the file name for pictures, so renaming a
// scene object breaks its skin. "Fence" with the default folder loads
// "Images/Skins/DefaultSkin/Fence".
void Skiner::SwitchWorld(const std::string& folder) {
    const std::string& own = gameObject().name();
    if (own == "BackGround") {
        if (auto* image = GetComponent<engine::ui::Image>())
            image->sprite = engine::Sprite::Load(engine(), folder + own);
        return;
    }
    if (IsSpritePiece(own)) {
        if (engine::SpriteRenderer* renderer = skin.Get())
            renderer->sprite = engine::Sprite::Load(engine(), folder + own);
        return;
    }
    // The minotaur controllers differ in file name as well as folder, so the folder is compared to
    // learn which skin was chosen.
    const bool apocalypse = folder == apocalypseSkinPath;
    if (own == "MinotaurBoolet") {
        if (auto* animator = GetComponent<engine::Animator>()) {
            animator->LoadController(
                folder + (apocalypse ? "Units/MinotaurBooletApocalupse" : "Units/MinotaurBooletDefault"));
        }
        return;
    }
    // The three floors' minotaurs share one controller per skin.
    if (own == "MinotaurFirstFlor" || own == "MinotaurSecondFlor" || own == "MinotaurThirdFlor") {
        if (auto* animator = GetComponent<engine::Animator>()) {
            animator->LoadController(folder +
                                     (apocalypse ? "Units/MinotaurApocalypse" : "Units/MinotaurDefault"));
        }
    }
}
