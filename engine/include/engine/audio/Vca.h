// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

namespace engine {

class AudioCore;

// A volume control over a group of buses (the settings' sound and music
// volumes), found by path. Its volume runs from 0 to 1. An empty handle does nothing.
class Vca {
public:
    Vca() = default;

    bool isValid() const;
    // Clamped to [0, 1].
    void SetVolume(float volume) const;
    float GetVolume() const;

private:
    friend class AudioCore;
    Vca(std::weak_ptr<AudioCore> core, int index) : _core(std::move(core)), _index(index) {}

    std::weak_ptr<AudioCore> _core;
    int _index = -1;
};

} // namespace engine
