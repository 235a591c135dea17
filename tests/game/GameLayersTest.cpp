/*
 * Fills a fresh layer table and collision matrix through GameLayers, with no engine running, and
 * checks them against fixed expectations. Layers are looked up by name, so the names must be
 * applied before pairs can be tested.
 */
#include "Scene/GameLayers.h"
#include "engine/core/LayerTable.h"
#include "engine/physics/LayerCollisionMatrix.h"

#include <gtest/gtest.h>

namespace {

TEST(GameLayers, TheNumbersTheCodeUsesCarryTheirNames) {
    engine::LayerTable table;
    GameLayers::Apply(table);
    const std::pair<int, const char*> layers[] = {{6, "Ground"}, {7, "Enemy"},    {9, "Player"},   {11, "Platform"},
                                                  {12, "Scenery"}, {13, "Roof1"}, {14, "Roof2"},   {16, "DeadUnit"}};
    for (auto [number, name] : layers) EXPECT_EQ(table.NameToLayer(name), number) << name;
    // A mask has one bit per layer number: Enemy is 7 and Cyborg 8, so 128 + 256 = 384.
    EXPECT_EQ(table.GetMask({"Enemy", "Cyborg"}), (1u << 7) | (1u << 8));
}

TEST(GameLayers, TheStartingMatrixLetsOnlyTheIntendedPairsTouch) {
    engine::LayerTable table;
    GameLayers::Apply(table);
    engine::LayerCollisionMatrix m;
    GameLayers::ApplyCollisions(m);
    auto n = [&](const char* name) { return table.NameToLayer(name); };
    const struct {
        const char* a;
        const char* b;
        bool collides;
    } pairs[] = {
        {"Player", "Ground", true},    {"Player", "Roof1", true},      {"Enemy", "Ground", true},
        {"Player", "Zone", true},      {"DeadUnit", "Ground", true},   {"DeadUnit", "Roof2", true},
        {"DeadUnit", "Player", false}, {"DeadUnit", "Enemy", false},   {"Enemy", "Player", false},
        {"Cyborg", "Enemy", false},    {"Items", "Player", false},     {"Portal", "Player", false},
        {"Zone", "Ground", false},     {"Boolet", "Player", false},    {"Console", "Player", false},
    };
    for (const auto& p : pairs) EXPECT_EQ(m.Collides(n(p.a), n(p.b)), p.collides) << p.a << " / " << p.b;
}

} // namespace
