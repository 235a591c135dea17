// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/LeaderTable.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace {

// A table read from a damaged file may hold lists of different lengths, entries out of order
// or more than ten: keep the pairs, best first (equal scores in their old order), and ten.
void Tidy(std::vector<int32_t>& scores, std::vector<std::string>& names) {
    const size_t pairs = std::min(scores.size(), names.size());
    scores.resize(pairs);
    names.resize(pairs);
    if (!std::is_sorted(scores.begin(), scores.end(), std::greater<>())) {
        std::vector<std::pair<int32_t, std::string>> rows;
        rows.reserve(pairs);
        for (size_t i = 0; i < pairs; ++i)
            rows.emplace_back(scores[i], std::move(names[i]));
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (size_t i = 0; i < pairs; ++i) {
            scores[i] = rows[i].first;
            names[i] = std::move(rows[i].second);
        }
    }
    if (scores.size() > LeaderTable::kMostEntries) {
        scores.resize(LeaderTable::kMostEntries);
        names.resize(LeaderTable::kMostEntries);
    }
}

} // namespace

bool LeaderTable::Qualifies(const std::vector<int32_t>& scores, int32_t score) {
    if (score <= 0) return false;
    if (scores.size() < kMostEntries) return true;
    // The lowest entry, even of a table a damaged file left out of order.
    return score > *std::min_element(scores.begin(), scores.end());
}

bool LeaderTable::Insert(std::vector<int32_t>& scores, std::vector<std::string>& names, int32_t score,
                         std::string name) {
    if (!Qualifies(scores, score)) return false;
    Tidy(scores, names);
    // After the equal scores: the one who reached it first keeps the higher row.
    const auto at = std::upper_bound(scores.begin(), scores.end(), score, std::greater<>());
    const auto row = std::distance(scores.begin(), at);
    scores.insert(at, score);
    names.insert(names.begin() + row, std::move(name));
    if (scores.size() > kMostEntries) {
        scores.resize(kMostEntries);
        names.resize(kMostEntries);
    }
    return true;
}
