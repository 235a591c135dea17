// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/DronAnimatorHelper.h"

#include "Code/Units/Player/Dron.h"

// Passes three named messages on to the Dron found among its parents at creation; if there is
// none, they do nothing.
void DronAnimatorHelper::OnCreate() {
    _dron = GetComponentInParent<Dron>();
}

void DronAnimatorHelper::CreateLaser() {
    if (Dron* d = _dron.Get()) d->CreateLaser();
}
void DronAnimatorHelper::CreateDroneWave() {
    if (Dron* d = _dron.Get()) d->CreateDroneWave();
}
void DronAnimatorHelper::UltyEffect() {
    if (Dron* d = _dron.Get()) d->UltyEffect();
}

void DronAnimatorHelper::DescribeMessages(engine::MessageTable& table) {
    Component::DescribeMessages(table);
    // Senders must match these strings, not the method names, so a renamed method keeps working as
    // long as its string stays.
    table.Add("CreateLaser", &DronAnimatorHelper::CreateLaser);
    table.Add("CreateDroneWave", &DronAnimatorHelper::CreateDroneWave);
    table.Add("UltyEffect", &DronAnimatorHelper::UltyEffect);
}
