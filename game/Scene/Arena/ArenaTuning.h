// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Scene/Sound/SoundZones.h"

#include <glm/glm.hpp>

// Where the boss arena and the end area stand, and what their furniture measures: the floor,
// the walls, the platforms the Necromant jumps to, the consoles it summons under, the capsules,
// the portals' ends. The units' paths, rays and jumps are tuned against these numbers, so the
// arena's builder, the units' prefabs and the waypoints all read them from here.
struct ArenaTuning final {
    ArenaTuning() = delete;

    // --- the arena: its floor's top is y 0, between two walls ---
    static constexpr float kCenterX = SoundZones::kArenaX;
    static constexpr float kFloorY = 0.0f;
    static constexpr float kLeftWallX = kCenterX - 14.0f; // the wall's inner face
    static constexpr float kRightWallX = kCenterX + 14.0f;
    static constexpr float kWallHeight = 12.0f;
    static constexpr float kWallThickness = 1.0f;

    // --- platforms: "Roof1" the lower pair, "Roof2" the upper one, top faces given ---
    static constexpr float kRoof1Y = 3.0f;
    static constexpr float kRoof1Width = 4.0f;
    static constexpr float kRoof1LeftX = kCenterX - 9.0f; // centres
    static constexpr float kRoof1RightX = kCenterX + 9.0f;
    static constexpr float kRoof2Y = 6.0f;
    static constexpr float kRoof2Width = 5.0f;
    static constexpr float kRoof2X = kCenterX;
    static constexpr float kPlatformThickness = 0.5f;
    // The two platforms that shift when the floor turns harmful. They stand on the "Platform"
    // layer, which the enemies pass through, so nothing of theirs is in a unit's way.
    static constexpr float kMovingY = 4.5f;
    static constexpr float kMovingWidth = 2.5f;
    static constexpr float kMovingLeftX = kCenterX - 3.1f;
    static constexpr float kMovingRightX = kCenterX + 3.1f;

    // --- consoles ("Console" layer), their bottom faces within 2.91 above the Necromant's eye
    // standing on the floor. Two inner ones, and one against each wall, so that a run to a
    // console meets one whichever way it goes ---
    static constexpr float kConsoleBottomY = 3.9f;
    static constexpr float kConsoleLeftX = kCenterX - 5.0f;
    static constexpr float kConsoleRightX = kCenterX + 5.0f;
    static constexpr glm::vec2 kConsoleSize{1.2f, 0.8f};
    static constexpr float kWallConsoleLeftX = kLeftWallX + kConsoleSize.x / 2;
    static constexpr float kWallConsoleRightX = kRightWallX - kConsoleSize.x / 2;

    // --- capsules: the displacer's, the skeleton's and two empty ones, standing on the floor ---
    static constexpr float kCapsule1X = kCenterX - 11.5f;
    static constexpr float kCapsule2X = kCenterX + 11.5f;
    static constexpr float kCapsule3X = kCenterX - 2.5f;
    static constexpr float kCapsule4X = kCenterX + 2.5f;

    // --- who stands where when the arena is entered ---
    static constexpr glm::vec2 kPlayerArrives{kCenterX - 11.0f, kFloorY + 0.1f}; // the boss portal's exit
    static constexpr glm::vec2 kNecromantStart{kCenterX + 7.0f, kFloorY};        // facing left
    // Shown at the boss's death, on the right first platform: the floor still burns then, so the
    // way out must be reached from ledge to ledge.
    static constexpr glm::vec2 kEndPortalAt{kRoof1RightX + 1.0f, kRoof1Y};

    // --- the end area, in the apocalypse look ---
    static constexpr float kEndCenterX = SoundZones::kEndAreaX;
    static constexpr float kEndLeftX = kEndCenterX - 15.0f;
    static constexpr float kEndRightX = kEndCenterX + 15.0f;
    static constexpr glm::vec2 kPlayerArrivesAtEnd{kEndCenterX - 10.0f, kFloorY + 0.1f};

    // Below this the arena loses a fallen summoned skeleton for good.
    static constexpr float kLostBelowY = -15.0f;
};
