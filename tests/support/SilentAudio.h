// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

#include <string>

namespace testsupport {

// The game's sound banks on the null output, rendering no samples: the tests read what the game
// asks of the mixer at no cost. With `record`, every request is kept for the test to read.
inline engine::AudioSystem& AddSilentAudio(engine::Engine& engine, bool record = false) {
    engine::AudioSystemOptions options;
    options.output = engine::AudioOutputKind::Null;
    options.rendering = engine::SampleRendering::Never;
    auto& audio = engine.AddSystem<engine::AudioSystem>(options);
    audio.LoadBanks(std::string(LL_TEST_ASSET_DIR) + "/Sounds");
    audio.SetRecording(record);
    return audio;
}

} // namespace testsupport
