// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/AudioSystem.h"
#include "engine/audio/EventInstance.h"
#include "engine/core/Core.h"

#include <string_view>

// How the game starts a sound event: created, attached to an object when it should follow
// one, started, and released at once unless the caller keeps it to stop or steer it later.
// An empty handle without a sound system or for an unknown path (which warns once).
class SoundStart final {
public:
    SoundStart() = delete;

    static engine::EventInstance Play(engine::AudioSystem* audio, std::string_view path,
                                      engine::GameObject* attachTo = nullptr, bool keep = false) {
        if (!audio) return {};
        engine::EventInstance instance = audio->CreateInstance(path);
        if (!instance.isValid()) return instance;
        if (attachTo) instance.AttachTo(*attachTo);
        instance.Start();
        if (!keep) instance.Release();
        return instance;
    }
};
