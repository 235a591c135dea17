// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

// Every frame's time over a long played run, for the figures a player feels: the typical frame
// (median), the rare slow one (99th percentile) and the worst. Frames the game covers with a
// fade or spends making new units (a scene reload, a summon) are marked, and the worst frame is
// also given without them.
class FrameTimes final {
public:
    explicit FrameTimes(size_t frames) {
        _all.reserve(frames);
        _open.reserve(frames);
    }

    template <class Step> void Time(Step&& step, bool covered) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        _all.push_back(ms);
        _lastOpen = !covered;
        if (_lastOpen) _open.push_back(ms);
    }
    // A frame already timed turns out to have been covered (the reload shows after its step).
    void CoverLast() {
        if (_lastOpen) _open.pop_back();
        _lastOpen = false;
    }

    void Report(benchmark::State& state) {
        state.counters["frames"] = static_cast<double>(_all.size());
        state.counters["median_ms"] = Quantile(_all, 0.5);
        state.counters["p99_ms"] = Quantile(_all, 0.99);
        state.counters["worst_ms"] = Quantile(_all, 1.0);
        state.counters["worst_uncovered_ms"] = Quantile(_open, 1.0);
        state.counters["over_16.7ms_uncovered"] = static_cast<double>(
            std::count_if(_open.begin(), _open.end(), [](double ms) { return ms > 1000.0 / 60.0; }));
    }

private:
    static double Quantile(std::vector<double> v, double q) {
        if (v.empty()) return 0;
        const size_t at =
            std::min(v.size() - 1, static_cast<size_t>(std::lround(q * static_cast<double>(v.size() - 1))));
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
        return v[at];
    }

    std::vector<double> _all;
    std::vector<double> _open;
    bool _lastOpen = false;
};
