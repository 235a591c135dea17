// SPDX-License-Identifier: GPL-3.0-or-later
// The skeletons' pictures drawn in the stand-in arena through the software renderer: each unit
// shows its bones where it stands, on the floor and up on a platform. The picture is kept in
// LL_SHOT_DIR when that is set, to be looked at.
#include "game/Arena/ArenaStandIn.h"

#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDefenseState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Scene/Arena/ArenaWaypoints.h"
#include "Scene/Arena/NecroSkeletonPrefab.h"
#include "Scene/Arena/SkeletonPrefab.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace {

using skeletontest::ArenaFixture;
using A = ArenaTuning;

constexpr int kWidth = 1280, kHeight = 720;

class SkeletonPicturesTest : public ArenaFixture {
protected:
    SkeletonPicturesTest() {
        render = &engine.AddSystem<engine::RenderSystem>(
            std::make_unique<engine::NullRenderBackend>(glm::ivec2(kWidth, kHeight)));
    }

    // Floor tiles along the floor and squashed ones for the platforms, so the units stand on something seen.
    static void Dress(engine::Scene& s) {
        engine::GameObject& cam = s.CreateObject("Camera");
        cam.SetLocalPosition({A::kCenterX, A::kFloorY + 5.5f, -10});
        cam.AddComponent<engine::Camera>().orthographicSize = 8;
        for (float x = A::kLeftWallX + 1; x < A::kRightWallX; x += 2)
            Tile(s, {x, A::kFloorY}, {1, 1});
        const float t = A::kPlatformThickness / 4.0f; // the tile is 4 tall
        for (float x : {A::kRoof1LeftX, A::kRoof1RightX})
            Tile(s, {x, A::kRoof1Y}, {A::kRoof1Width / 2, t});
        Tile(s, {A::kRoof2X, A::kRoof2Y}, {A::kRoof2Width / 2, t});
        for (float x : {A::kMovingLeftX, A::kMovingRightX})
            Tile(s, {x, A::kMovingY}, {A::kMovingWidth / 2, t});
    }
    static void Tile(engine::Scene& s, glm::vec2 top, glm::vec2 scale) {
        engine::GameObject& o = s.CreateObject("Tile");
        o.SetLocalPosition({top.x, top.y, 0});
        o.SetLocalScale({scale.x, scale.y, 1});
        o.AddComponent<engine::SpriteRenderer>().LoadSprite("Images/Skins/DefaultSkin/Flor");
    }
    // The share of pixels in a world box that stand out from the camera's background.
    float Drawn(SDL_Surface* shot, glm::vec2 from, glm::vec2 to) const {
        const glm::vec2 a = render->mainCamera()->WorldToScreenPoint({from, 0});
        const glm::vec2 b = render->mainCamera()->WorldToScreenPoint({to, 0});
        const glm::vec4 bg = render->mainCamera()->backgroundColor * 255.0f;
        int all = 0, drawn = 0;
        for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y) {
            for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x));
                 ++x) {
                const auto* px = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
                const int d = std::abs(px[0] - static_cast<int>(bg.x)) +
                              std::abs(px[1] - static_cast<int>(bg.y)) +
                              std::abs(px[2] - static_cast<int>(bg.z));
                ++all;
                if (d > 60) ++drawn;
            }
        }
        return all ? static_cast<float>(drawn) / static_cast<float>(all) : 0.0f;
    }

    engine::RenderSystem* render = nullptr;
};

TEST_F(SkeletonPicturesTest, TheSkeletonsShowWhereTheyStandOnTheFloorAndOnAPlatform) {
    SkeletonController* skeleton = nullptr;
    engine::GameObject* templ = nullptr;
    BuildArena([&](engine::Scene& s) {
        Dress(s);
        ArenaWaypoints::Build(s);
        skeleton = &SkeletonPrefab::Build(s);
        templ = &NecroSkeletonPrefab::Template(s);
    });
    skeleton->gameObject().SetActive(true);
    skeleton->ChangeState<SkeletonDefenseState>();
    // One summoned skeleton from each side, the first run until it is up on its platform.
    auto summon = [&](float x, bool left) -> NecroSkeletonController& {
        engine::GameObject& o =
            engine.scene().Instantiate(*templ, glm::vec3{x, A::kFloorY + 0.05f, 0},
                                       engine::Rotation::Euler({0, left ? 180.0f : 0.0f, 0}));
        auto* c = o.GetComponent<NecroSkeletonController>();
        c->Clockwise = left;
        return *c;
    };
    NecroSkeletonController& climber = summon(A::kNecromantStart.x, true);
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        const glm::vec3 p = climber.gameObject().position();
        if (std::abs(p.y - A::kRoof1Y) < 0.05f && p.x < A::kRoof1LeftX && climber.state &&
            climber.state->TypeName() == "NecroSkeletonRunState")
            break;
    }
    NecroSkeletonController& runner = summon(A::kCenterX - 2, false);
    Frames(20);

    const auto dir = std::getenv("LL_SHOT_DIR");
    const std::string file =
        (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / "arena-skeletons.png";
    ASSERT_TRUE(render->SaveScreenshot(file, kWidth, kHeight));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Each body's box, above its feet, is well covered by its bones (the rest is the backdrop).
    for (const auto& [who, at, height] : {std::tuple{"the skeleton", skeleton->gameObject().position(), 1.7f},
                                          std::tuple{"the climber", climber.gameObject().position(), 1.2f},
                                          std::tuple{"the runner", runner.gameObject().position(), 1.2f}}) {
        SCOPED_TRACE(who);
        EXPECT_GT(Drawn(shot, {at.x - 0.3f, at.y + 0.1f}, {at.x + 0.3f, at.y + height}), 0.15f);
    }
    EXPECT_NEAR(climber.gameObject().position().y, A::kRoof1Y, 0.05f);
    SDL_FreeSurface(shot);
    if (!dir) std::filesystem::remove(file);
}

} // namespace
