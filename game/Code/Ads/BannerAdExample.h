// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/platform/AdvertisingService.h"

#include <string>

namespace engine::ui {
class Button;
}

// Three buttons for a banner: load it, then show and hide it. The show and hide buttons can be
// pressed once the banner has loaded.
class BannerAdExample final : public engine::Component {
public:
    engine::Handle<engine::ui::Button> _loadBannerButton;
    engine::Handle<engine::ui::Button> _showBannerButton;
    engine::Handle<engine::ui::Button> _hideBannerButton;
    engine::BannerPosition _bannerPosition = engine::BannerPosition::BottomCenter;
    // No code sets it: a banner with no unit is the service's own.
    std::string _adUnitId;
    // The service to ask; found in the scene when left empty.
    engine::Handle<engine::AdvertisingService> service;

    void LoadBanner();
    void ShowBannerAd();
    void HideBannerAd();

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnBannerLoaded();
    void OnBannerError(const std::string& message);
};
