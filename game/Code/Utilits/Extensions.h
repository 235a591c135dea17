// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

// The game's one generic list operation.
class Extensions final {
public:
    Extensions() = delete;

    // Forward Fisher-Yates: for each place but the last, swap in an element drawn from
    // the rest. A list of 0 or 1 elements draws nothing.
    template <class T> static void Shuffle(std::vector<T>& list, engine::Random& random) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i + 1 < n; ++i) {
            const int j = random.Range(i, n);
            if (j != i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }
};
