// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The succub's scene values (docs/tuning.md lists them with the reasons).
struct SuccubTuning final {
    // One blow of any kind kills it: it is out of the sword's reach, so the drone's shot and
    // the ultimate are the answers, and each must be worth its charge.
    static constexpr float kHp = 1.0f;
    // Read only by the drone's lead: the succub hangs still most of the time and its sweeps
    // turn both ways, so the drone aims where it is.
    static constexpr float kSpeed = 0.0f;
    // Enough for every succub the street can hold at once at difficulty 13.
    static constexpr int kPoolSize = 4;
    // Its body, centred on its position (the picture's pivot is its middle).
    static constexpr float kBodyWidth = 1.4f;
    static constexpr float kBodyHeight = 1.8f;
};
