// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/Bus.h"

#include "AudioCore.h"

namespace engine {

// Each call locks the weak link to the audio core and passes the bus index on; once the core is
// gone, isValid is false, setters and stops do nothing, and both volumes read 0.
bool Bus::isValid() const {
    auto core = _core.lock();
    return core && core->IsBusValid(_index);
}

void Bus::StopAllEvents(StopMode mode) const {
    if (auto core = _core.lock()) core->StopBus(_index, mode);
}

void Bus::SetVolume(float volume) const {
    if (auto core = _core.lock()) core->SetBusVolume(_index, volume);
}

float Bus::GetVolume() const {
    auto core = _core.lock();
    return core ? core->BusVolume(_index) : 0.0f;
}

float Bus::GetAudibleVolume() const {
    auto core = _core.lock();
    return core ? core->AudibleBusVolume(_index) : 0.0f;
}

} // namespace engine
