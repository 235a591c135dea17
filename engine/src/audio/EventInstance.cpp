// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/EventInstance.h"

#include "AudioCore.h"

namespace engine {

// Forwards each call to the audio core with the instance's id, locking the core only for the
// length of the call. A handle may outlive the core: then commands do nothing and queries return a
// fixed answer.
bool EventInstance::isValid() const {
    auto core = _core.lock();
    return core && core->IsValid(_id);
}

void EventInstance::Start() const {
    if (auto core = _core.lock()) core->Start(_id);
}

void EventInstance::Stop(StopMode mode) const {
    if (auto core = _core.lock()) core->Stop(_id, mode);
}

void EventInstance::Release() const {
    if (auto core = _core.lock()) core->Release(_id);
}

void EventInstance::AttachTo(GameObject& object) const {
    if (auto core = _core.lock()) core->Attach(_id, object);
}

void EventInstance::SetParameter(std::string_view name, float value) const {
    if (auto core = _core.lock()) core->SetParameter(_id, name, value);
}

// With the core gone this gives 0, which a live parameter can also hold.
float EventInstance::GetParameter(std::string_view name) const {
    auto core = _core.lock();
    return core ? core->GetParameter(_id, name) : 0.0f;
}

void EventInstance::SetVolume(float volume) const {
    if (auto core = _core.lock()) core->SetVolume(_id, volume);
}

// Reads Stopped without a core, so waiting for the end finishes.
PlaybackState EventInstance::playbackState() const {
    auto core = _core.lock();
    return core ? core->State(_id) : PlaybackState::Stopped;
}

} // namespace engine
