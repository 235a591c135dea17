// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Arena/ArenaGeometry.h"

#include "Scene/Arena/ArenaTuning.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "engine/physics/BoxCollider.h"

namespace {

using T = ArenaTuning;

// A piece standing at `centre` (its middle), `size` wide and high, on `layer`, drawn by `sprite`.
engine::GameObject& Piece(engine::Scene& s, engine::GameObject& root, const char* name, glm::vec2 centre,
                          glm::vec2 size, GameLayer layer, std::string_view sprite, int sorting) {
    // The collider has no offset, so the object's position is the middle of the solid. Callers
    // that know a face instead of the middle must shift by half the size themselves.
    engine::GameObject& o = s.CreateObject(name, &root);
    o.SetPosition({centre.x, centre.y, 0});
    o.SetLayer(GameLayers::Number(layer));
    SceneKit::Box(o, size, {0, 0});
    SceneKit::Sprite(o, "Art", sprite, sorting);
    return o;
}

// A platform given by its top face.
engine::GameObject& Platform(engine::Scene& s, engine::GameObject& root, const char* name, float x, float top,
                             float width, GameLayer layer, std::string_view sprite) {
    // The middle lies half a thickness below the top face. With a thickness of 0.4 and a top at 3,
    // the piece would stand at 2.8 and its upper edge at 3, where units land.
    return Piece(s, root, name, {x, top - T::kPlatformThickness / 2}, {width, T::kPlatformThickness}, layer,
                 sprite, SortingLayers::Street);
}

} // namespace

// Places everything from ArenaTuning under one root and returns handles whose array order is part
// of the contract: callers tell left from right by index alone.
ArenaGeometry::Built ArenaGeometry::Build(engine::Scene& s) {
    Built b;
    engine::GameObject& root = s.CreateObject("ArenaGeometry");
    b.root = &root;
    constexpr float kFloorDepth = 1.0f;
    // The floor runs under both walls, to their outer faces. With inner faces at -10 and 10 and
    // walls 1 thick it would be 22 wide. It is centred on kCenterX, so that value has to be the
    // midpoint between the walls for the ends to line up.
    const float floorWidth = T::kRightWallX - T::kLeftWallX + 2 * T::kWallThickness;
    b.floor =
        &Piece(s, root, "ArenaFloor", {T::kCenterX, T::kFloorY - kFloorDepth / 2}, {floorWidth, kFloorDepth},
               GameLayer::Ground, "Sprites/World/Arena/Floor", SortingLayers::Street);
    const glm::vec2 wallSize{T::kWallThickness, T::kWallHeight};
    // Half the height above the floor's top puts the wall's foot exactly on the floor.
    const float wallY = T::kFloorY + T::kWallHeight / 2;
    // kLeftWallX and kRightWallX are the inner faces, so each wall is moved outwards by half its
    // thickness and the space between them stays the full arena width.
    const std::array<float, 2> wallX = {T::kLeftWallX - T::kWallThickness / 2,
                                        T::kRightWallX + T::kWallThickness / 2};
    const std::array<const char*, 2> wallNames = {"ArenaWallLeft", "ArenaWallRight"};
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject& wall =
            Piece(s, root, wallNames[i], {wallX[i], wallY}, wallSize, GameLayer::Ground,
                  "Sprites/World/Arena/Wall", SortingLayers::Street);
        // The wall is lined on the second platforms' layer inside its own bulk: a walk towards a
        // wall in search of a second platform always finds one and jumps, and the player, who may
        // pass the second platforms' layer, is still held by the wall itself.
        engine::GameObject& lining = s.CreateObject("Lining", &wall);
        lining.SetLayer(GameLayers::Number(GameLayer::Roof2));
        // Same size and no offset, so the lining's faces coincide with the wall's. A larger box
        // would stick out and stop units on the second platforms' layer before the wall does.
        SceneKit::Box(lining, wallSize, {0, 0});
        b.walls[i] = &wall;
    }
    b.firstPlatforms[0] = &Platform(s, root, "Roof1Left", T::kRoof1LeftX, T::kRoof1Y, T::kRoof1Width,
                                    GameLayer::Roof1, "Sprites/World/Arena/Roof1");
    b.firstPlatforms[1] = &Platform(s, root, "Roof1Right", T::kRoof1RightX, T::kRoof1Y, T::kRoof1Width,
                                    GameLayer::Roof1, "Sprites/World/Arena/Roof1");
    b.secondPlatform = &Platform(s, root, "Roof2", T::kRoof2X, T::kRoof2Y, T::kRoof2Width, GameLayer::Roof2,
                                 "Sprites/World/Arena/Roof2");
    // These two get the Platform layer instead of Roof1 or Roof2, so layer checks can tell them
    // from the fixed platforms. They are plain solids here; no movement is set up.
    b.movingPlatforms[0] = &Platform(s, root, "MovingLeft", T::kMovingLeftX, T::kMovingY, T::kMovingWidth,
                                     GameLayer::Platform, "Sprites/World/Arena/Moving");
    b.movingPlatforms[1] = &Platform(s, root, "MovingRight", T::kMovingRightX, T::kMovingY, T::kMovingWidth,
                                     GameLayer::Platform, "Sprites/World/Arena/Moving");
    // The positions and the names below are matched by index, inner pair first and then the wall
    // pair, which is also the order of `Built::consoles`. Reorder all of them together.
    const std::array<float, 4> consoleX = {T::kConsoleLeftX, T::kConsoleRightX, T::kWallConsoleLeftX,
                                           T::kWallConsoleRightX};
    const std::array<const char*, 4> consoleNames = {"ConsoleLeft", "ConsoleRight", "ConsoleWallLeft",
                                                     "ConsoleWallRight"};
    for (size_t i = 0; i < consoleX.size(); ++i) {
        // kConsoleBottomY is the lower edge, so half the height is added to reach the middle that
        // Piece expects. A console 1.2 high with its bottom at 0 would be centred at 0.6.
        const glm::vec2 centre{consoleX[i], T::kConsoleBottomY + T::kConsoleSize.y / 2};
        engine::GameObject& console =
            Piece(s, root, consoleNames[i], centre, T::kConsoleSize, GameLayer::Console,
                  "Sprites/World/Arena/Console", SortingLayers::Decor);
        b.consoles[i] = &console;
    }
    return b;
}
