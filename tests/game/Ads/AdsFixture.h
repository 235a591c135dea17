// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in advertising service that notes every request and answers only when told, and a
// listener that notes every reply, for the advertisement components' tests.
#include "engine/core/Core.h"
#include "engine/platform/AdvertisingService.h"

#include <string>
#include <vector>

namespace adstest {

// Stands between the advertisement components and a real service, recording instead of acting.
// FakeAds is a component, so a scene can hold it and a test can read its lists, counter and flags
// directly. It ignores the listeners it is given and keeps only the banner callbacks, so no reply
// comes until a test makes one. Recorder is the opposite end: it is passed as a listener to a
// service that does answer, and turns each reply into a line of text.
class FakeAds final : public engine::Component, public engine::AdvertisingService {
public:
    std::vector<std::string> loads, shows;
    int initializations = 0;
    bool bannerShown = false;
    engine::BannerPosition position = engine::BannerPosition::TopLeft;
    // The callbacks of the latest BannerLoad; another load replaces them.
    BannerLoaded bannerLoaded;
    BannerError bannerError;

    void Initialize(const std::string&, bool, engine::InitializationListener*) override { ++initializations; }
    void Load(const std::string& unit, engine::LoadListener*) override { loads.push_back(unit); }
    void Show(const std::string& unit, engine::ShowListener*) override { shows.push_back(unit); }
    void BannerSetPosition(engine::BannerPosition p) override { position = p; }
    void BannerLoad(const std::string&, BannerLoaded loaded, BannerError error) override {
        bannerLoaded = std::move(loaded);
        bannerError = std::move(error);
    }
    // Sets the flag only; the three event callbacks are dropped without being called.
    void BannerShow(const std::string&, BannerEvent, BannerEvent, BannerEvent) override {
        bannerShown = true;
    }
    void BannerHide() override { bannerShown = false; }
};

class Recorder final : public engine::Component, public engine::LoadListener, public engine::ShowListener {
public:
    // In order of arrival and never cleared, so back() is the latest reply.
    std::vector<std::string> heard;
    void OnAdLoaded(const std::string& unit) override { heard.push_back("loaded " + unit); }
    // The free-text message is left out, so a test matches on unit and error name alone, as in
    // "failed to load Unit NoFill".
    void OnAdFailedToLoad(const std::string& unit, engine::LoadError error, const std::string&) override {
        heard.push_back("failed to load " + unit + " " + engine::NameOf(error));
    }
    void OnShowStart(const std::string& unit) override { heard.push_back("start " + unit); }
    void OnShowClick(const std::string& unit) override { heard.push_back("click " + unit); }
    void OnShowComplete(const std::string& unit, engine::ShowCompletionState state) override {
        heard.push_back("complete " + unit + " " + engine::NameOf(state));
    }
    void OnShowFailed(const std::string& unit, engine::ShowError error, const std::string&) override {
        heard.push_back("failed to show " + unit + " " + engine::NameOf(error));
    }
};

} // namespace adstest
