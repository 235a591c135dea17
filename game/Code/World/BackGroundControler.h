// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Camera/CameraEffect.h"
#include "engine/core/Core.h"

#include <memory>

namespace engine {
class Sprite;
namespace ui {
class Image;
}
} // namespace engine

// The screen-wide background picture follows the area the player is in: 4 s after a
// portal is entered (under the fade) it shows that area's picture. The city's skyline rides
// with the camera; the arena is underground, so there it is hidden.
class BackGroundControler final : public engine::Component {
public:
    static constexpr double kSwitchDelay = 4.0;

    std::shared_ptr<const engine::Sprite> baseBackGround;
    std::shared_ptr<const engine::Sprite> bossBackGround;
    std::shared_ptr<const engine::Sprite> endBackGround;
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::GameObject> skyline;

    void SwitchBackGround(CameraEffect::Borders borders);
    ~BackGroundControler() override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    engine::Routine Switch(CameraEffect::Borders borders);
    bool _subscribed = false;
};
