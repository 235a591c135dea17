// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/SoundStart.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/EventInstance.h"
#include "engine/core/Core.h"

#include <string_view>

// Base of the components that turn an actor's named cues into sound events. Every start
// releases its instance at once, so a one-shot plays to its end on its own; a cue that can
// be stopped later keeps the handle of the instance it started last.
class CueComponent : public engine::Component {
protected:
    void OnCreate() override { _audio = engine().GetSystem<engine::AudioSystem>(); }

    // Not positioned.
    engine::EventInstance OneShot(std::string_view path) const { return Play(path, false); }
    // Follows this component's object.
    engine::EventInstance AttachedOneShot(std::string_view path) const { return Play(path, true); }
    // Stopping a handle that never held an instance, or one that has ended, does nothing.
    static void Stop(const engine::EventInstance& instance, engine::StopMode mode) {
        if (instance.isValid()) instance.Stop(mode);
    }
    engine::AudioSystem* audio() const { return _audio; }

private:
    engine::EventInstance Play(std::string_view path, bool attached) const {
        return SoundStart::Play(_audio, path, attached ? &gameObject() : nullptr);
    }

    engine::AudioSystem* _audio = nullptr;
};
