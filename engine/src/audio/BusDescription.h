// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace engine {

struct BusDescription {
    std::string path;
    std::string bank;
    // -1 for the master bus.
    int parent = -1;
    float volume = 1.0f;
    std::vector<int> vcas;
};

} // namespace engine
