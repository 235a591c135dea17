// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlAudioOutput.h"

#include "Mixer.h"

#include <SDL.h>

namespace engine {

// Runs the mixer from SDL's audio callback. Open starts the audio subsystem, opens a stereo float
// device and unpauses it; SDL then calls Callback, which renders straight into its buffer. Close
// undoes this, and a failed device open goes through it too.
SdlAudioOutput::~SdlAudioOutput() {
    Close();
}

bool SdlAudioOutput::Open(Mixer& mixer, int sampleRate, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    _initialised = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    _mixer = &mixer;
    // Only the rate and buffer size may differ; SDL converts format and channels for us.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (_device == 0) {
        error = SDL_GetError();
        _mixer = nullptr;
        Close();
        return false;
    }
    // SDL opens the device paused, so the mixer learns the real rate before the first callback
    // runs.
    mixer.SetSampleRate(have.freq);
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioOutput::Close() {
    // Closing the device ends the callbacks, so it comes before the mixer pointer is dropped.
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    if (_initialised) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _initialised = false;
    }
    _mixer = nullptr;
}

void SdlAudioOutput::Suspend(bool suspended) {
    if (_device != 0) SDL_PauseAudioDevice(_device, suspended ? 1 : 0);
}

// Holds the callback off while fn runs; without a device there is no callback to hold.
void SdlAudioOutput::Locked(const std::function<void()>& fn) {
    if (_device == 0) {
        fn();
        return;
    }
    SDL_LockAudioDevice(_device);
    fn();
    SDL_UnlockAudioDevice(_device);
}

void SdlAudioOutput::Callback(void* userdata, uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioOutput*>(userdata);
    auto* out = reinterpret_cast<float*>(stream);
    // A frame is two floats, eight bytes: 4096 bytes make 512 frames.
    const size_t frames = static_cast<size_t>(length) / (2 * sizeof(float));
    if (!self->_mixer) {
        SDL_memset(stream, 0, static_cast<size_t>(length));
        return;
    }
    self->_mixer->Render(out, frames);
}

} // namespace engine
