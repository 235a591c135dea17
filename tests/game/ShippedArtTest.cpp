#include "engine/anim/AnimatorController.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kResources = fs::path(LL_TEST_ASSET_DIR) / "Resources";
const char* const kSkins[] = {"DefaultSkin", "ApocalypseSkin"};

// Resource paths ("Images/Skins/DefaultSkin/Flor") of every file under Resources/<folder> with this
// extension.
std::vector<std::string> ResourcesOf(const std::string& folder, const std::string& extension) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(kResources / folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        fs::path relative = fs::relative(entry.path(), kResources);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    return paths;
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The picture as the game's loader rasterises it, at its own size, in RGBA bytes.
Surface Rasterise(const std::string& resourcePath, glm::ivec2 size) {
    const std::string file = (kResources / (resourcePath + ".svg")).string();
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    Surface loaded(IMG_LoadSizedSVG_RW(rw, size.x, size.y));
    SDL_RWclose(rw);
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

struct Pixel {
    uint8_t r, g, b, a;
};

Pixel At(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(s.pixels) + y * s.pitch;
    const uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

class ShippedArtTest : public ::testing::Test {
protected:
    ShippedArtTest() { engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR); }
    engine::Engine engine;
};

} // namespace

TEST_F(ShippedArtTest, EveryPictureLoadsAndRasterisesWithoutAWarning) {
    const std::vector<std::string> paths = ResourcesOf("", ".svg");
    ASSERT_GT(paths.size(), 60u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        auto sprite = engine::Sprite::Load(engine, path);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(log.WarningCount(), 0);
        Surface pixels = Rasterise(path, sprite->image()->size());
        ASSERT_TRUE(pixels) << IMG_GetError();
        EXPECT_EQ(pixels->w, sprite->image()->size().x);
    }
}

// The loader skips what it cannot read without a word, so a picture using it
// would silently lose a part: keep to the elements listed in docs/art.md.
TEST_F(ShippedArtTest, PicturesUseOnlyWhatTheLoaderReads) {
    const char* const unread[] = {"<text",   "<filter", "<mask",  "<clipPath", "<use",
                                  "<symbol", "<image",  "<style", "<pattern",  "<marker",
                                  "class=",  "filter=", "href"};
    for (const std::string& path : ResourcesOf("", ".svg")) {
        SCOPED_TRACE(path);
        const std::string text = FileText(kResources / (path + ".svg"));
        for (const char* word : unread)
            EXPECT_EQ(text.find(word), std::string::npos) << word;
    }
}

TEST_F(ShippedArtTest, StreetPiecesHaveTheirSizesAndPivotsInBothSkins) {
    struct Case {
        const char* name;
        glm::ivec2 size;
        glm::vec2 pivot;
    };
    const Case cases[] = {
        {"Bushes", {220, 110}, {0.5f, 0}},      {"Bushes2", {260, 130}, {0.5f, 0}},
        {"House", {900, 520}, {0, 0}},          {"HouseLong", {1500, 520}, {0, 0}},
        {"Obstacle", {130, 110}, {0.5f, 0}},    {"Arch", {400, 600}, {0.5f, 0}},
        {"Cloud", {300, 120}, {0.5f, 0.5f}},    {"CloudSmall", {180, 80}, {0.5f, 0.5f}},
        {"CloudBig", {480, 180}, {0.5f, 0.5f}},
    };
    for (const char* skin : kSkins) {
        for (const Case& c : cases) {
            const std::string path = std::string("Images/Skins/") + skin + "/" + c.name;
            SCOPED_TRACE(path);
            auto sprite = engine::Sprite::Load(engine, path);
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->image()->size(), c.size);
            EXPECT_EQ(sprite->pivot(), c.pivot);
            EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.0f);
        }
    }
}

// A player lands where the light kerb line starts: the row of a walkable top
// is drawn and the row above it is clear sky, all along the top.
TEST_F(ShippedArtTest, HouseTopsStandAtTheirWalkableHeights) {
    struct Top {
        const char* name;
        int height; // px above the bottom edge
        int x0, x1; // where it spans; the part to check has nothing standing behind it
        int clearX; // a column beside the end, clear at that height
    };
    const Top tops[] = {
        {"House", 240, 40, 340, 34},
        {"House", 440, 340, 860, 866},
        {"HouseLong", 240, 40, 640, 34},
        {"HouseLong", 440, 640, 1460, 1466},
    };
    for (const char* skin : kSkins) {
        for (const Top& top : tops) {
            const std::string path = std::string("Images/Skins/") + skin + "/" + top.name;
            SCOPED_TRACE(path + " at " + std::to_string(top.height));
            auto sprite = engine::Sprite::Load(engine, path);
            ASSERT_TRUE(sprite);
            Surface pixels = Rasterise(path, sprite->image()->size());
            ASSERT_TRUE(pixels);
            const int row = pixels->h - top.height;
            for (int x = top.x0 + 6; x < top.x1 - 6; x += 10) {
                const Pixel kerb = At(*pixels, x, row);
                const Pixel above = At(*pixels, x, row - 1);
                EXPECT_EQ(kerb.a, 255) << "x " << x;
                EXPECT_GT(kerb.r + kerb.g + kerb.b, 3 * 150) << "x " << x; // light, not the wall
                EXPECT_EQ(above.a, 0) << "x " << x;
            }
            // The top ends where its span does.
            EXPECT_EQ(At(*pixels, top.clearX, row + 2).a, 0);
        }
    }
}

// The game draws the arch's right pillar again, alone, in front of the
// runner: nothing of the rest may reach into that strip under the beam.
TEST_F(ShippedArtTest, ArchRightPillarKeepsToItsStrip) {
    for (const char* skin : kSkins) {
        const std::string path = std::string("Images/Skins/") + skin + "/Arch";
        SCOPED_TRACE(path);
        auto sprite = engine::Sprite::Load(engine, path);
        ASSERT_TRUE(sprite);
        Surface pixels = Rasterise(path, sprite->image()->size());
        ASSERT_TRUE(pixels);
        for (int y = 122; y < pixels->h; y += 4) {
            for (int x = 300; x < 319; ++x)
                ASSERT_EQ(At(*pixels, x, y).a, 0) << "x " << x << " y " << y;
            EXPECT_EQ(At(*pixels, 360, y).a, 255) << "y " << y; // the pillar runs the full height
        }
    }
}

TEST_F(ShippedArtTest, ControllersLoadAndEveryFrameTheyNameExists) {
    const std::vector<std::string> paths = ResourcesOf("Animators", ".json");
    ASSERT_GE(paths.size(), 5u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        auto controller = engine::AnimatorController::Load(engine, path);
        ASSERT_TRUE(controller);
        EXPECT_FALSE(controller->empty());
        for (const engine::AnimationClip& clip : controller->clips()) {
            for (const engine::AnimationTrack& track : clip.tracks()) {
                if (track.property != "sprite") continue;
                for (const std::string& frame : track.texts)
                    EXPECT_TRUE(frame.empty() || engine::Sprite::Load(engine, frame)) << frame;
            }
        }
        EXPECT_EQ(log.WarningCount(), 0);
    }
}

TEST_F(ShippedArtTest, WorldPieceControllersHaveTheirStates) {
    struct Case {
        const char* controller;
        const char* defaultState;
        std::vector<const char*> states;
    };
    const Case cases[] = {
        {"Animators/FloorFire", "Off", {"Off", "Fire"}},
        {"Animators/Laser", "Idle", {"Idle"}},
        {"Animators/Portal", "Idle", {"Idle", "Close", "Closed"}},
        {"Animators/Skull", "SkullIdle", {"SkullIdle", "SkullBreath", "SkullLook"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        auto controller = engine::AnimatorController::Load(engine, c.controller);
        ASSERT_TRUE(controller);
        ASSERT_GE(controller->defaultState(), 0);
        EXPECT_EQ(controller->states()[static_cast<size_t>(controller->defaultState())].name, c.defaultState);
        for (const char* state : c.states)
            EXPECT_GE(controller->FindState(state), 0) << state;
    }
    // The skull's states carry their clips' names, which the game plays by.
    auto skull = engine::AnimatorController::Load(engine, "Animators/Skull");
    for (int i = 0; i < static_cast<int>(skull->states().size()); ++i) {
        ASSERT_TRUE(skull->ClipOf(i));
        EXPECT_EQ(skull->ClipOf(i)->name(), skull->states()[static_cast<size_t>(i)].name);
    }
}
