// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ads/BannerAdExample.h"

#include "Code/Ads/AdsService.h"
#include "engine/ui/Button.h"

// Drives a banner through the advertising service from three buttons. At first only the load
// button is live; pressing it calls LoadBanner, and the service answers later through one of two
// callbacks. Success leads to OnBannerLoaded, which connects and enables the show and hide
// buttons, while an error is just logged. The service is looked up again for each call, and when
// none is found the call does nothing.
void BannerAdExample::OnFirstFrame() {
    if (engine::ui::Button* b = _showBannerButton.Get()) b->SetInteractable(false);
    if (engine::ui::Button* b = _hideBannerButton.Get()) b->SetInteractable(false);
    if (engine::AdvertisingService* ads = AdsService::Find(*this, service))
        ads->BannerSetPosition(_bannerPosition);
    if (engine::ui::Button* b = _loadBannerButton.Get()) {
        b->onClick.Add(this, &BannerAdExample::LoadBanner);
        b->SetInteractable(true);
    }
}

void BannerAdExample::OnDestroy() {
    // The listeners were added with a plain pointer to this component, so they must go before it
    // does. This clears the buttons' other listeners too.
    if (engine::ui::Button* b = _loadBannerButton.Get()) b->RemoveAllListeners();
    if (engine::ui::Button* b = _showBannerButton.Get()) b->RemoveAllListeners();
    if (engine::ui::Button* b = _hideBannerButton.Get()) b->RemoveAllListeners();
}

void BannerAdExample::LoadBanner() {
    engine::AdvertisingService* ads = AdsService::Find(*this, service);
    if (!ads) return;
    // The replies come later: they find this component by handle, or nothing when it is gone.
    const engine::Handle<BannerAdExample> self(this);
    ads->BannerLoad(
        _adUnitId,
        [self] {
            if (BannerAdExample* b = self.Get()) b->OnBannerLoaded();
        },
        [self](const std::string& message) {
            if (BannerAdExample* b = self.Get()) b->OnBannerError(message);
        });
}

void BannerAdExample::OnBannerLoaded() {
    engine::Log::Info("Banner loaded");
    // A second load lands here again: one press, one call.
    if (engine::ui::Button* b = _showBannerButton.Get()) {
        b->onClick.Remove(this, &BannerAdExample::ShowBannerAd);
        b->onClick.Add(this, &BannerAdExample::ShowBannerAd);
        b->SetInteractable(true);
    }
    if (engine::ui::Button* b = _hideBannerButton.Get()) {
        b->onClick.Remove(this, &BannerAdExample::HideBannerAd);
        b->onClick.Add(this, &BannerAdExample::HideBannerAd);
        b->SetInteractable(true);
    }
}

// The buttons stay as they were, so the load button can be pressed again to retry.
void BannerAdExample::OnBannerError(const std::string& message) {
    engine::Log::InfoF("Banner Error: ", message);
}

void BannerAdExample::ShowBannerAd() {
    // The three empty callbacks mean nobody here is told of a click, a show or a hide.
    if (engine::AdvertisingService* ads = AdsService::Find(*this, service))
        ads->BannerShow(_adUnitId, {}, {}, {});
}

void BannerAdExample::HideBannerAd() {
    if (engine::AdvertisingService* ads = AdsService::Find(*this, service)) ads->BannerHide();
}

void BannerAdExample::DescribeMessages(engine::MessageTable& table) {
    engine::Component::DescribeMessages(table);
    // The strings are the names these methods are reached by, so renaming a method must leave its
    // string alone.
    table.Add("LoadBanner", &BannerAdExample::LoadBanner);
    table.Add("ShowBannerAd", &BannerAdExample::ShowBannerAd);
    table.Add("HideBannerAd", &BannerAdExample::HideBannerAd);
}
