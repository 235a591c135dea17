// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

namespace engine {
class AudioSource;
}

// Keeps an engine audio source at the sound setting's volume (0 to 100, divided by 100).
class SoundControler final : public engine::Component {
public:
    void soundValue(float value);
    ~SoundControler() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::AudioSource> _source;
    bool _subscribed = false;
};
