// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Camera/CameraEffect.h"
#include "engine/core/Core.h"

// An area beyond a portal whose living decor sleeps until the portal to it is entered: the
// skulls' breathing neither runs nor draws on the run's random numbers while nobody is there,
// so the street plays the same with or without the areas beyond it.
class PortalArea final : public engine::Component {
public:
    CameraEffect::Borders borders = CameraEffect::Borders::End;
    // Inactive until the portal of `borders` is entered.
    engine::Handle<engine::GameObject> sleepers;

    void Wake(CameraEffect::Borders entered);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _subscribed = false;
};
