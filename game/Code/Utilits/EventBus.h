// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Camera/CameraEffect.h"
#include "engine/core/Multicast.h"

#include <cstdint>
#include <string>

// The static hub through which parts of the game that do not know each other
// announce a happening. Handlers run at once, inside the raise.
class EventBus final {
public:
    // Says which objects a skin change is meant for. The bus passes it on unfiltered, so each
    // handler must check whether it is addressed.
    enum class TargetSwitch : int32_t { All = 0, Player = 1, NonPlayer = 2, Mob = 3, Decor = 4 };

    // There is nothing to construct: the whole bus is static state.
    EventBus() = delete;

    // Inline statics give the program one shared event, though the header is included in many
    // places. The name arrives by reference, so a handler that keeps it must copy the string.
    static inline engine::Multicast<const std::string&, TargetSwitch> skinSwitch;
    static inline engine::Multicast<int32_t> activedPlayerShield;
    static inline engine::Multicast<> activedJumpBooster;
    static inline engine::Multicast<> activedAutoTargeting;
    static inline engine::Multicast<> setParams;
    static inline engine::Multicast<float> setSound;
    static inline engine::Multicast<> enableCyborgs;
    static inline engine::Multicast<> enableArenaPhaseOne;
    static inline engine::Multicast<> enableArenaPhaseTwo;
    static inline engine::Multicast<> enableSkeleton;
    static inline engine::Multicast<CameraEffect::Borders> portal;
    static inline engine::Multicast<> enableNecromantFinalPhase;
    static inline engine::Multicast<> gameEnd;

    // Returns only after the handlers have run, so the caller's string outlives their use of it.
    static void GetSkin(const std::string& name, TargetSwitch targetSwitch) {
        skinSwitch.Raise(name, targetSwitch);
    }
    static void GetPlayerShield(int32_t value) { activedPlayerShield.Raise(value); }
    static void GetJumpBooster() { activedJumpBooster.Raise(); }
    static void GetAutoTargeting() { activedAutoTargeting.Raise(); }
    // Carries no values: handlers have to fetch the current ones themselves.
    static void SetParams() { setParams.Raise(); }
    // The value goes out as given, with no clamping here.
    static void SetSound(float value) { setSound.Raise(value); }
    static void ActivateCyborgs() { enableCyborgs.Raise(); }
    static void ActivateArenaPhaseOne() { enableArenaPhaseOne.Raise(); }
    static void ActivateArenaPhaseTwo() { enableArenaPhaseTwo.Raise(); }
    static void ActivateSkeleton() { enableSkeleton.Raise(); }
    static void GetPortal(CameraEffect::Borders borders) { portal.Raise(borders); }
    // SkeletonDeathState raises this before it switches its object off, so handlers run while the
    // skeleton is still active.
    static void EnableNecromantFinalPhase() { enableNecromantFinalPhase.Raise(); }
    static void GetEndGame() { gameEnd.Raise(); }

    // Drops every handler: for tests that start from a clean process state.
    static void ClearAllForTests();
};
