// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's sorting layers, back to front (docs/art.md). Within a layer,
// sprites are ordered by their order in layer, then by depth.
struct SortingLayers final {
    static constexpr int Sky = -100;
    static constexpr int Backdrop = -90;
    static constexpr int Clouds = -50;
    static constexpr int Houses = -20;
    static constexpr int Decor = -10;
    static constexpr int Street = 0;
    static constexpr int Items = 10;
    static constexpr int Enemies = 20;
    static constexpr int Player = 30;
    static constexpr int Shots = 40;
    static constexpr int Foreground = 50;
};
