// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/SaveLoadSettings.h"

#include "Code/Ui/ControlBindings.h"
#include "Code/Ui/GeneralSettings.h"
#include "Code/Ui/PlayerName.h"
#include "Code/World/Data.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

namespace {
// The keys of one leaderboard entry: "Leader 0" and "LeaderName 0".
std::string ScoreKey(int64_t i) {
    return "Leader " + std::to_string(i);
}
std::string NameKey(int64_t i) {
    return "LeaderName " + std::to_string(i);
}
// The table shows ten entries; a damaged count must not make a launch read forever.
constexpr int32_t kMostLeaderEntries = 1000;
// The ranges the stored numbers are read into: the volume sliders run from 0 to 100, and
// neither a coin balance nor a score goes below zero.
constexpr float kLeastPower = 0;
constexpr float kMostPower = 100;
constexpr int32_t kMostWhole = std::numeric_limits<int32_t>::max();
bool StoredBool(const engine::PreferenceStore& store, const char* key, bool fallback) {
    return store.GetInt(key, fallback ? 1 : 0) == 1;
}
// How many leaderboard entries to read: the stored count, but never past the last entry that
// is really there, so a damaged count adds no empty entries that the next save would write.
int32_t StoredLeaderCount(const engine::PreferenceStore& store) {
    const int32_t claimed = store.GetInt("LeaderCount", 0);
    int32_t count = std::clamp(claimed, 0, kMostLeaderEntries);
    while (count > 0 && !store.HasKey(ScoreKey(count - 1)) && !store.HasKey(NameKey(count - 1)))
        --count;
    if (count != claimed) {
        store.WarnAboutKey("LeaderCount",
                           engine::Log::Join("counts ", claimed, " entries; reading the ", count,
                                             " stored (at most ", kMostLeaderEntries, ")"));
    }
    return count;
}
// A stored name read by the rules a typed one is entered by, so a file edited by hand (or by an
// older game) cannot bring back a direction override or a line break; the file as it was is
// kept aside before the save that writes the name cleaned.
std::string StoredName(const engine::PreferenceStore& store, const std::string& key) {
    const std::string stored = store.GetString(key, "");
    std::string name = PlayerName::Clean(stored);
    if (name != stored) {
        store.WarnAboutKey(
            key, engine::Log::Join("holds what a name does not keep (control or direction characters, "
                                   "spaces at its ends, more than ",
                                   PlayerName::kMostCharacters, " characters); read as \"", name, "\""));
    }
    return name;
}
// The window's size is one of the options' steps; another number (a file edited by hand) reads as
// the nearest step, with a warning.
int32_t StoredWindowScale(const engine::PreferenceStore& store) {
    const auto& steps = GeneralSettings::kWindowScales;
    const int32_t stored =
        store.GetInt("WindowScale", Data::windowScale_D, 0, GeneralSettings::kMostWindowScale);
    if (std::find(steps.begin(), steps.end(), stored) != steps.end()) return stored;
    int32_t nearest = Data::windowScale_D;
    for (int32_t step : steps) {
        if (step > 0 && std::abs(step - stored) < std::abs(nearest - stored)) nearest = step;
    }
    store.WarnAboutKey(
        "WindowScale",
        engine::Log::Join("holds ", stored, ", which is no window size of the options; read as ", nearest));
    return nearest;
}
// The controls read through their own rules: what is wrong in the entry plays as at first, with
// one warning, and everything else as stored. A newer game's entry is left in the file as it is.
void StoredControls(const engine::PreferenceStore& store) {
    Data::controlsKeptAsStored = false;
    // A value of another type is warned about by the store, which then gives the fallback.
    const ControlBindings::Read read =
        ControlBindings::FromText(store.GetString("Controls", ControlBindings::Defaults().Text()));
    Data::controls = read.bindings;
    Data::controlsKeptAsStored = read.newer;
    if (!read.problem.empty()) store.WarnAboutKey("Controls", read.problem);
}
} // namespace

engine::PreferenceStore& SaveLoadSettings::Store() {
    engine::PreferenceStore* store = engine().GetService<engine::PreferenceStore>();
    if (!store) {
        // Nothing was set up to persist: keep the settings for this process only.
        engine::Log::Warning("No preference store; settings are kept in memory only");
        auto memory = std::make_shared<engine::PreferenceStore>();
        engine().SetService(memory);
        store = memory.get();
    }
    return *store;
}

void SaveLoadSettings::OnCreateService() {
    Load();
}

void SaveLoadSettings::OnDestroyService() {}

void SaveLoadSettings::Load() {
    engine::PreferenceStore& store = Store();
    Data::soundPower = store.GetFloat("SoundPower", Data::soundPower_D, kLeastPower, kMostPower);
    Data::coins = store.GetInt("Coins", Data::coins_D, 0, kMostWhole);
    Data::musicPower = store.GetFloat("MusicPower", Data::musicPower_D, kLeastPower, kMostPower);
    Data::soundOn = StoredBool(store, "SoundOn", Data::soundOn_D);
    Data::musicOn = StoredBool(store, "MusicOn", Data::musicOn_D);
    Data::GirlSkinOpen = StoredBool(store, "ApocalypseSkinOpen", Data::GirlSkinOpen_D);
    Data::showTutorial = StoredBool(store, "ShowTutorial", Data::showTutorial_D);

    Data::leaderBoard.clear();
    Data::leaderName.clear();
    const int32_t entries = StoredLeaderCount(store);
    for (int32_t i = 0; i < entries; ++i) {
        Data::leaderBoard.push_back(store.GetInt(ScoreKey(i), 0, 0, kMostWhole));
        Data::leaderName.push_back(StoredName(store, NameKey(i)));
    }

    // The chosen skin is kept between launches too, so a player's choice is not lost. The man
    // is the default skin, chosen whenever the girl is not: at a first launch, and where a file
    // says neither (an older Apply saved that from a skin screen that ticked neither box while
    // the man was worn).
    const bool man = StoredBool(store, "ManSkinOn", false);
    Data::GirlSkinOn = StoredBool(store, "GirlSkinOn", false);
    Data::ManSkinOn = man || !Data::GirlSkinOn;
    Data::reducedMotion = StoredBool(store, "ReducedMotion", Data::reducedMotion_D);
    // Kept as it is stored, one the game does not have included (a newer game's): it draws in
    // the system's language then, and the file keeps the choice until the player makes another.
    Data::language = store.GetString("Language", "");
    Data::fullscreen = StoredBool(store, "Fullscreen", Data::fullscreen_D);
    Data::windowScale = StoredWindowScale(store);
    Data::showFrameRate = StoredBool(store, "ShowFrameRate", Data::showFrameRate_D);
    Data::rumble = StoredBool(store, "Rumble", Data::rumble_D);
    StoredControls(store);
}

void SaveLoadSettings::Save() {
    engine::PreferenceStore& store = Store();
    store.SetFloat("SoundPower", Data::soundPower);
    store.SetFloat("MusicPower", Data::musicPower);
    store.SetInt("Coins", Data::coins);
    store.SetInt("SoundOn", Data::soundOn ? 1 : 0);
    store.SetInt("MusicOn", Data::musicOn ? 1 : 0);
    store.SetInt("ApocalypseSkinOpen", Data::GirlSkinOpen ? 1 : 0);
    store.SetInt("ShowTutorial", Data::showTutorial ? 1 : 0);
    store.SetInt("ManSkinOn", Data::ManSkinOn ? 1 : 0);
    store.SetInt("GirlSkinOn", Data::GirlSkinOn ? 1 : 0);
    store.SetInt("ReducedMotion", Data::reducedMotion ? 1 : 0);
    store.SetString("Language", Data::language);
    store.SetInt("Fullscreen", Data::fullscreen ? 1 : 0);
    store.SetInt("WindowScale", Data::windowScale);
    store.SetInt("ShowFrameRate", Data::showFrameRate ? 1 : 0);
    store.SetInt("Rumble", Data::rumble ? 1 : 0);
    if (!Data::controlsKeptAsStored) store.SetString("Controls", Data::controls.Text());
    // Both lists are kept the same length; a mismatch would be a fault elsewhere, so save only pairs.
    const size_t count = std::min(Data::leaderBoard.size(), Data::leaderName.size());
    for (size_t i = 0; i < count; ++i) {
        store.SetInt(ScoreKey(static_cast<int64_t>(i)), Data::leaderBoard[i]);
        store.SetString(NameKey(static_cast<int64_t>(i)), Data::leaderName[i]);
    }
    store.SetInt("LeaderCount", static_cast<int32_t>(count));
    store.Save();
}
