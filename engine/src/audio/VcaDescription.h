// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace engine {

// Plain data that owns its strings and refers to buses by integer.
struct VcaDescription {
    std::string path;
    std::string bank;
    std::vector<int> buses;
};

} // namespace engine
