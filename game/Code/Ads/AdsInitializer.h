// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/platform/AdvertisingService.h"

#include <string>

// Starts the advertising service with the game's identifier for the running platform, and fixes
// the game's target frame rate. Created with Game, before the ordinary components.
class AdsInitializer final : public engine::Component, public engine::InitializationListener {
public:
    int ExecutionOrder() const override { return -100; }

    std::string _androidGameId = "laserline-android";
    std::string _iOSGameId = "laserline-ios";
    bool _testMode = false;
    std::string _gameId;
    // The service to start; found in the scene when left empty.
    engine::Handle<engine::AdvertisingService> service;

    void InitializeAds();
    void OnInitializationComplete() override;
    void OnInitializationFailed(engine::InitializationError error, const std::string& message) override;

protected:
    void OnCreate() override;
};
