// SPDX-License-Identifier: GPL-3.0-or-later
// The resurrection advertisement on the real player: what each reply of the service does.
#include "../Player/PlayerFixture.h"
#include "AdsFixture.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Ads/InterstitialAd.h"
#include "Code/Ui/InputManager.h"
#include "engine/physics/Collider.h"

using namespace adstest;

namespace {

// Plays the service's replies to InterstitialAd on a scene with the real player and game windows,
// and checks whether the player comes back or the game-over window opens. Build adds the component
// and a FakeAds to the player's street; DieToTheOffer then kills the player and waits for the
// offer window. From there a test calls a listener method directly and looks at the windows, the
// player's flags and the state it settles in. The frames in between go through FramesClearing,
// which also ends each frame's input.
class Interstitial : public playertest::PlayerFixture {
protected:
    // InputManager's state is static, so whatever an earlier test pressed would otherwise still
    // hold here.
    void SetUp() override { InputManager::ResetAll(); }

    void Build() {
        BuildPlayerStreet({}, [this](engine::Scene& s) {
            // The name matters: the last test finds this object by it to send the message.
            engine::GameObject& ads = s.CreateObject("Ads");
            fake = &ads.AddComponent<FakeAds>();
            ad = &ads.AddComponent<InterstitialAd>();
            ad->service = fake;
        });
    }
    void FramesClearing(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            // Without this, input flagged for a single frame would be seen again in every later
            // one.
            InputManager::ClearFrameFlags();
        }
    }
    // Three blows, and the offer 1.5 s later.
    void DieToTheOffer() {
        EnemyBlows(3);
        // 1.5 s is 90 frames at 60 a second, so 100 leaves ten to spare.
        FramesClearing(100);
        ASSERT_TRUE(game->advertising->activeSelf());
    }

    FakeAds* fake = nullptr;
    InterstitialAd* ad = nullptr;
};

TEST_F(Interstitial, OffNonAppleDevicesTheUnitIsTheAndroidOne) {
    Build();
    EXPECT_EQ(ad->_adUnitId, "Interstitial_Android");
    ad->LoadAd();
    EXPECT_TRUE(log.Contains("Loading Ad: Interstitial_Android"));
    // Checked fatally, because the next line indexes the first element.
    ASSERT_EQ(fake->loads.size(), 1u);
    EXPECT_EQ(fake->loads[0], "Interstitial_Android");
}

TEST_F(Interstitial, ALoadedAdvertisementShowsInTheFrameAfterItsLoad) {
    Build();
    ad->OnAdLoaded("Interstitial_Android");
    // The reply only raises this flag. The next frame sees it, clears it and shows the
    // advertisement, which is why no show is recorded yet.
    EXPECT_TRUE(ad->LoadComplite);
    EXPECT_TRUE(log.Contains("добавили патрики"));
    EXPECT_TRUE(fake->shows.empty());
    Frames(1);
    EXPECT_FALSE(ad->LoadComplite);
    ASSERT_EQ(fake->shows.size(), 1u);
    EXPECT_TRUE(log.Contains("Showing Ad: Interstitial_Android"));
    Frames(5);
    EXPECT_EQ(fake->shows.size(), 1u) << "one load, one show";
}

TEST_F(Interstitial, EachReplyOfTheServiceResurrectsOrGivesTheOfferUp) {
    enum class Reply { Completed, Skipped, Unknown, FailedToLoad, FailedToShow };
    struct Case {
        Reply reply;
        bool resurrected;
        const char* logLine;
    };
    // All three completion states resurrect, even Skipped and Unknown; only a failure gives the
    // offer up. The rewarded button differs, as it counts Completed alone.
    const Case cases[] = {
        {Reply::Completed, true, "показали"},
        {Reply::Skipped, true, "показали"},
        {Reply::Unknown, true, "показали"},
        {Reply::FailedToLoad, false, "Error loading Ad Unit: Interstitial_Android - NoFill - no fill"},
        {Reply::FailedToShow, false, "Error showing Ad Unit Interstitial_Android: NotReady - not ready"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        Build();
        DieToTheOffer();
        // Dying writes to the log too, and the first three rows expect the same line, so the log
        // must hold nothing but this reply's output.
        log.Clear();
        switch (c.reply) {
        case Reply::Completed:
            ad->OnShowComplete("Interstitial_Android", engine::ShowCompletionState::Completed);
            break;
        case Reply::Skipped:
            ad->OnShowComplete("Interstitial_Android", engine::ShowCompletionState::Skipped);
            break;
        case Reply::Unknown:
            ad->OnShowComplete("Interstitial_Android", engine::ShowCompletionState::Unknown);
            break;
        case Reply::FailedToLoad:
            ad->OnAdFailedToLoad("Interstitial_Android", engine::LoadError::NoFill, "no fill");
            break;
        case Reply::FailedToShow:
            ad->OnShowFailed("Interstitial_Android", engine::ShowError::NotReady, "not ready");
            break;
        }
        EXPECT_TRUE(log.Contains(c.logLine));
        EXPECT_FALSE(game->advertising->activeSelf()) << "the offer goes either way";
        EXPECT_EQ(game->deadMenu->activeSelf(), !c.resurrected)
            << "a dead offer gives way to the game-over window";
        // Set within the reply itself, before another frame runs.
        EXPECT_EQ(player->isRes, c.resurrected);
        // Gives the player time to get up and settle in idle, or to show that it stays dead.
        FramesClearing(200);
        EXPECT_EQ(State(), c.resurrected ? "PlayerStateIdle" : "PlayerStateDeath");
        EXPECT_EQ(player->IsDeadForGood(), !c.resurrected);
    }
}

TEST_F(Interstitial, ASecondShowWhileTheFirstIsOnTheScreenLeavesTheOfferStanding) {
    Build();
    DieToTheOffer();
    // The one show failure here that must not close the offer: another advertisement is still
    // running, and its completion has yet to resurrect the player.
    ad->OnShowFailed("Interstitial_Android", engine::ShowError::AlreadyShowing, "busy");
    EXPECT_TRUE(game->advertising->activeSelf());
    EXPECT_FALSE(game->deadMenu->activeSelf());
    ad->OnShowComplete("Interstitial_Android", engine::ShowCompletionState::Completed);
    EXPECT_TRUE(player->isRes) << "the first advertisement still brings the player back";
}

TEST_F(Interstitial, AFailureWithNoOfferOnTheScreenLeavesTheWindowsAlone) {
    Build();
    // The player is alive and no offer is up. A failure handled as it is after a death would open
    // the game-over window over a running game.
    ad->OnAdFailedToLoad("Interstitial_Android", engine::LoadError::Timeout, "slow");
    ad->OnShowFailed("Interstitial_Android", engine::ShowError::Internal, "broken");
    EXPECT_FALSE(game->deadMenu->activeSelf());
    EXPECT_FALSE(player->isAbsoluteDead);
    EXPECT_EQ(State(), "PlayerStateIdle");
}

TEST_F(Interstitial, TheOffersWatchIsTheMessageLoadAd) {
    Build();
    // The method is reached by its name as text, so renaming LoadAd would break this without a
    // compile error.
    EXPECT_TRUE(engine.scene().Find("Ads")->SendMessage("LoadAd"));
    EXPECT_EQ(fake->loads.size(), 1u);
}

} // namespace
