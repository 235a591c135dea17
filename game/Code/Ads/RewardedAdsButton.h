// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/platform/AdvertisingService.h"

#include <string>

namespace engine::ui {
class Button;
}

// A button that shows a rewarded advertisement: it can be pressed once the advertisement has
// loaded, and a completed advertisement loads the next one. It grants nothing itself.
class RewardedAdsButton final : public engine::Component,
                                public engine::LoadListener,
                                public engine::ShowListener {
public:
    engine::Handle<engine::ui::Button> _showAdButton;
    std::string _androidAdUnitId = "Rewarded_Android";
    std::string _adUnitId;
    // The service to ask; found in the scene when left empty.
    engine::Handle<engine::AdvertisingService> service;

    void LoadAd();
    void ShowAd();

    void OnAdLoaded(const std::string& unit) override;
    void OnAdFailedToLoad(const std::string& unit, engine::LoadError error,
                          const std::string& message) override;
    void OnShowStart(const std::string&) override {}
    void OnShowClick(const std::string&) override {}
    void OnShowComplete(const std::string& unit, engine::ShowCompletionState state) override;
    void OnShowFailed(const std::string& unit, engine::ShowError error, const std::string& message) override;

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
