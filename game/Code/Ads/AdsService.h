// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/platform/AdvertisingService.h"

// How the advertisement components reach the service: the one they were given, else the first
// in the scene (inactive objects too), kept in the handle for the next time.
class AdsService final {
public:
    AdsService() = delete;

    static engine::AdvertisingService* Find(const engine::Component& asker,
                                            engine::Handle<engine::AdvertisingService>& service) {
        if (engine::AdvertisingService* given = service.Get()) return given;
        service = asker.scene().FindFirstOfType<engine::AdvertisingService>(true);
        return service.Get();
    }
};
