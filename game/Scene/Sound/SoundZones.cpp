// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Sound/SoundZones.h"

#include "Code/World/Game.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "SoundScripts/Ambience_Necromant.h"
#include "SoundScripts/Ambience_stop.h"
#include "SoundScripts/Apocalypse_ambience.h"
#include "SoundScripts/MUSIC.h"
#include "SoundScripts/Necromant_zone_State.h"
#include "SoundScripts/SoundControler.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace {

engine::GameObject& Zone(engine::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    engine::GameObject& o = SceneKit::Child(parent, name, {at.x, at.y, 0});
    o.SetLayer(GameLayers::Number(GameLayer::Zone));
    SceneKit::Trigger(o, size, {0, 0});
    return o;
}

} // namespace

void SoundZones::Build(engine::Scene& scene, Game& game) {
    engine::GameObject& sound = scene.CreateObject("Sound");
    // Around the player's start: the run's first frames are inside both.
    Zone(sound, "Music", {8, 2}, {16, 12}).AddComponent<MUSIC>();
    Zone(sound, "Start_zone_ambience", {8, 2}, {16, 12}).AddComponent<Ambience_stop>();
    // Each area's ambience starts where the player steps out of the portal into it.
    Zone(sound, "Necromant_zone_ambience", {ArenaTuning::kPlayerArrives.x, 2}, {4, 12})
        .AddComponent<Ambience_Necromant>();
    Zone(sound, "Necromant_zone_state", {kArenaX, 2}, {30, 14}).AddComponent<Necromant_zone_State>();
    Zone(sound, "Apocalypse_zone_ambience", {ArenaTuning::kPlayerArrivesAtEnd.x, 2}, {4, 12})
        .AddComponent<Apocalypse_ambience>();

    // The run's music source: an engine audio source playing the run's clip.
    engine::GameObject& source = scene.CreateObject("Music Source", &sound);
    auto& audioSource = source.AddComponent<engine::AudioSource>();
    audioSource.outputBus = "bus:/Music";
    game.musicSource = &audioSource;
    if (auto* audio = scene.engine().GetSystem<engine::AudioSystem>())
        game.gameMuisic = audio->GetClip("clip:/Music/gameMuisic");
}
