// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/BackGroundControler.h"

#include "Code/Utilits/EventBus.h"
#include "engine/ui/Image.h"

// Swaps the background sprite and shows or hides the skyline after each portal event. The handler
// joins the static bus on the first frame, and every event starts a routine that waits before it
// touches the scene. The _subscribed flag tells whether the bus still holds the handler.
void BackGroundControler::OnFirstFrame() {
    image = GetComponent<engine::ui::Image>();
    EventBus::portal.Add(this, &BackGroundControler::SwitchBackGround);
    _subscribed = true;
}

void BackGroundControler::OnDestroy() {
    if (_subscribed) EventBus::portal.Remove(this, &BackGroundControler::SwitchBackGround);
    // Cleared so that the destructor does not remove the handler a second time.
    _subscribed = false;
}

BackGroundControler::~BackGroundControler() {
    // Destroyed at once, no hook took the handler off the static bus.
    if (_subscribed) EventBus::portal.Remove(this, &BackGroundControler::SwitchBackGround);
}

void BackGroundControler::SwitchBackGround(CameraEffect::Borders borders) {
    StartRoutine(Switch(borders));
}

engine::Routine BackGroundControler::Switch(CameraEffect::Borders borders) {
    co_await engine::WaitSeconds{kSwitchDelay};
    // Done before the image check, so the skyline follows the area even without an Image.
    if (engine::GameObject* city = skyline.Get()) city->SetActive(borders != CameraEffect::Borders::Boss);
    engine::ui::Image* target = image.Get();
    if (!target) co_return;
    switch (borders) {
    case CameraEffect::Borders::End:
        target->sprite = endBackGround;
        break;
    case CameraEffect::Borders::Boss:
        target->sprite = bossBackGround;
        break;
    case CameraEffect::Borders::Base:
        target->sprite = baseBackGround;
        break;
    }
}
