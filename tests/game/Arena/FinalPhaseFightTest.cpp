// SPDX-License-Identifier: GPL-3.0-or-later
// The Necromant's final phase in the game's own scene, played by the boss fighter through the
// keys and the stick, for minutes and at several frame times: the Necromant runs, jumps back,
// stands dazed and summons, the burning floor and the blows push it into the corners under the
// wall consoles, and every summon stays in the arena.
#include "game/GameFixture.h"

#include "Autoplay/QuickStart.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/GameScene.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/UiSystem.h"

#include <string>
#include <vector>

namespace {

using T = ArenaTuning;

// The sanitizers' build plays fewer minutes: the summons went astray within the first.
#ifdef LL_SANITIZED_BUILD
constexpr int kMinutes = 2;
#else
constexpr int kMinutes = 4;
#endif

struct FrameTime {
    const char* name;
    double seconds;
};

void PrintTo(const FrameTime& f, std::ostream* os) {
    *os << f.name;
}

class FinalPhaseFightTest : public GameFixture, public ::testing::WithParamInterface<FrameTime> {
protected:
    FinalPhaseFightTest() {
        QuickStart::Settings& quick = QuickStart::settings();
        quick = {};
        quick.start = true;
        quick.startDialog = false;
        quick.actions.push_back({2, "necromant-final"});
        quick.actions.push_back({3, "autofight"});
        // The fighter's keys go through the input system; the fight waits on its clips.
        engine.AddSystem<engine::InputSystem>();
        engine.AddSystem<engine::AnimationSystem>();
        engine.AddSystem<engine::ui::UiSystem>(engine);
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        engine.random().Seed(1);
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
    }
    ~FinalPhaseFightTest() override { QuickStart::settings() = {}; }

    void Step(int frames) { engine.StepFrames(frames, GetParam().seconds); }
    int FramesIn(double seconds) const { return static_cast<int>(seconds / GetParam().seconds); }
};

TEST_P(FinalPhaseFightTest, NoSummonLeavesTheArenaInMinutesOfIt) {
    Step(5);
    const engine::Handle<NecromantControler> necromant = engine.scene().FindFirstOfType<NecromantControler>();
    const engine::Handle<PlayerControler> player = engine.scene().FindFirstOfType<PlayerControler>();
    ASSERT_TRUE(necromant && player);
    // Both sides unbreakable, so the cycle goes on round after round.
    necromant->hp = necromant->maxHp = 1e6f;
    player->hp = player->maxHp = 1e6f;

    std::vector<NecroSkeletonController*> summons;
    int pushedIntoACorner = 0;
    const int frames = FramesIn(kMinutes * 60);
    for (int frame = 0; frame < frames; ++frame) {
        const int before = necromant->summoned();
        Step(1);
        ASSERT_TRUE(necromant && player) << "the fight went on in the same scene";
        // A summon made by a wall: where every later cycle summoned one into the wall's bulk.
        if (necromant->summoned() != before) {
            const float x = necromant->gameObject().position().x;
            if (x < T::kLeftWallX + 1.5f || x > T::kRightWallX - 1.5f) ++pushedIntoACorner;
        }
        summons.clear();
        engine.scene().FindAllOfType(summons);
        for (const NecroSkeletonController* s : summons) {
            const glm::vec3 at = s->gameObject().position();
            ASSERT_GT(at.x, T::kLeftWallX - 0.05f) << "a summon out through the left wall at frame " << frame;
            ASSERT_LT(at.x, T::kRightWallX + 0.05f)
                << "a summon out through the right wall at frame " << frame;
            ASSERT_GT(at.y, T::kFloorY - 0.3f) << "a summon below the floor at frame " << frame;
        }
    }
    // Round after round, many of them by the walls.
    EXPECT_GE(necromant->summoned(), 2 + 4 * 2 * kMinutes);
    EXPECT_GE(pushedIntoACorner, 2 * kMinutes);
}

const FrameTime kFrameTimes[] = {
    {"SixtyFramesASecond", 1.0 / 60.0},
    {"SixtySixFramesASecond", 1.0 / 66.0},
    {"EightyFramesASecond", 1.0 / 80.0},
};

INSTANTIATE_TEST_SUITE_P(FrameTimes, FinalPhaseFightTest, ::testing::ValuesIn(kFrameTimes),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
