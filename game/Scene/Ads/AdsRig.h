// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class BannerAdExample;
class HouseAdvertising;
class InterstitialAd;
class RewardedAdsButton;

// The advertisements of the scene on the object "Ads": the service's start, the resurrection
// advertisement, the house service and its looks (a full-screen advertisement above every
// screen, and the banner). The rewarded button and the banner each sit on a child of their own
// ("Rewarded Ads", "Banner Ads"), so a "LoadAd" sent to "Ads" reaches the resurrection
// advertisement alone. Their buttons are the screens' to give.
class AdsRig final {
public:
    struct Built {
        HouseAdvertising* house = nullptr;
        InterstitialAd* interstitial = nullptr;
        RewardedAdsButton* rewarded = nullptr;
        BannerAdExample* banner = nullptr;
    };
    static Built Build(engine::Scene& scene, engine::GameObject& ads);
};
