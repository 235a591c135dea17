// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The local leaderboard's rules, on the two parallel lists of Data: scores best first and the
// names that go with them, at most kMostEntries.
class LeaderTable final {
public:
    LeaderTable() = delete;

    static constexpr size_t kMostEntries = 10;

    // A score enters when it is above 0 and either the table has a free row or the score
    // beats the lowest entry.
    static bool Qualifies(const std::vector<int32_t>& scores, int32_t score);
    // Enters a qualifying score after every entry at least as good, dropping what falls off the
    // end; false, and nothing changed, when it does not qualify. A damaged table is first put
    // right: complete pairs only, best first, at most kMostEntries.
    static bool Insert(std::vector<int32_t>& scores, std::vector<std::string>& names, int32_t score,
                       std::string name);
};
