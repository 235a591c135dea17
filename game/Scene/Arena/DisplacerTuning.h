// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The displacer's measures: its body, where its eye and strike point sit, its hit points.
struct DisplacerTuning final {
    DisplacerTuning() = delete;

    static constexpr float kHp = 3.0f;
    static constexpr float kBodyWidth = 1.0f;
    static constexpr float kBodyHeight = 1.5f;
    // Ahead of the body, so the 0.5 wall probe turns it before it touches the wall.
    static constexpr float kEyaX = 0.45f;
    static constexpr float kEyaY = 0.9f;
    // The dash's blow lands just ahead of its chest.
    static constexpr float kStrikeX = 0.55f;
    static constexpr float kStrikeY = 0.8f;
};
