// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct SoundEntry;

struct ParameterDescription {
    std::string name;
    float min = 0;
    float max = 1;
    float initial = 0;
    // Units per second towards a newly set value; 0 jumps.
    float seekSpeed = 0;
};

struct LayerDescription {
    // Rendered by the main thread on first use; the mixer never reads it.
    SoundEntry* sound = nullptr;
    float gain = 1.0f;
    float delay = 0.0f;
    // Semitones.
    float pitch = 0.0f;
    bool loop = false;
    // The layer sounds while this parameter is within [from, to], fading over `fade` outside.
    int parameter = -1;
    float from = 0;
    float to = 0;
    float fade = 0;
};

// An event of a bank: what an instance plays and how. Read by the mixer
// thread, so it never changes once loaded.
struct EventDescription {
    std::string path;
    std::string bank;
    int bus = 0;
    float gain = 1.0f;
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;
    bool spatial = false;
    float minDistance = 8.0f;
    float maxDistance = 30.0f;
    // Semitones either way, drawn per instance.
    float pitchVariation = 0.0f;
    // Fraction either way, drawn per instance.
    float volumeVariation = 0.0f;
    std::vector<ParameterDescription> parameters;
    std::vector<LayerDescription> layers;
    bool loops = false;
};

} // namespace engine
