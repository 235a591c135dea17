// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/GameLayers.h"
#include "engine/core/LayerTable.h"
#include "engine/physics/LayerCollisionMatrix.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks the table of game layers against the engine's two users of it, the layer names and the
// collision matrix. Each test applies the game's settings to a fresh engine object and reads them
// back, so no scene or engine is needed.
TEST(GameLayers, EveryLayerCarriesItsOwnNameAndNumber) {
    engine::LayerTable table;
    GameLayers::Apply(table);
    std::set<int> numbers;
    std::set<std::string> names;
    for (const GameLayers::Named& named : GameLayers::kNamed) {
        EXPECT_EQ(table.NameToLayer(named.name), GameLayers::Number(named.layer)) << named.name;
        numbers.insert(GameLayers::Number(named.layer));
        names.insert(named.name);
    }
    // Sets drop repeats, so a number or name used twice leaves its set smaller than the table.
    EXPECT_EQ(numbers.size(), GameLayers::kNamed.size()) << "two names for one number";
    EXPECT_EQ(names.size(), GameLayers::kNamed.size()) << "one name for two numbers";
    // A new object stands on the engine's first layer, which is the game's Default.
    EXPECT_EQ(GameLayers::Number(GameLayer::Default), 0);
    // The mask built from enum values has to equal the one the engine builds from names, or the
    // two ways of filtering would select different layers.
    EXPECT_EQ(GameLayers::Mask({GameLayer::Enemy, GameLayer::Cyborg}), table.GetMask({"Enemy", "Cyborg"}));
}

TEST(GameLayers, TheStartingMatrixLetsOnlyTheIntendedPairsTouch) {
    engine::LayerCollisionMatrix m;
    GameLayers::ApplyCollisions(m);
    using L = GameLayer;
    // A chosen sample, not the whole matrix: a pair missing here is not checked. The rows for
    // Platform show why both sides matter, since it holds the player but lets enemies through.
    const struct {
        L a;
        L b;
        bool collides;
    } pairs[] = {
        {L::Player, L::Ground, true},    {L::Player, L::Roof1, true},    {L::Enemy, L::Ground, true},
        {L::Player, L::Zone, true},      {L::DeadUnit, L::Ground, true}, {L::DeadUnit, L::Roof2, true},
        {L::DeadUnit, L::Player, false}, {L::DeadUnit, L::Enemy, false}, {L::Enemy, L::Player, false},
        {L::Cyborg, L::Enemy, false},    {L::Items, L::Player, false},   {L::Portal, L::Player, false},
        {L::Zone, L::Ground, false},     {L::Boolet, L::Player, false},  {L::Console, L::Player, false},
        {L::Enemy, L::Platform, false},  {L::Player, L::Platform, true},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(m.Collides(GameLayers::Number(p.a), GameLayers::Number(p.b)), p.collides)
            << GameLayers::Number(p.a) << " / " << GameLayers::Number(p.b);
    }
}

} // namespace
