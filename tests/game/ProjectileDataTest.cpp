// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Data/ProjectileData.h"
#include "engine/core/Core.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using Row = ProjectileData::Projectile;

// Checks the projectile catalogue that Initialize builds into static lists: the order and ids of
// the rows, their numbers and the sprite each one points at. Expected values come from two places:
// a table of mark-1 figures for the five families, scaled by the mark read out of a row's name,
// and a literal list for the three kinds that carry no mark. The lists are static and outlive a
// test, so each test calls Initialize itself before reading them, once the asset root it wants is
// set.
struct Family {
    int sprite;       // N of "Projectiles Type N"
    float shieldMod1; // the mark-1 modifiers, which mark k multiplies by k
    float armorMod1;
    float speed;
};

// Lasers carry the mark on both modifiers instead of scaling.
const std::map<std::string, Family> kFamilies = {
    {"Rocket", {1, 3, 1, 2000}}, {"Laser", {2, 0, 0, 2500}},      {"Plasma", {3, 0.5f, 4, 2000}},
    {"Fire", {4, 1, 3, 2000}},   {"Elektra", {5, 4, 0.5f, 2000}},
};

const std::string kSpritePrefix = "Sprites/Enemies/Projectiles/Projectiles Type ";

class ProjectileDataTest : public ::testing::Test {
protected:
    // Runs before each test body, so Initialize finds the real pictures unless a test points the
    // root elsewhere first.
    ProjectileDataTest() { engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR); }
    engine::Engine engine;
};

} // namespace

TEST_F(ProjectileDataTest, InitializeFillsTwentyEightRowsInOrderAndOnePlanetRow) {
    ProjectileData::ProjectileList::Initialize();
    const auto& rows = ProjectileData::ProjectileList::Projectiles;
    // Must stop the test on a mismatch: the loop below indexes order by row, and order holds
    // exactly 28 names.
    ASSERT_EQ(rows.size(), 28u);
    // The order is part of the catalogue: an Id is a row's place in it.
    const char* const order[] = {
        "Rocket M1",  "Laser M1",   "Plasma M1",  "Fire M1",   "Elektra M1", "Elektra M2", "MinigLaser",
        "Cloud",      "Laser M3",   "Shrapnel",   "Fire M2",   "Fire M3",    "Fire M4",    "Fire M5",
        "Elektra M3", "Elektra M4", "Elektra M5", "Plasma M2", "Plasma M3",  "Plasma M4",  "Plasma M5",
        "Rocket M2",  "Rocket M3",  "Rocket M4",  "Rocket M5", "Laser M2",   "Laser M4",   "Laser M5"};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Id, static_cast<int>(i));
        EXPECT_EQ(rows[i].Name, order[i]) << "row " << i;
    }
    const auto& planet = ProjectileData::ProjectileList::PlanetProjectiles;
    ASSERT_EQ(planet.size(), 1u);
    EXPECT_EQ(planet[0].Id, 0);
    EXPECT_EQ(planet[0].Name, "Ice Block");
    EXPECT_FLOAT_EQ(planet[0].Power, 1);
    EXPECT_FLOAT_EQ(planet[0].ShieldDamageMod, 1);
    EXPECT_FLOAT_EQ(planet[0].ArmorDamageMod, 3);
    EXPECT_FLOAT_EQ(planet[0].Speed, 2000);
    // Built anew each time, never appended to.
    ProjectileData::ProjectileList::Initialize();
    EXPECT_EQ(ProjectileData::ProjectileList::Projectiles.size(), 28u);
    EXPECT_EQ(ProjectileData::ProjectileList::PlanetProjectiles.size(), 1u);
}

TEST_F(ProjectileDataTest, MarksFollowTheirFamiliesProgressions) {
    ProjectileData::ProjectileList::Initialize();
    int marks = 0;
    for (const Row& row : ProjectileData::ProjectileList::Projectiles) {
        SCOPED_TRACE(row.Name);
        // The blank before the M matters. "Rocket M2" splits at 6 into "Rocket" and 2, while
        // "MinigLaser" has an M but no blank before it and is skipped.
        const size_t space = row.Name.find(" M");
        if (space == std::string::npos) continue;
        const std::string family = row.Name.substr(0, space);
        const int mark = std::stoi(row.Name.substr(space + 2));
        // Checked before at(), which would throw on an unknown family and hide which row was
        // wrong.
        ASSERT_TRUE(kFamilies.count(family));
        const Family& f = kFamilies.at(family);
        ++marks;
        EXPECT_FLOAT_EQ(row.Power, static_cast<float>(mark));
        EXPECT_FLOAT_EQ(row.Speed, f.speed);
        if (family == "Laser") {
            EXPECT_FLOAT_EQ(row.ShieldDamageMod, static_cast<float>(mark));
            EXPECT_FLOAT_EQ(row.ArmorDamageMod, static_cast<float>(mark));
        } else {
            // Plasma M3, for example, must have 0.5 * 3 = 1.5 against shields and 4 * 3 = 12
            // against armor.
            EXPECT_FLOAT_EQ(row.ShieldDamageMod, f.shieldMod1 * static_cast<float>(mark));
            EXPECT_FLOAT_EQ(row.ArmorDamageMod, f.armorMod1 * static_cast<float>(mark));
        }
        // Laser M3 wears the heavy laser's sprite; every other mark its family's.
        const int sprite = row.Name == "Laser M3" ? 8 : f.sprite;
        // A row may lack its sprite, so this has to hold before name() is called through it.
        ASSERT_TRUE(row.Type);
        EXPECT_EQ(row.Type->name(), kSpritePrefix + std::to_string(sprite));
    }
    // Guards the skip above: a row whose name lost its mark would otherwise go unchecked without a
    // failure.
    EXPECT_EQ(marks, 25); // five families of five marks
}

TEST_F(ProjectileDataTest, TheThreeKindsOutsideTheFamilies) {
    struct Case {
        const char* name;
        float power, shield, armor, speed;
        int sprite;
    };
    const Case cases[] = {
        {"MinigLaser", 3, 2, 3, 2500, 6}, {"Cloud", 3, 2, 3, 5000, 7}, {"Shrapnel", 3, 1, 5, 2500, 8}};
    ProjectileData::ProjectileList::Initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Points into the static list, so it stays valid only until the next Initialize.
        const Row* found = nullptr;
        for (const Row& row : ProjectileData::ProjectileList::Projectiles) {
            if (row.Name == c.name) found = &row;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_FLOAT_EQ(found->Power, c.power);
        EXPECT_FLOAT_EQ(found->ShieldDamageMod, c.shield);
        EXPECT_FLOAT_EQ(found->ArmorDamageMod, c.armor);
        EXPECT_FLOAT_EQ(found->Speed, c.speed);
        ASSERT_TRUE(found->Type);
        EXPECT_EQ(found->Type->name(), kSpritePrefix + std::to_string(c.sprite));
    }
}

TEST_F(ProjectileDataTest, AMissingSpriteLeavesTypeEmptyButKeepsTheRow) {
    const auto empty = std::filesystem::temp_directory_path() / "laserline-no-assets";
    // The root exists and has its Resources folder, but no picture in it, so only the sprite
    // lookups can fail.
    std::filesystem::create_directories(empty / "Resources");
    engine.resources().SetAssetRoot(empty.string());
    // Set up before Initialize so that the warnings of the build are the ones counted.
    engine::LogCapture log;
    ProjectileData::ProjectileList::Initialize();
    const auto& rows = ProjectileData::ProjectileList::Projectiles;
    ASSERT_EQ(rows.size(), 28u);
    for (const Row& row : rows)
        EXPECT_FALSE(row.Type) << row.Name;
    // The rows share sprites 1 to 8: one for each of the five families and three for the other
    // kinds, with Laser M3 borrowing Shrapnel's number 8.
    EXPECT_EQ(log.WarningCount(), 8); // one per missing picture, not per row
}
