// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/EventInstance.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

// Plays one clip at a time on its object, through the same mixer as the events.
// Not positioned. Stops when its object is deactivated or destroyed. Holds an
// instance only while the clip sounds: once it ends or is stopped the instance
// goes back to the audio system, and the next Play takes a fresh one.
class AudioSource final : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;
    // The bus the clip plays on.
    std::string outputBus = "bus:/";

    ~AudioSource() override;

    // Plays `clip` from the start (again, if it is playing). Nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Clamped to [0, 1]; applies to the playing clip at once.
    void SetVolume(float volume);
    float volume() const { return _volume; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventInstance _voice;
    AudioClip _voiceClip;
    bool _voiceLoop = false;
    float _volume = 1.0f;
};

} // namespace engine
