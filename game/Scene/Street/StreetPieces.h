// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// The street's templates, one builder file each. Every builder makes an inactive template
// whose copies the pools hold; the same factory also builds the start area's authored pieces.
class StreetPieces final {
public:
    StreetPieces() = delete;

    static engine::Factory FloorTile();
    static engine::Factory PitLeftTile();
    static engine::Factory PitRightTile();
    static engine::Factory EmptyTile();
    static engine::Factory FenceStreet();
    static engine::Factory BushesStreet(bool second);
    static engine::Factory HouseStreet();
    static engine::Factory LongHouseStreet();
    static engine::Factory ObstacleStreet();
    static engine::Factory ArchStreet();
    static engine::Factory CloudPiece();

    // Houses of both kinds: the skinned picture and the two one-way roofs.
    static void BuildHouse(engine::GameObject& root, const char* tag, const char* picture, float width,
                           float lowerFrom, float lowerTo, float upperFrom, float upperTo);
    // A ground piece: its tag, its skinned picture (none for the gap) and its collider.
    static void BuildGround(engine::GameObject& root, const char* tag, const char* picture, bool solid);
};
