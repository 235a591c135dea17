// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/SoundStart.h"
#include "SoundScripts/MUSIC.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

#include <string_view>

// What the sound zones share: their triggers answer only the player, and they start
// ambience and snapshots the way the cues do.
class ZoneKit final {
public:
    ZoneKit() = delete;

    static bool IsPlayer(const engine::Collider& other) { return other.gameObject().CompareTag("Player"); }

    // Created, started and (unless `keep`) released; an empty handle without a sound system.
    static engine::EventInstance Start(engine::Component& owner, std::string_view path, bool attach,
                                       bool keep) {
        return SoundStart::Play(owner.engine().GetSystem<engine::AudioSystem>(), path,
                                attach ? &owner.gameObject() : nullptr, keep);
    }
    static void Stop(const engine::EventInstance& instance, engine::StopMode mode) {
        if (instance.isValid()) instance.Stop(mode);
    }
    template <class T> static T* FindOn(engine::Scene& scene, std::string_view name) {
        engine::GameObject* o = scene.Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
};
