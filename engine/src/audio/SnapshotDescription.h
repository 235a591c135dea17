// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace engine {

// What a snapshot does to the buses while it is active, at full intensity.
struct SnapshotDescription {
    struct BusChange {
        int bus = 0;
        float volume = 1.0f;
        // Hz; 0 leaves the bus unfiltered.
        float lowpass = 0.0f;
    };
    std::string path;
    std::string bank;
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;
    std::vector<BusChange> changes;
};

} // namespace engine
