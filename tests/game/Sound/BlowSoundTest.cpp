// SPDX-License-Identifier: GPL-3.0-or-later
// A blow the player lands on a live enemy of the run or a summoned skeleton sounds at once and
// tints the enemy hot a moment; a blow on one already dying adds neither.
#include "SoundFixture.h"

#include "Code/Abstractions/AbstractUnit.h"
#include "Scene/Arena/NecroSkeletonPrefab.h"
#include "Scene/Enemies/EnemyPieces.h"
#include "Scene/Enemies/SuccubPrefab.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <functional>

using namespace soundtest;

namespace {

// Hits one enemy of each kind three times, lightly, fatally and once more when dead, and checks
// the sound requests and the sprite's colour after each blow. Each row builds a fresh street,
// makes the enemy's template in it and spawns a live instance from that. The asset root is set in
// the constructor, before any street is built. Counting relies on Taken handing over the requests
// made since its last call.
class BlowSounds : public SoundFixture {
protected:
    BlowSounds() { engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR); }
};

TEST_F(BlowSounds, ABlowOnALiveEnemySoundsAndTintsIt) {
    struct Row {
        const char* enemy;
        // The lambdas below spell out their reference return type; a deduced one would drop the
        // reference and return the object by value.
        std::function<engine::GameObject&(engine::Scene&)> templ;
        const char* event;
    };
    const std::vector<Row> rows = {
        {"a minotaur of the street",
         [](engine::Scene& s) -> engine::GameObject& {
             return s.CreateTemplate("MinotaurFirstFlor", EnemyPieces::Minotaur(0));
         },
         "event:/NPC/Minotaur/Minotaur_dmg"},
        {"a cyborg",
         [](engine::Scene& s) -> engine::GameObject& {
             return s.CreateTemplate("Cyborg", EnemyPieces::Cyborg());
         },
         "event:/NPC/Cyborg/Cyborg_dmg"},
        {"a succub",
         [](engine::Scene& s) -> engine::GameObject& {
             return s.CreateTemplate("Succub", SuccubPrefab::Template());
         },
         "event:/NPC/Succub/Succub_dmg"},
        {"a summoned skeleton",
         [](engine::Scene& s) -> engine::GameObject& { return NecroSkeletonPrefab::Template(s); },
         "event:/NPC/NecroSkeleton/Damage"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.enemy);
        // Filled in by the build callback and used after it. The template belongs to this row's
        // scene, so the pointer is not kept for the next row.
        engine::GameObject* templ = nullptr;
        BuildStreet(0, {}, [&](engine::Scene& s, Game&) { templ = &row.templ(s); });
        game->isPause = false;
        engine::GameObject& enemy =
            engine.scene().Instantiate(*templ, glm::vec3{20, 0, 0}, glm::quat(1, 0, 0, 0));
        enemy.SetActive(true);
        Frames(2);
        auto* unit = enemy.GetComponent<AbstractUnit>();
        ASSERT_TRUE(unit);
        engine::SpriteRenderer* sprite = unit->spriteRenderer.Get();
        ASSERT_TRUE(sprite);
        // Counts only this enemy's own event, ignoring other sounds of the street. Each call also
        // empties the record, so the number covers just the time since the previous call.
        const auto made = [&] {
            const std::vector<std::string> taken = Taken();
            return std::count(taken.begin(), taken.end(), std::string("create ") + row.event);
        };
        // The count is thrown away: this call drops whatever spawning and the first two frames
        // asked for.
        made();
        unit->Hit(1, DeathType::sword);
        EXPECT_EQ(made(), 1);
        // Heat is judged by the green channel falling below full.
        EXPECT_LT(sprite->color.y, 1.0f) << "tinted hot";
        unit->Hit(100, DeathType::sword);
        EXPECT_EQ(made(), 1) << "the killing blow sounds too";
        // The second blow came straight after the first, so these frames have to outlast the later
        // tint as well.
        Frames(12);
        EXPECT_EQ(sprite->color, glm::vec4(1, 1, 1, 1)) << "a moment, then its own colours";
        // Drops what was asked for while the enemy was dying, so the next count belongs to the
        // last blow alone.
        made();
        unit->Hit(1, DeathType::sword);
        EXPECT_EQ(made(), 0) << "lying dead it takes nothing more to show";
        EXPECT_EQ(sprite->color, glm::vec4(1, 1, 1, 1));
    }
    EXPECT_EQ(log.Count("is not in the loaded sound banks"), 0);
}

} // namespace
