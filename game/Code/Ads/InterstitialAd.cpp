// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ads/InterstitialAd.h"

#include "Code/Ads/AdsService.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Game.h"
#include "engine/platform/RuntimePlatform.h"

// Carries one advertisement from request to resurrection. LoadAd asks the service and returns;
// OnAdLoaded later raises LoadComplite, and the next OnFrame turns that into ShowAd. The component
// is its own listener for both steps, so the results come back to it: OnShowComplete revives the
// player, while a failure to load or show goes through GiveUpOffer.
void InterstitialAd::OnCreate() {
    // Chosen once, at creation. Every platform other than the iPhone takes the Android unit,
    // desktops included.
    _adUnitId =
        engine::CurrentPlatform() == engine::RuntimePlatform::IPhone ? _iOsAdUnitId : _androidAdUnitId;
}

void InterstitialAd::OnFrame() {
    if (!LoadComplite) return;
    ShowAd();
    // Lowered so that one load leads to one show instead of a new request every frame.
    LoadComplite = false;
}

void InterstitialAd::LoadAd() {
    engine::Log::InfoF("Loading Ad: ", _adUnitId);
    if (engine::AdvertisingService* ads = AdsService::Find(*this, service)) ads->Load(_adUnitId, this);
}

void InterstitialAd::ShowAd() {
    engine::Log::InfoF("Showing Ad: ", _adUnitId);
    if (engine::AdvertisingService* ads = AdsService::Find(*this, service)) ads->Show(_adUnitId, this);
}

void InterstitialAd::OnAdLoaded(const std::string& unit) {
    // Only the flag is raised here, so the show is asked for from OnFrame and not from inside the
    // service's reply.
    LoadComplite = true;
    engine::Log::Info("добавили патрики");
    GameTrace::Line("advertisement ", unit, " loaded");
}

void InterstitialAd::OnAdFailedToLoad(const std::string& unit, engine::LoadError error,
                                      const std::string& message) {
    engine::Log::InfoF("Error loading Ad Unit: ", unit, " - ", engine::NameOf(error), " - ", message);
    GameTrace::Line("advertisement ", unit, " failed to load: ", engine::NameOf(error));
    GiveUpOffer();
}

void InterstitialAd::OnShowStart(const std::string& unit) {
    engine::Log::Info("стартанули");
    GameTrace::Line("advertisement ", unit, " shown");
}

void InterstitialAd::OnShowClick(const std::string&) {
    engine::Log::Info("кликнули");
}

void InterstitialAd::OnShowComplete(const std::string& unit, engine::ShowCompletionState state) {
    GameTrace::Line("advertisement ", unit, " completed, ", engine::NameOf(state));
    // Skipped or watched, the offer was taken: the player comes back either way.
    if (PlayerControler* player = scene().FindFirstOfType<PlayerControler>()) {
        GameTrace::Line("resurrection by advertisement");
        player->Resurrection();
    }
    engine::Log::Info("показали");
}

void InterstitialAd::OnShowFailed(const std::string& unit, engine::ShowError error,
                                  const std::string& message) {
    engine::Log::InfoF("Error showing Ad Unit ", unit, ": ", engine::NameOf(error), " - ", message);
    GameTrace::Line("advertisement ", unit, " failed to show: ", engine::NameOf(error));
    // Watch pressed twice: the first advertisement is on the screen, and the offer is not dead.
    if (error != engine::ShowError::AlreadyShowing) GiveUpOffer();
}

// Swaps the offer for the game-over window. It does nothing without a game or an open offer, so a
// late or repeated failure cannot end a run that has moved on.
void InterstitialAd::GiveUpOffer() {
    Game* game = SceneService<Game>::Find();
    if (!game) return;
    engine::GameObject* offer = game->advertising.Get();
    // Only an offer on the screen is given up: nothing else waits on this advertisement.
    if (!offer || !offer->activeSelf()) return;
    offer->SetActive(false);
    // No resurrection comes any more: the run is over, as after a final death.
    if (PlayerControler* player = scene().FindFirstOfType<PlayerControler>()) player->isAbsoluteDead = true;
    // The run is marked as over even when there is no game-over window to open.
    if (engine::GameObject* over = game->deadMenu.Get()) {
        over->SetActive(true);
        GameTrace::Line(over->name(), " shown");
    }
}

void InterstitialAd::DescribeMessages(engine::MessageTable& table) {
    engine::Component::DescribeMessages(table);
    table.Add("LoadAd", &InterstitialAd::LoadAd);
    table.Add("ShowAd", &InterstitialAd::ShowAd);
}
