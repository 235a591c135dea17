// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ads/RewardedAdsButton.h"

#include "Code/Ads/AdsService.h"
#include "Code/Utilits/GameTrace.h"
#include "engine/ui/Button.h"

// Keeps a button in step with a rewarded advertisement. The button starts disabled; LoadAd has to
// be called from elsewhere the first time, and OnAdLoaded then connects and enables it. A press
// runs ShowAd, which disables it again, and a show watched to the end calls LoadAd, closing the
// circle. A skipped or failed show does not load again by itself.
void RewardedAdsButton::OnCreate() {
    _adUnitId = _androidAdUnitId;
    if (engine::ui::Button* button = _showAdButton.Get()) button->SetInteractable(false);
}

void RewardedAdsButton::OnDestroy() {
    // The button holds a plain pointer to this component, so the listener must not outlive it.
    if (engine::ui::Button* button = _showAdButton.Get()) button->RemoveAllListeners();
}

void RewardedAdsButton::LoadAd() {
    engine::Log::InfoF("Loading Ad: ", _adUnitId);
    if (engine::AdvertisingService* ads = AdsService::Find(*this, service)) ads->Load(_adUnitId, this);
}

void RewardedAdsButton::ShowAd() {
    // Disabled before the service is asked, so a second press cannot request another show.
    // OnAdLoaded is what enables it again.
    if (engine::ui::Button* button = _showAdButton.Get()) button->SetInteractable(false);
    if (engine::AdvertisingService* ads = AdsService::Find(*this, service)) ads->Show(_adUnitId, this);
}

void RewardedAdsButton::OnAdLoaded(const std::string& unit) {
    engine::Log::InfoF("Ad Loaded: ", unit);
    GameTrace::Line("advertisement ", unit, " loaded");
    // A report about another unit is logged but must not enable this button.
    if (unit != _adUnitId) return;
    engine::ui::Button* button = _showAdButton.Get();
    if (!button) return;
    // Every load after a completed advertisement lands here again: one press, one show.
    button->onClick.Remove(this, &RewardedAdsButton::ShowAd);
    button->onClick.Add(this, &RewardedAdsButton::ShowAd);
    button->SetInteractable(true);
}

void RewardedAdsButton::OnAdFailedToLoad(const std::string& unit, engine::LoadError error,
                                         const std::string& message) {
    engine::Log::InfoF("Error loading Ad Unit ", unit, ": ", engine::NameOf(error), " - ", message);
    GameTrace::Line("advertisement ", unit, " failed to load: ", engine::NameOf(error));
}

void RewardedAdsButton::OnShowComplete(const std::string& unit, engine::ShowCompletionState state) {
    GameTrace::Line("advertisement ", unit, " completed, ", engine::NameOf(state));
    // Skipped shows and other units stop here; only this unit watched to the end asks for the next
    // load.
    if (unit != _adUnitId || state != engine::ShowCompletionState::Completed) return;
    engine::Log::Info("Rewarded advertisement completed");
    LoadAd();
}

void RewardedAdsButton::OnShowFailed(const std::string& unit, engine::ShowError error,
                                     const std::string& message) {
    engine::Log::InfoF("Error showing Ad Unit ", unit, ": ", engine::NameOf(error), " - ", message);
    GameTrace::Line("advertisement ", unit, " failed to show: ", engine::NameOf(error));
}

void RewardedAdsButton::DescribeMessages(engine::MessageTable& table) {
    engine::Component::DescribeMessages(table);
    // The strings are the names the two methods are reached by, and stay fixed if a method is
    // renamed.
    table.Add("LoadAd", &RewardedAdsButton::LoadAd);
    table.Add("ShowAd", &RewardedAdsButton::ShowAd);
}
