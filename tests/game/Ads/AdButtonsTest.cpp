// SPDX-License-Identifier: GPL-3.0-or-later
// The rewarded advertisement's button and the banner's three buttons, against a stand-in service.
#include "../GameFixture.h"
#include "AdsFixture.h"

#include "Code/Ads/AdsInitializer.h"
#include "Code/Ads/BannerAdExample.h"
#include "Code/Ads/RewardedAdsButton.h"
#include "engine/ui/Button.h"

using namespace adstest;

namespace {

// Checks how the advertisement components turn button presses into service requests, and service
// replies into button states. Each test loads a small scene, the starter's by hand and the others
// through a Build helper, which leaves raw pointers to the fake service and the parts in the
// fixture. A test then raises a button's onClick and plays the service's side itself, by calling
// the component's listener methods or the callbacks the fake has kept. A later build overwrites
// the pointers, so they refer to the newest scene.
class AdButtons : public GameFixture {
protected:
    engine::ui::Button& NewButton(engine::Scene& s, const char* name) {
        return s.CreateObject(name).AddComponent<engine::ui::Button>();
    }
    void BuildRewarded() {
        Load([this](engine::Scene& s) {
            fake = &s.CreateObject("Ads").AddComponent<FakeAds>();
            show = &NewButton(s, "Show");
            rewarded = &s.CreateObject("Rewarded Ads").AddComponent<RewardedAdsButton>();
            rewarded->_showAdButton = show;
            // Set while the scene is still being built, so the component has its button and
            // service before the test's first call.
            rewarded->service = fake;
        });
    }
    void BuildBanner() {
        Load([this](engine::Scene& s) {
            fake = &s.CreateObject("Ads").AddComponent<FakeAds>();
            load = &NewButton(s, "Load");
            show = &NewButton(s, "Show");
            hide = &NewButton(s, "Hide");
            banner = &s.CreateObject("Banner Ads").AddComponent<BannerAdExample>();
            banner->_loadBannerButton = load;
            banner->_showBannerButton = show;
            banner->_hideBannerButton = hide;
            banner->service = fake;
        });
        Frames(1);
    }

    FakeAds* fake = nullptr;
    RewardedAdsButton* rewarded = nullptr;
    BannerAdExample* banner = nullptr;
    engine::ui::Button* load = nullptr;
    engine::ui::Button* show = nullptr;
    engine::ui::Button* hide = nullptr;
};

TEST_F(AdButtons, TheStarterStartsTheServiceWithTheAndroidIdentifierAndFixesTheFrameRate) {
    // A rate other than the expected 60, so the check below cannot pass on a value that was
    // already there.
    engine.time().SetTargetFrameRate(30);
    AdsInitializer* starter = nullptr;
    Load([&](engine::Scene& s) {
        engine::GameObject& ads = s.CreateObject("Ads");
        fake = &ads.AddComponent<FakeAds>();
        starter = &ads.AddComponent<AdsInitializer>();
    });
    EXPECT_EQ(fake->initializations, 1) << "the service is found in the scene when not given";
    EXPECT_EQ(starter->_gameId, starter->_androidGameId);
    EXPECT_EQ(engine.time().targetFrameRate(), 60);
    starter->OnInitializationFailed(engine::InitializationError::AdBlockerDetected, "blocked");
    EXPECT_TRUE(log.Contains("Ads initialization failed: AdBlockerDetected - blocked"));
}

TEST_F(AdButtons, TheRewardedButtonCanBePressedOnlyOnceItsAdvertisementHasLoaded) {
    BuildRewarded();
    EXPECT_EQ(rewarded->_adUnitId, "Rewarded_Android");
    EXPECT_FALSE(show->interactable());
    rewarded->LoadAd();
    // Comparing the whole list also proves that building the scene requested nothing by itself.
    EXPECT_EQ(fake->loads, std::vector<std::string>{"Rewarded_Android"});
    // The fake never answers a Load, so the test calls the listener method in its place, first
    // with a unit the button must ignore.
    rewarded->OnAdLoaded("Interstitial_Android");
    EXPECT_FALSE(show->interactable()) << "another unit's load";
    rewarded->OnAdLoaded("Rewarded_Android");
    EXPECT_TRUE(log.Contains("Ad Loaded: Rewarded_Android"));
    EXPECT_TRUE(show->interactable());
    show->onClick.Raise();
    EXPECT_EQ(fake->shows, std::vector<std::string>{"Rewarded_Android"});
    EXPECT_FALSE(show->interactable()) << "pressed once, until the next load";
}

TEST_F(AdButtons, OnlyACompletedRewardedAdvertisementLoadsTheNext) {
    const struct {
        engine::ShowCompletionState state;
        // Total requests by the end: the test's own LoadAd is one, and a completed show adds the
        // second.
        size_t loads;
    } cases[] = {{engine::ShowCompletionState::Completed, 2},
                 {engine::ShowCompletionState::Skipped, 1},
                 {engine::ShowCompletionState::Unknown, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::NameOf(c.state));
        // The log outlives a rebuild, so without this the Completed case's line could be found in
        // the cases after it.
        log.Clear();
        // A new scene brings a new fake, whose load and show lists start empty for each case.
        BuildRewarded();
        rewarded->LoadAd();
        rewarded->OnAdLoaded("Rewarded_Android");
        show->onClick.Raise();
        rewarded->OnShowComplete("Rewarded_Android", c.state);
        EXPECT_EQ(fake->loads.size(), c.loads);
        EXPECT_EQ(log.Contains("Rewarded advertisement completed"), c.loads == 2);
        // The next load makes the button pressable again, and one press still shows once.
        rewarded->OnAdLoaded("Rewarded_Android");
        show->onClick.Raise();
        // One show from each of the two presses. A click handler left over from the first load
        // would make the second press show twice and give 3.
        EXPECT_EQ(fake->shows.size(), 2u);
    }
}

TEST_F(AdButtons, RewardedFailuresAreOnlyWritten) {
    BuildRewarded();
    rewarded->OnAdFailedToLoad("Rewarded_Android", engine::LoadError::NoFill, "none");
    rewarded->OnShowFailed("Rewarded_Android", engine::ShowError::NoConnection, "offline");
    EXPECT_TRUE(log.Contains("Error loading Ad Unit Rewarded_Android: NoFill - none"));
    EXPECT_TRUE(log.Contains("Error showing Ad Unit Rewarded_Android: NoConnection - offline"));
    // A failed load is not requested again, and the button stays unpressable.
    EXPECT_TRUE(fake->loads.empty());
    EXPECT_FALSE(show->interactable());
}

TEST_F(AdButtons, TheRewardedButtonLetsGoOfItsButtonWhenDestroyed) {
    BuildRewarded();
    rewarded->OnAdLoaded("Rewarded_Android");
    // The Show button sits on an object of its own and outlives the component, so a handler left
    // on it would refer to something destroyed.
    engine.scene().Destroy(rewarded->gameObject());
    Frames(1);
    EXPECT_TRUE(show->onClick.empty());
}

TEST_F(AdButtons, TheBannerShowsAndHidesOnceLoaded) {
    BuildBanner();
    // The fake starts at TopLeft, so this value can only have come from the banner component.
    EXPECT_EQ(fake->position, engine::BannerPosition::BottomCenter);
    // Pins the number behind the enumerator, so that reordering the enum is noticed.
    EXPECT_EQ(static_cast<int>(engine::BannerPosition::BottomCenter), 4);
    EXPECT_TRUE(load->interactable());
    EXPECT_FALSE(show->interactable());
    EXPECT_FALSE(hide->interactable());
    load->onClick.Raise();
    // Stops the test here if the press handed over no callback, since the next line calls it.
    ASSERT_TRUE(fake->bannerLoaded);
    fake->bannerLoaded();
    EXPECT_TRUE(log.Contains("Banner loaded"));
    EXPECT_TRUE(show->interactable());
    EXPECT_TRUE(hide->interactable());
    show->onClick.Raise();
    EXPECT_TRUE(fake->bannerShown);
    hide->onClick.Raise();
    EXPECT_FALSE(fake->bannerShown);
    // The fake keeps both callbacks after use, so an error can still be delivered after a
    // successful load.
    fake->bannerError("no banner");
    EXPECT_TRUE(log.Contains("Banner Error: no banner"));
}

TEST_F(AdButtons, ABannerReplyAfterItsButtonsAreGoneIsDropped) {
    BuildBanner();
    load->onClick.Raise();
    engine.scene().Destroy(banner->gameObject());
    Frames(1);
    EXPECT_TRUE(load->onClick.empty());
    // The fake's copies of the callbacks outlive the banner component. Calling them now must
    // neither reach the destroyed object nor write its log lines.
    fake->bannerLoaded();
    fake->bannerError("late");
    EXPECT_FALSE(log.Contains("Banner loaded"));
    EXPECT_FALSE(log.Contains("Banner Error"));
}

} // namespace
