// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/PortalArea.h"

#include "Code/Utilits/EventBus.h"

// Wakes an area's decor when the portal event names this area's borders, listening only while
// enabled; the flag keeps the listener from being added or removed twice.
void PortalArea::OnEnable() {
    if (_subscribed) return;
    EventBus::portal.Add(this, &PortalArea::Wake);
    _subscribed = true;
}

void PortalArea::OnDisable() {
    if (!_subscribed) return;
    EventBus::portal.Remove(this, &PortalArea::Wake);
    _subscribed = false;
}

void PortalArea::Wake(CameraEffect::Borders entered) {
    if (entered != borders) return;
    if (engine::GameObject* decor = sleepers.Get()) decor->SetActive(true);
}
