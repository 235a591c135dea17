// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/Vca.h"

#include "AudioCore.h"

namespace engine {

bool Vca::isValid() const {
    // The VCA does not keep the core alive: once the core is gone the lock comes back empty and
    // the VCA counts as invalid.
    auto core = _core.lock();
    return core && core->IsVcaValid(_index);
}

void Vca::SetVolume(float volume) const {
    if (auto core = _core.lock()) core->SetVcaVolume(_index, volume);
}

float Vca::GetVolume() const {
    auto core = _core.lock();
    return core ? core->VcaVolume(_index) : 0.0f;
}

} // namespace engine
