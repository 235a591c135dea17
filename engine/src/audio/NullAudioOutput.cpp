// SPDX-License-Identifier: GPL-3.0-or-later
#include "NullAudioOutput.h"

#include "WavStream.h"

#include "Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Mixes without a device: Open sizes a stereo scratch buffer, then Pump renders the elapsed time
// into it in chunks and passes it to any recording.
bool NullAudioOutput::Open(Mixer& mixer, int sampleRate, std::string& /*error*/) {
    _mixer = &mixer;
    _mixer->SetSampleRate(sampleRate);
    _scratch.assign(kChunk * 2, 0.0f);
    return true;
}

void NullAudioOutput::Pump(float deltaTime) {
    if (!_pumps || !_mixer || _suspended || !(deltaTime > 0)) return;
    // The fraction of a frame carries over: 0.0125 s at 44100 Hz owes 551.25 frames, renders 551
    // and keeps 0.25.
    _owed += static_cast<double>(deltaTime) * _mixer->sampleRate();
    auto frames = static_cast<size_t>(std::floor(_owed));
    _owed -= static_cast<double>(frames);
    while (frames > 0) {
        const size_t n = std::min(frames, kChunk);
        _mixer->Render(_scratch.data(), n);
        if (_record) _record->Append(std::span<const float>(_scratch.data(), n * 2));
        frames -= n;
    }
}

} // namespace engine
