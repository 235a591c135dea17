// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Ads/AdsRig.h"

#include "Code/Ads/AdsInitializer.h"
#include "Code/Ads/BannerAdExample.h"
#include "Code/Ads/HouseAdvertising.h"
#include "Code/Ads/InterstitialAd.h"
#include "Code/Ads/RewardedAdsButton.h"
#include "Code/Ads/TestAds.h"
#include "Scene/Screens/ScreenKit.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Above every screen of the game, the pause menu and the fades included.
constexpr int kAdSortOrder = 50;
constexpr glm::vec2 kWindowSize{1400, 1000};
constexpr glm::vec2 kPictureSize{1000, 620};
constexpr glm::vec2 kPictureAt{0, -150};
constexpr glm::vec2 kBannerSize{1000, 150};
constexpr float kCloseSize = 200;

// Builds one advertisement page stretched over the window, with its picture and then its headline.
// The page comes back by reference so the caller can put more on it, as the girl's page does.
engine::GameObject& Page(engine::Scene& s, engine::GameObject& window, const char* name, const char* picture,
                         const char* headline) {
    engine::GameObject& page = s.CreateObject(name, &window);
    page.AddComponent<engine::ui::RectTransform>().Stretch();
    ScreenKit::Picture(s, page, "Picture", picture, kPictureAt, kPictureSize);
    ScreenKit::Label(s, page, "Headline", headline, {0, 260}, {1300, 110}, 76).color = ScreenKit::kGold;
    return page;
}

// Creates the widgets and hands them to the service through its public fields; nothing is
// returned. Parents come before children: canvas, screen, window, then the pages and controls
// inside the window.
void BuildLooks(engine::Scene& s, HouseAdvertising& house) {
    engine::GameObject& canvas = ScreenKit::Canvas(s, "House Ads Canvas", kAdSortOrder);

    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "House Ad", 0.85f);
    // A press on the advertisement itself is the service's "clicked".
    house.adButton = &screen.AddComponent<engine::ui::Button>();
    engine::GameObject& window = ScreenKit::Window(s, screen, "Ad Window", "", kWindowSize);
    // Both pages cover the same window, so they overlap unless one is switched off, and nothing in
    // this function does that. The index in `pages` is the page's identity: 0 is the shop, 1 the
    // girl.
    house.pages[0] = &Page(s, window, "Shop Page", "Images/Ui/Ads/ShopAd", "Spend your coins in the shop");
    engine::GameObject& girl =
        Page(s, window, "Girl Page", "Images/Ui/Ads/GirlAd", "The Girl is waiting in the shop");
    // She stands on the pedestal of her stage, drawn from her own sprite.
    ScreenKit::Picture(s, girl, "Girl", "Sprites/Player/Girl/Idle1", {0, -175}, {400, 400});
    house.pages[1] = &girl;
    // The text starts empty and is filled through `house.countdown`. The label belongs to the
    // window rather than to a page, so hiding either page leaves it in place. The close button is
    // placed the same way.
    auto& countdown = ScreenKit::Label(s, window, "Countdown", "", {0, 385}, {900, 100}, 60);
    countdown.color = ScreenKit::kText;
    house.countdown = &countdown;
    // The position is worked out from the window's size: x is 1400 / 2 - 110 = 590 and y is -1000
    // / 2 + 110 = -390. The 110 is half of kCloseSize plus 10, so a change to kCloseSize needs a
    // new inset here.
    engine::ui::Button& close =
        ScreenKit::IconButton(s, window, "Close", "Images/Ui/Ads/Close",
                              {kWindowSize.x * 0.5f - 110, -kWindowSize.y * 0.5f + 110}, kCloseSize);
    // The round picture is the button; the square backing only takes the press.
    close.GetComponent<engine::ui::Image>()->color = {0, 0, 0, 0};
    // The icon is looked up by its child name and skipped when absent. Its side becomes 200 * 0.8
    // = 160, smaller than the area that takes the press.
    if (engine::GameObject* icon = close.gameObject().FindChild("Icon")) {
        icon->GetComponent<engine::ui::RectTransform>()->sizeDelta = {kCloseSize * 0.8f, kCloseSize * 0.8f};
    }
    house.closeButton = &close;
    house.screen = &screen;

    // The banner hangs on the canvas, not on the advertisement's screen, so either can be shown
    // while the other is hidden.
    engine::GameObject& banner = s.CreateObject("House Banner", &canvas);
    banner.AddComponent<engine::ui::RectTransform>().Place({0.5f, 1}, {0, 0}, kBannerSize, {0.5f, 1});
    auto& strip = banner.AddComponent<engine::ui::Image>();
    strip.sprite = engine::Sprite::Load(s.engine(), "Images/Ui/Ads/Banner");
    house.bannerButton = &banner.AddComponent<engine::ui::Button>();
    ScreenKit::Label(s, banner, "Text", "Spend your coins in the shop", {0, 12}, {700, 110}, 44).color =
        ScreenKit::kGold;
    house.banner = &banner;
}

} // namespace

// The house service is added first because each of the other parts takes a pointer to it. That
// pointer is assigned after AddComponent returns, so a component cannot count on it while it is
// being added.
AdsRig::Built AdsRig::Build(engine::Scene& scene, engine::GameObject& ads) {
    Built built;
    HouseAdvertising& house = ads.AddComponent<HouseAdvertising>();
    built.house = &house;
    ads.AddComponent<AdsInitializer>().service = &house;
    InterstitialAd& interstitial = ads.AddComponent<InterstitialAd>();
    interstitial.service = &house;
    built.interstitial = &interstitial;
    ads.AddComponent<TestAds>().ad = &interstitial;

    engine::GameObject& rewardedObject = scene.CreateObject("Rewarded Ads", &ads);
    built.rewarded = &rewardedObject.AddComponent<RewardedAdsButton>();
    built.rewarded->service = &house;
    engine::GameObject& bannerObject = scene.CreateObject("Banner Ads", &ads);
    built.banner = &bannerObject.AddComponent<BannerAdExample>();
    built.banner->service = &house;

    // The looks come last and fill in the service's widget fields, which stay unset until this
    // call.
    BuildLooks(scene, house);
    return built;
}
