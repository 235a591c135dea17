// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace engine {

// Whether a game's data folder holds what the game cannot start without, looked at before
// anything is loaded, so a missing or broken install is named in one message rather than in a
// warning for every picture and sound. An entry ending in "/" is a folder that must hold
// something; any other is a file that must be readable and not empty.
class AssetCheck {
public:
    AssetCheck() = delete;

    // What is wrong, one item per entry ("Sounds/ (missing)", "Sounds/Master.json (empty)");
    // empty when everything is there.
    static std::vector<std::string> Problems(const std::string& root,
                                             const std::vector<std::string>& required);
};

} // namespace engine
