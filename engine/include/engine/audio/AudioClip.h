// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>

namespace engine {

struct ClipDescription;

// A sound from the banks that engine audio sources play ("clip:/..."). Cheap to copy.
class AudioClip {
public:
    AudioClip() = default;

    bool isValid() const { return static_cast<bool>(_clip); }
    explicit operator bool() const { return isValid(); }
    const std::string& path() const;
    // Seconds.
    float length() const;
    bool operator==(const AudioClip& other) const { return _clip == other._clip; }

private:
    friend class AudioCore;
    explicit AudioClip(std::shared_ptr<const ClipDescription> clip) : _clip(std::move(clip)) {}

    std::shared_ptr<const ClipDescription> _clip;
};

} // namespace engine
