// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/platform/AdvertisingService.h"

#include <string>

// The resurrection advertisement: the offer window's control loads it, it is shown in the
// frame after its load is reported, and once shown (watched or skipped) the player comes back.
// When it cannot be loaded or shown the offer gives way to the game-over window, so the player
// is never left before an offer that cannot be taken.
class InterstitialAd final : public engine::Component,
                             public engine::LoadListener,
                             public engine::ShowListener {
public:
    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _iOsAdUnitId = "Interstitial_iOS";
    std::string _adUnitId;
    bool LoadComplite = false;
    // The service to ask; found in the scene when left empty.
    engine::Handle<engine::AdvertisingService> service;

    void LoadAd();
    void ShowAd();

    void OnAdLoaded(const std::string& unit) override;
    void OnAdFailedToLoad(const std::string& unit, engine::LoadError error,
                          const std::string& message) override;
    void OnShowStart(const std::string& unit) override;
    void OnShowClick(const std::string& unit) override;
    void OnShowComplete(const std::string& unit, engine::ShowCompletionState state) override;
    void OnShowFailed(const std::string& unit, engine::ShowError error, const std::string& message) override;

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // The offer is dead: its window goes and the game-over window comes instead.
    void GiveUpOffer();
};
