// SPDX-License-Identifier: GPL-3.0-or-later
// The house advertisements, built as the scene builds them, on a fixed frame time.
#include "../GameFixture.h"
#include "AdsFixture.h"

#include "Code/Ads/HouseAdvertising.h"
#include "Code/Ads/InterstitialAd.h"
#include "Code/Ads/RewardedAdsButton.h"
#include "Code/World/Game.h"
#include "Scene/Ads/AdsRig.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace adstest;

namespace {

// Drives the real HouseAdvertising through its load, show and close cycle and reads what a
// Recorder hears. Build lets AdsRig make the objects, beside a Game whose pause flag the
// advertisement takes over, then runs the frame in which the service starts. Time moves only
// through Frames, 60 to the second, so delays are checked to the exact frame. A show needs a
// finished load of the same unit, which LoadAndShow arranges.
class House : public GameFixture {
protected:
    House() { engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR); }

    void Build(HouseAdvertising::Failures failures = {}) {
        Load([this, failures](engine::Scene& s) {
            game = &s.CreateObject("Game").AddComponent<Game>();
            engine::GameObject& ads = s.CreateObject("Ads");
            built = AdsRig::Build(s, ads);
            // Set before any frame has run, because the init switch has to be in place when the
            // service starts.
            built.house->failWith = failures;
            recorder = &s.CreateObject("Listener").AddComponent<Recorder>();
        });
        house = built.house;
        Frames(1); // the service starts
    }
    // Loaded, and shown with the run going.
    void LoadAndShow(const char* unit = "Unit") {
        house->Load(unit, recorder);
        // Half a second at 60 frames a second, just enough for the load to finish before the show.
        Frames(30);
        // Cleared first, so that a pause seen afterwards is the advertisement's doing.
        game->isPause = false;
        house->Show(unit, recorder);
    }
    std::string Countdown() const { return house->countdown->text(); }
    bool Heard(const std::string& what) const {
        // Matches a whole entry anywhere in the list, so replies that came later do not hide it.
        return std::find(recorder->heard.begin(), recorder->heard.end(), what) != recorder->heard.end();
    }

    Game* game = nullptr;
    AdsRig::Built built;
    HouseAdvertising* house = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(House, StartingCompletesInTheNextFrameAndALoadHalfASecondLater) {
    Build();
    EXPECT_TRUE(log.Contains("Ads initialization complete."));
    house->Load("Unit", recorder);
    // One frame short of the half second; the thirtieth frame below brings the reply.
    Frames(29);
    EXPECT_TRUE(recorder->heard.empty());
    Frames(1);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"loaded Unit"});
}

TEST_F(House, TheAdvertisementCountsDownInWholeSecondsAndCompletesAtZero) {
    Build();
    LoadAndShow();
    EXPECT_TRUE(house->screen->activeSelf());
    EXPECT_TRUE(Heard("start Unit")) << "reported as it opens";
    EXPECT_TRUE(game->isPause) << "the run stands still under it";
    EXPECT_EQ(Countdown(), "Reward in 5");
    engine.time().SetTimeScale(0); // unscaled time: a stopped world does not stop it
    // 59 frames leave just over 4 s of the 5, and the text still says 5: a part of a second counts
    // as a whole one. The sixtieth frame leaves 4 s and the text changes.
    Frames(59);
    EXPECT_EQ(Countdown(), "Reward in 5");
    Frames(1);
    EXPECT_EQ(Countdown(), "Reward in 4");
    // 240 frames in all, so one second is left and the reward must not have been reported yet.
    Frames(180);
    EXPECT_EQ(Countdown(), "Reward in 1");
    EXPECT_FALSE(Heard("complete Unit Completed"));
    Frames(60);
    EXPECT_TRUE(Heard("complete Unit Completed"));
    EXPECT_FALSE(house->screen->activeSelf());
    EXPECT_FALSE(game->isPause) << "the run goes on as it was";
}

TEST_F(House, ClosingBeforeTheEndSkipsAndAPressOnItIsAClick) {
    Build();
    LoadAndShow();
    // 1.5 s into the 5 s countdown, so the close below comes well before the end.
    Frames(90);
    built.house->adButton->onClick.Raise();
    EXPECT_TRUE(Heard("click Unit"));
    // That this still reports Skipped shows that the click before it did not end the
    // advertisement.
    house->closeButton->onClick.Raise();
    EXPECT_EQ(recorder->heard.back(), "complete Unit Skipped");
    EXPECT_FALSE(house->screen->activeSelf());
    // Longer than the whole 300-frame countdown, so a timer left running would have added a
    // Completed by now.
    Frames(400);
    EXPECT_EQ(recorder->heard.back(), "complete Unit Skipped") << "reported once";
}

TEST_F(House, TheCloseButtonIsRoundAndThumbSized) {
    Build();
    const auto* rect = house->closeButton->GetComponent<engine::ui::RectTransform>();
    EXPECT_GE(rect->sizeDelta.x, 120);
    EXPECT_EQ(rect->sizeDelta.x, rect->sizeDelta.y);
}

TEST_F(House, AShowIsRefusedUnlessItsUnitIsLoadedAndNothingElseShows) {
    Build();
    house->Show("Unit", recorder);
    Frames(1);
    EXPECT_EQ(recorder->heard.back(), "failed to show Unit NotReady");
    LoadAndShow();
    // Loaded while the first one shows, so that the refusal is for AlreadyShowing and not for a
    // missing load.
    house->Load("Other", recorder);
    Frames(30);
    house->Show("Other", recorder);
    Frames(1);
    EXPECT_EQ(recorder->heard.back(), "failed to show Other AlreadyShowing");
    // Ends the running show, so the next refusal can only come from the load having been used up.
    house->CloseAd();
    house->Show("Unit", recorder);
    Frames(1);
    EXPECT_EQ(recorder->heard.back(), "failed to show Unit NotReady") << "a load is good for one show";
}

TEST_F(House, TheFailureSwitchesReportFailures) {
    const struct {
        HouseAdvertising::Failures failures;
        const char* heard;
        const char* logLine;
    } cases[] = {
        {{.init = true}, "failed to load Unit Initialize", "Ads initialization failed: Internal"},
        {{.load = true}, "failed to load Unit NoFill", "Ads initialization complete."},
        {{.show = true}, "failed to show Unit Internal", "Ads initialization complete."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        Build(c.failures);
        EXPECT_TRUE(log.Contains(c.logLine));
        // The same steps serve all three rows: the show is asked for even after a failed load, and
        // Heard looks through the whole list because the expected reply need not be the last.
        LoadAndShow();
        Frames(1);
        EXPECT_TRUE(Heard(c.heard));
        EXPECT_FALSE(house->screen->activeSelf());
    }
}

TEST_F(House, AListenerDestroyedBeforeItsReplyIsNeverCalled) {
    Build();
    engine::GameObject& doomed = engine.scene().CreateObject("Doomed Ad");
    InterstitialAd& ad = doomed.AddComponent<InterstitialAd>();
    ad.service = house;
    ad.LoadAd();
    // Requested after the doomed one, so its arrival proves that the time for the earlier reply
    // has passed too.
    house->Load("Unit", recorder);
    // Destroyed with its load still pending, before the half second is over.
    engine.scene().Destroy(doomed);
    Frames(40);
    EXPECT_TRUE(Heard("loaded Unit")) << "the replies went out";
    // The line InterstitialAd writes on hearing that its load is ready.
    EXPECT_FALSE(log.Contains("добавили патрики"));
}

TEST_F(House, TheResurrectionAdvertisementAloneHearsLoadAdOnTheAdsObject) {
    Build();
    EXPECT_TRUE(engine.scene().Find("Ads")->SendMessage("LoadAd"));
    // The rewarded button listens on an object of its own. Were it on "Ads" as well, this one
    // message would start both loads and the count would be 2.
    EXPECT_EQ(log.Count("Loading Ad: "), 1);
    EXPECT_TRUE(log.Contains("Loading Ad: Interstitial_Android"));
    EXPECT_TRUE(engine.scene().Find("Rewarded Ads")->SendMessage("LoadAd"));
    EXPECT_TRUE(log.Contains("Loading Ad: Rewarded_Android"));
}

TEST_F(House, TheBannerShowsAtItsPositionOnceLoaded) {
    Build();
    bool loaded = false, shown = false, hidden = false;
    house->BannerShow("", {}, [&] { shown = true; }, {});
    EXPECT_FALSE(house->banner->activeSelf()) << "nothing to show before a load";
    // Chosen before the load and kept until the banner is shown.
    house->BannerSetPosition(engine::BannerPosition::TopRight);
    house->BannerLoad("", [&] { loaded = true; }, {});
    Frames(30);
    EXPECT_TRUE(loaded);
    house->BannerShow(
        "", {}, [&] { shown = true; }, [&] { hidden = true; });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(house->banner->activeSelf());
    const auto* rect = house->banner->GetComponent<engine::ui::RectTransform>();
    // The right edge is x = 1 and the top is y = 0, since y runs downward here.
    EXPECT_EQ(rect->anchorMin, glm::vec2(1, 0));
    house->BannerHide();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(house->banner->activeSelf());
}

} // namespace
