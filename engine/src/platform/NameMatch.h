// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cctype>
#include <string_view>

namespace engine {

// Key and button names in scripts and bindings are read without regard to case.
inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace engine
