// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class Dron;

// On the drone's animated child: passes the animations' events to the drone.
class DronAnimatorHelper final : public engine::Component {
public:
    void CreateLaser();
    void CreateDroneWave();
    void UltyEffect();
    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreate() override;

private:
    engine::Handle<Dron> _dron;
};
