// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/platform/AdvertisingService.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
class RectTransform;
class Text;
} // namespace engine::ui

// The advertising service the game ships with: no network, only advertisements of our own.
// Starting completes in the next frame, a load after kLoadDelay seconds; a shown advertisement
// fills the screen above every other screen with a countdown and a close button, and the run
// stands still under it. Watched until the countdown ends it completes and closes by itself;
// closed before that it is skipped. The banner is a strip with a small advertisement of ours.
// Times are unscaled. The looks are built by the scene (AdsRig) and handed over in the fields.
class HouseAdvertising final : public engine::Component, public engine::AdvertisingService {
public:
    static constexpr float kLoadDelay = 0.5f;
    static constexpr int kShowSeconds = 5;
    // The countdown under the advertisement, with the seconds left.
    static constexpr const char* kRewardIn = engine::ui::Translatable("Reward in %s");

    // What the service is told to fail at, so the failure paths can be played (`--ads-fail`).
    struct Failures {
        bool init = false;
        bool load = false;
        bool show = false;
    };
    // Read when the service starts; kept for the process, like the command line itself.
    static Failures& failures();
    // "init", "load" or "show" into `into`; false (with the reason) for anything else.
    static bool ParseFailure(std::string_view text, Failures& into, std::string& error);

    // --- the looks, built by the scene ---
    engine::Handle<engine::GameObject> screen;
    // One page per advertisement; a show takes the next one in turn.
    std::array<engine::Handle<engine::GameObject>, 2> pages;
    engine::Handle<engine::ui::Text> countdown;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Button> adButton;
    engine::Handle<engine::GameObject> banner;
    engine::Handle<engine::ui::Button> bannerButton;

    Failures failWith;

    HouseAdvertising();

    void Initialize(const std::string& gameId, bool testMode,
                    engine::InitializationListener* listener) override;
    void Load(const std::string& unit, engine::LoadListener* listener) override;
    void Show(const std::string& unit, engine::ShowListener* listener) override;
    void BannerSetPosition(engine::BannerPosition position) override;
    void BannerLoad(const std::string& unit, BannerLoaded loaded, BannerError error) override;
    void BannerShow(const std::string& unit, BannerEvent clicked, BannerEvent shown,
                    BannerEvent hidden) override;
    void BannerHide() override;

    // The close button: ends the advertisement before its time, as skipped.
    void CloseAd();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    enum class ReplyKind {
        Initialized,
        InitializeFailed,
        Loaded,
        LoadFailed,
        ShowFailed,
        BannerLoaded,
        BannerFailed
    };
    struct Reply {
        ReplyKind kind = ReplyKind::Loaded;
        std::string unit;
        engine::Handle<engine::InitializationListener> initListener;
        engine::Handle<engine::LoadListener> loadListener;
        engine::Handle<engine::ShowListener> showListener;
        engine::ShowError showError = engine::ShowError::Internal;
        BannerLoaded bannerLoaded;
        BannerError bannerError;
        uint64_t afterFrame = 0;
        double at = 0;
    };

    engine::Routine Replies();
    void DeliverDue();
    void Queue(Reply reply, double delay);
    void Deliver(Reply& reply);
    void Open(const std::string& unit, engine::ShowListener* listener);
    void Finish(engine::ShowCompletionState state);
    void ShowCountdown(int seconds);
    void PlaceBanner();
    bool IsLoaded(const std::string& unit) const;

    std::vector<Reply> _replies;
    std::vector<std::string> _loadedUnits;
    // The seconds left, written once: the countdown's words take them as they tick.
    std::array<std::string, kShowSeconds + 1> _countdownSeconds;
    bool _initialized = false;

    bool _showing = false;
    std::string _showingUnit;
    engine::Handle<engine::ShowListener> _showListener;
    float _remaining = 0;
    int _shownSecond = 0;
    uint64_t _openedFrame = 0;
    size_t _nextPage = 0;
    bool _runWasPaused = false;

    engine::BannerPosition _bannerPosition = engine::BannerPosition::BottomCenter;
    bool _bannerLoaded = false;
    bool _bannerShown = false;
    BannerEvent _bannerClicked;
    BannerEvent _bannerHidden;
};
