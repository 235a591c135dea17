// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The street's scene values (docs/tuning.md lists them with the reasons).
struct StreetTuning final {
    // Ground pieces are 2 units wide: 22 of them fill the 44 units from the recycle line
    // to the placing point, so a new tile abuts the last one.
    static constexpr float kTileWidth = 2.0f;
    static constexpr int kTilesOnStreet = 22;
    // The street's walking surface.
    static constexpr float kGroundY = 0.0f;
    // Ground colliders reach down past y = -5, where a succub aims its fire.
    static constexpr float kGroundDepth = 6.0f;
    // Below a pit, the kill trigger.
    static constexpr float kDeathTriggerY = -7.0f;

    // Houses stand with their left edge on the placing point; their walkable tops.
    static constexpr float kHouseWidth = 9.0f;
    static constexpr float kLongHouseWidth = 15.0f;
    static constexpr float kLowerRoofTop = 2.4f;
    static constexpr float kUpperRoofTop = 4.4f;
    static constexpr float kRoofThickness = 0.2f;
    // A roof's object stands this far below its top: it is solid only while the player's
    // position is at least 1.3 above the object, so the top must lie above that line.
    static constexpr float kRoofPivotBelowTop = 1.4f;

    static constexpr float kObstacleWidth = 1.2f;
    static constexpr float kObstacleHeight = 1.0f;
    static constexpr float kArchTriggerWidth = 1.0f;
    static constexpr float kArchTriggerHeight = 8.0f;

    // Heights of the pool parents.
    static constexpr float kItemsY = 0.9f;
    static constexpr float kCloudsY = 6.0f;

    // The start area: the player starts left of the first arch, which stands at the forward
    // wall so the run gets going within a few seconds of walking.
    static constexpr float kPlayerStartX = 8.0f;
    static constexpr float kStartArchX = 15.0f;
    static constexpr float kLaserStartX = -3.0f;
    // Where the player's way ends on the street, left and right. The left wall is the view's
    // left edge; the forward wall holds a runner that pushes on at 0.4 of the view's width, with
    // the street ahead in sight, and past the fast-walk line (13.5), so the world runs faster
    // while the runner pushes forward.
    static constexpr float kStreetLeftWall = 0.5f;
    static constexpr float kStreetRightWall = 14.2f;

    // Positions of the pools' sizes in Game::poolCount.
    enum PoolIndex : int {
        Floor,
        PitLeft,
        PitRight,
        Empty,
        Fence,
        Bushes,
        House,
        LongHouse,
        Obstacler,
        Mobs,
        Cyborgs,
        Succubs,
        Arch,
        Clouds,
        Coins,
        Boxes,
        ShieldBoxs,
        Scrolls,
        FlyingSkulls,
        CyborgBoolets,
        MinotaurBoolets,
        PlayerBoolets,
        PoolTotal
    };
};
