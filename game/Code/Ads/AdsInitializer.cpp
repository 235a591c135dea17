// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ads/AdsInitializer.h"

#include "Code/Ads/AdsService.h"
#include "engine/platform/RuntimePlatform.h"

// Starts the advertising service with the identifier for the running platform, passing itself as
// the listener whose two callbacks log the outcome, and sets the target frame rate to 60.
void AdsInitializer::OnCreate() {
    InitializeAds();
    engine().time().SetTargetFrameRate(60);
}

void AdsInitializer::InitializeAds() {
    // Every platform other than iPhone gets the Android identifier.
    _gameId = engine::CurrentPlatform() == engine::RuntimePlatform::IPhone ? _iOSGameId : _androidGameId;
    // With no service in the scene, nothing is started.
    if (engine::AdvertisingService* ads = AdsService::Find(*this, service))
        ads->Initialize(_gameId, _testMode, this);
}

void AdsInitializer::OnInitializationComplete() {
    engine::Log::Info("Ads initialization complete.");
}

void AdsInitializer::OnInitializationFailed(engine::InitializationError error, const std::string& message) {
    engine::Log::InfoF("Ads initialization failed: ", engine::NameOf(error), " - ", message);
}
