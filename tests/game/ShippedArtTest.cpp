// SPDX-License-Identifier: GPL-3.0-or-later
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

// Checks the shipped pictures and animator controllers against what the game expects of them.
// ResourcesOf lists files as the resource paths the engine's loaders take; Rasterise turns such a
// path into RGBA pixels and At reads one of them. Many tests run over a table whose rows name an
// asset with its expected size, pivot, states or events, and SCOPED_TRACE puts the row at hand
// into the failure message. The fixture gives each test a fresh engine aimed at the asset root, so
// tests share no loaded state.
const fs::path kResources = fs::path(LL_TEST_ASSET_DIR) / "Resources";
const char* const kSkins[] = {"DefaultSkin", "ApocalypseSkin"};

// Resource paths ("Images/Skins/DefaultSkin/Flor") of every file under Resources/<folder> with this
// extension.
std::vector<std::string> ResourcesOf(const std::string& folder, const std::string& extension) {
    std::vector<std::string> paths;
    // Goes into subfolders too. A folder that does not exist throws here, while one without
    // matching files gives an empty list, over which a caller's loop would check nothing; that is
    // why several tests also demand a minimum count.
    for (const auto& entry : fs::recursive_directory_iterator(kResources / folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        // Taken relative to Resources and not to the folder asked for, so the result can go
        // straight to Load or Rasterise. generic_string then keeps forward slashes on Windows as
        // well.
        fs::path relative = fs::relative(entry.path(), kResources);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    return paths;
}

// A file that cannot be opened gives an empty string and no error.
std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lets unique_ptr release surfaces through SDL, which allocated them; delete or free would be
// wrong for them.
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
    // The image loader leaves the stream open, so it is closed here, before the null check, and a
    // failed load does not leak it.
    SDL_RWclose(rw);
    if (!loaded) return nullptr;
    // The conversion makes a new surface, and the first one is freed on return. RGBA32 means the
    // bytes lie in memory as R, G, B, A on little and big endian machines alike, which At depends
    // on.
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

struct Pixel {
    uint8_t r, g, b, a;
};

// Reads one pixel, with y counted down from the top row. Nothing checks the bounds, so x and y
// must lie inside the surface, and the surface must have four bytes per pixel, as those from
// Rasterise do.
Pixel At(const SDL_Surface& s, int x, int y) {
    // Rows are pitch bytes apart, which may be more than four times the width because SDL can pad
    // them.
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
    // Without this a wrong asset folder with few or no pictures would let the loop pass unnoticed.
    ASSERT_GT(paths.size(), 60u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // Made anew for each picture and before its load, so the count below belongs to this
        // picture alone.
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
    // These are matched as plain text anywhere in the file, comments included. The element names
    // have no closing bracket, so they match with or without attributes, and href also catches the
    // xlink:href form.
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
    // Sizes are in pixels and pivots are fractions of the picture measured from its bottom left:
    // {0.5, 0} is the middle of the bottom edge, {0, 0} the bottom left corner and {0.5, 0.5} the
    // centre.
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
            // The scale ties pixels to world units: at 100 the House of 900 by 520 pixels covers 9
            // by 5.2 units, so another value would resize the piece in the world even with the
            // right pixel size.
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
    // Each house has two steps. House is 240 high from x 40 to 340, then 440 high up to 860. The
    // clear column lies 6 px outside the free end: 34 is left of 40 and 866 is right of 860.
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
            // Heights count up from the bottom but rows count down from the top. In a picture 520
            // high, a top at 240 is row 280 and one at 440 is row 80.
            const int row = pixels->h - top.height;
            // Keeps 6 px away from both ends and samples every tenth column. For the span 40 to
            // 340 that is x 46, 56 and so on up to 326, or 29 columns.
            for (int x = top.x0 + 6; x < top.x1 - 6; x += 10) {
                const Pixel kerb = At(*pixels, x, row);
                const Pixel above = At(*pixels, x, row - 1);
                EXPECT_EQ(kerb.a, 255) << "x " << x;
                // The three channels must add up to more than 450, an average above 150.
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
        // Starts below the beam and takes every fourth row down. With the arch's height of 600
        // that is rows 122 to 598.
        for (int y = 122; y < pixels->h; y += 4) {
            // Columns 300 to 318 must be fully transparent. An ASSERT is used so that the first
            // stray pixel ends the test instead of reporting hundreds of them.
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
                // Tracks may drive other properties as well; the texts are picture paths only
                // where the property is sprite.
                if (track.property != "sprite") continue;
                // An empty name is allowed and stands for no picture, which is how the clips of
                // spent pick-ups end. Any other name must load as a sprite.
                for (const std::string& frame : track.texts)
                    EXPECT_TRUE(frame.empty() || engine::Sprite::Load(engine, frame)) << frame;
            }
        }
        // Checked last because the capture has been open since before the controller was loaded,
        // so warnings from loading its frames count too.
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
        // A negative index means there is no default state. It has to stop the test here, since
        // the cast below would turn -1 into a huge index.
        ASSERT_GE(controller->defaultState(), 0);
        EXPECT_EQ(controller->states()[static_cast<size_t>(controller->defaultState())].name, c.defaultState);
        for (const char* state : c.states)
            EXPECT_GE(controller->FindState(state), 0) << state;
    }
    // The skull's states carry their clips' names, which the game plays by.
    auto skull = engine::AnimatorController::Load(engine, "Animators/Skull");
    // Goes over all the skull's states and not just the three listed above, so a state added later
    // must also have a clip of the same name.
    for (int i = 0; i < static_cast<int>(skull->states().size()); ++i) {
        ASSERT_TRUE(skull->ClipOf(i));
        EXPECT_EQ(skull->ClipOf(i)->name(), skull->states()[static_cast<size_t>(i)].name);
    }
}

namespace {

// What a state of a shipped controller must be: how it plays, what follows
// it and how long one pass of its clip lasts (0: any length).
struct StateCase {
    const char* controller;
    const char* state;
    bool loop;
    // The state that follows when the clip is done; empty when none is named.
    const char* next;
    // In seconds. The test decides by maxLength alone whether to check, so a row with a minimum
    // but a zero maximum would not be checked at all.
    float minLength, maxLength;
};

// An event the game's code is bound to, with the window it must fall in.
struct EventCase {
    const char* controller;
    const char* state;
    const char* function;
    // Seconds from the start of the clip, with both ends of the window allowed.
    float earliest, latest;
};

const char* const kRunners[] = {"Animators/Man", "Animators/Girl"};

// Builds the rows both runners share. The dragon flag changes two of them: Ulty leads on to
// DragonFly instead of Idle, and UltyOff lasts about a second instead of a moment. As for the
// lengths, 8 run frames at 12 fps take 0.67 s, inside 0.5 to 0.7. The rows keep the pointer c
// itself, so it must outlive them; the callers pass string literals.
std::vector<StateCase> RunnerStates(const char* c, bool dragon) {
    return {
        {c, "Idle", true, "", 0, 0},
        {c, "Run", true, "", 0.5f, 0.7f}, // 8 frames at 12 fps
        {c, "Jump", false, "", 0, 0},
        {c, "DownJump", true, "", 0, 0},
        {c, "LendingJump", false, "Idle", 0.1f, 0.4f},
        {c, "SquatDown", false, "", 0.05f, 0.3f},
        {c, "SquatUp", false, "Idle", 0.05f, 0.1f},
        {c, "MeeleAttack", false, "Idle", 0.4f, 0.6f},
        {c, "AttackOnMove", false, "Run", 0.3f, 0.6f},
        {c, "Ulty", false, dragon ? "DragonFly" : "Idle", 0.5f, 0.8f},
        {c, "UltyOff", false, "Idle", dragon ? 0.9f : 0.05f, dragon ? 1.1f : 0.3f},
        {c, "Death", false, "", 0.3f, 1.5f},
        {c, "Death2", false, "", 0.3f, 1.5f},
        {c, "Death3", false, "", 0.3f, 1.5f},
        {c, "Res", false, "Idle", 1.8f, 2.2f},
    };
}

// Counts the keys of all sprite tracks, not distinct pictures: a picture shown twice counts twice,
// and an empty name counts as well.
int SpriteFrameCount(const engine::AnimationClip& clip) {
    int count = 0;
    for (const engine::AnimationTrack& track : clip.tracks())
        if (track.property == "sprite") count += static_cast<int>(track.texts.size());
    return count;
}

} // namespace

TEST_F(ShippedArtTest, PlayerPiecesHaveTheirSizesAndPivots) {
    struct Case {
        const char* folder;
        const char* prefix; // only the files whose names start so; "" for all
        glm::ivec2 size;
        glm::vec2 pivot;
        // The fewest matching files that must be found, so that a renamed or emptied folder fails
        // instead of passing with nothing checked.
        size_t atLeast;
    };
    // The girl's dragon is wider than a runner; every frame of hers that shows it is named for it.
    const Case cases[] = {
        {"Sprites/Player/Man", "", {200, 200}, {0.5f, 0}, 60},
        {"Sprites/Player/Girl", "Dragon", {300, 200}, {0.5f, 0}, 4},
        {"Sprites/Player/Dron", "", {120, 90}, {0.5f, 0.5f}, 10},
        {"Sprites/Player/Shield", "", {200, 200}, {0.5f, 0}, 5},
        {"Sprites/Player/Shots", "DronLaser", {80, 30}, {0.5f, 0.5f}, 6},
        {"Sprites/Player/Shots", "Wave", {160, 220}, {0.5f, 0.5f}, 7},
        {"Sprites/Items/Coin", "", {64, 64}, {0.5f, 0.5f}, 9},
        {"Sprites/Items/Box", "", {72, 72}, {0.5f, 0.5f}, 9},
        {"Sprites/Items/Scroll", "", {72, 72}, {0.5f, 0.5f}, 9},
        {"Sprites/Items/ShieldBox", "", {72, 72}, {0.5f, 0.5f}, 9},
    };
    for (const Case& c : cases) {
        size_t seen = 0;
        for (const std::string& path : ResourcesOf(c.folder, ".svg")) {
            const std::string name = fs::path(path).filename().string();
            // Searching backwards from position 0 can match only at the very start, so this is a
            // starts-with test, and an empty prefix accepts every name. It lets two rows share the
            // Shots folder, one for DronLaser and one for Wave.
            if (name.rfind(c.prefix, 0) != 0) continue;
            SCOPED_TRACE(path);
            auto sprite = engine::Sprite::Load(engine, path);
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->image()->size(), c.size);
            EXPECT_EQ(sprite->pivot(), c.pivot);
            // Reached only when the picture loaded, since the assert above leaves the test
            // otherwise.
            ++seen;
        }
        EXPECT_GE(seen, c.atLeast) << c.folder << "/" << c.prefix;
    }
    // The rest of the girl's frames are her own, on the runner's canvas, standing at the same feet.
    for (const std::string& path : ResourcesOf("Sprites/Player/Girl", ".svg")) {
        SCOPED_TRACE(path);
        auto sprite = engine::Sprite::Load(engine, path);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->image()->size().y, 200);
        // This loop takes the whole folder, dragon frames included, so both widths have to be
        // accepted. The table above holds the files named Dragon to 300.
        EXPECT_TRUE(sprite->image()->size().x == 200 || sprite->image()->size().x == 300);
        EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f, 0));
    }
}

// The runners stand on their frame's bottom edge: something is drawn on the
// bottom rows of every standing pose, and the feet are near the middle.
TEST_F(ShippedArtTest, RunnersStandOnTheBottomOfTheirFrames) {
    for (const char* runner : {"Man", "Girl"}) {
        for (const char* frame : {"Idle1", "Idle2", "Run1", "Run5", "SquatDown3", "Landing1", "Attack3"}) {
            const std::string path = std::string("Sprites/Player/") + runner + "/" + frame;
            SCOPED_TRACE(path);
            // Uses the runner's known canvas of 200 by 200 and does not load the sprite first.
            Surface pixels = Rasterise(path, {200, 200});
            ASSERT_TRUE(pixels);
            int drawn = 0;
            // Looks along row 194, the sixth from the bottom of 200, through the middle half of
            // the frame: columns 50 to 149.
            for (int x = 50; x < 150; ++x)
                drawn += At(*pixels, x, 194).a > 0 ? 1 : 0;
            // More than 10 of the 100 columns must show something, so a stray speck does not pass
            // for feet.
            EXPECT_GT(drawn, 10);
        }
    }
}

TEST_F(ShippedArtTest, PlayerControllersHaveTheStatesTheGamePlays) {
    std::vector<StateCase> cases;
    for (const char* runner : kRunners) {
        // Only the Girl changes into the dragon, and her extra state DragonFly has its own row in
        // the table below.
        const bool dragon = std::string(runner) == "Animators/Girl";
        for (const StateCase& c : RunnerStates(runner, dragon))
            cases.push_back(c);
    }
    const StateCase more[] = {
        {"Animators/Girl", "DragonFly", true, "", 0.2f, 0.6f},
        {"Animators/Dron", "Idle", true, "", 0, 0},
        {"Animators/Dron", "DronAttack", false, "Idle", 0.4f, 0.6f},
        {"Animators/Dron", "Res", false, "Idle", 0.8f, 1.2f},
        {"Animators/Shield", "Idle", true, "", 0, 0},
        {"Animators/Shield", "Boom", false, "Idle", 0.25f, 0.35f},
        {"Animators/DronLaser", "Idle", true, "", 0, 0},
        {"Animators/DronLaser", "Enter", false, "", 0.3f, 0.5f},
        {"Animators/Wave", "Idle", true, "", 0, 0},
        {"Animators/Wave", "Enter", false, "", 0.3f, 0.5f},
        {"Animators/Coin", "Idle", true, "", 0, 0},
        {"Animators/Coin", "Enter", false, "", 0.1f, 0.5f},
        {"Animators/Box", "Idle", true, "", 0, 0},
        {"Animators/Box", "Enter", false, "", 0.1f, 0.5f},
        {"Animators/Scroll", "Idle", true, "", 0, 0},
        {"Animators/Scroll", "Boom", false, "", 0.1f, 0.5f},
        {"Animators/ShieldBox", "Idle", true, "", 0, 0},
        {"Animators/ShieldBox", "Boom", false, "", 0.1f, 0.5f},
    };
    cases.insert(cases.end(), std::begin(more), std::end(more));
    for (const StateCase& c : cases) {
        SCOPED_TRACE(std::string(c.controller) + " " + c.state);
        // Opened for each row, so a controller with several rows is loaded and checked for
        // warnings again each time, and a failure is reported with the state at hand.
        engine::LogCapture log;
        auto controller = engine::AnimatorController::Load(engine, c.controller);
        ASSERT_TRUE(controller);
        ASSERT_GE(controller->defaultState(), 0);
        // Every controller in these tables must start in Idle, whichever state the row is about.
        EXPECT_EQ(controller->states()[static_cast<size_t>(controller->defaultState())].name, "Idle");
        const int index = controller->FindState(c.state);
        // The index is used in the lookup below, so a missing state must end the test before that.
        ASSERT_GE(index, 0);
        const engine::AnimatorState& state = controller->states()[static_cast<size_t>(index)];
        EXPECT_EQ(state.loop, c.loop);
        // Checks the link by name: a one-shot state that should return to Idle or Run fails here
        // if it names another state or none.
        EXPECT_EQ(state.next, c.next);
        const engine::AnimationClip* clip = controller->ClipOf(index);
        ASSERT_TRUE(clip);
        // A clip may be found and still show nothing, so at least one sprite key is required.
        EXPECT_GE(SpriteFrameCount(*clip), 1);
        // The small margin absorbs float rounding in the clip length: with a limit of 0.6, a
        // length of 0.60005 passes and 0.61 does not.
        if (c.maxLength > 0) {
            EXPECT_GE(clip->length(), c.minLength - 1e-4f);
            EXPECT_LE(clip->length(), c.maxLength + 1e-4f);
        }
        EXPECT_EQ(log.WarningCount(), 0);
    }
}

// Enough frames to read as motion: a run of eight, swings of five or more.
TEST_F(ShippedArtTest, RunnerClipsHaveEnoughFrames) {
    // Lower limits on the sprite keys in each clip, the same for both runners; more frames are
    // always accepted.
    const std::pair<const char*, int> least[] = {{"Run", 8},    {"MeeleAttack", 5}, {"AttackOnMove", 5},
                                                 {"Ulty", 5},   {"Death", 4},       {"Death2", 5},
                                                 {"Death3", 5}, {"Res", 5}};
    for (const char* runner : kRunners) {
        auto controller = engine::AnimatorController::Load(engine, runner);
        ASSERT_TRUE(controller);
        for (const auto& [state, frames] : least) {
            SCOPED_TRACE(std::string(runner) + " " + state);
            const engine::AnimationClip* clip = controller->ClipOf(controller->FindState(state));
            ASSERT_TRUE(clip);
            EXPECT_GE(SpriteFrameCount(*clip), frames);
        }
    }
}

TEST_F(ShippedArtTest, PlayerClipsCarryTheEventsTheGameIsBoundTo) {
    // Each row is one event in one clip. Within Man's Ulty the windows keep the order too:
    // UltyEffect comes by 0.2 s and CreateWave not before it.
    const EventCase cases[] = {
        {"Animators/Man", "Ulty", "UltyEffect", 0.05f, 0.2f},
        {"Animators/Man", "Ulty", "CreateWave", 0.2f, 0.5f},
        {"Animators/Girl", "Ulty", "UltyEffect", 0.05f, 0.2f},
        // Later than this the ultimate has already ended as a plain wave.
        {"Animators/Girl", "Ulty", "DragonUlty", 0.2f, 0.79f},
        {"Animators/Dron", "DronAttack", "CreateLaser", 0.05f, 0.2f},
        {"Animators/Shield", "Boom", "ShieldCheck", 0.25f, 0.35f},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(std::string(c.controller) + " " + c.state + " " + c.function);
        auto controller = engine::AnimatorController::Load(engine, c.controller);
        ASSERT_TRUE(controller);
        const engine::AnimationClip* clip = controller->ClipOf(controller->FindState(c.state));
        ASSERT_TRUE(clip);
        // Exactly one event must carry the name. With none the action would not happen, and with
        // two it would be called twice in one pass.
        int found = 0;
        for (const engine::AnimationEvent& event : clip->events()) {
            if (event.function != c.function) continue;
            ++found;
            EXPECT_GE(event.time, c.earliest);
            EXPECT_LE(event.time, c.latest);
        }
        EXPECT_EQ(found, 1);
    }
    // Each runner's ultimate takes one form only, and the flight that follows
    // the dragon's change fires nothing again: the change happens once.
    auto man = engine::AnimatorController::Load(engine, "Animators/Man");
    auto girl = engine::AnimatorController::Load(engine, "Animators/Girl");
    // The rows above prove that the right event is there; these loops prove that the other
    // runner's event is not.
    for (const engine::AnimationEvent& event : man->ClipOf(man->FindState("Ulty"))->events())
        EXPECT_NE(event.function, "DragonUlty");
    for (const engine::AnimationEvent& event : girl->ClipOf(girl->FindState("Ulty"))->events())
        EXPECT_NE(event.function, "CreateWave");
    // DragonFly loops, so an event in it would fire again on each pass.
    EXPECT_TRUE(girl->ClipOf(girl->FindState("DragonFly"))->events().empty());
    // The drone's revival is told apart by its clip's name.
    auto dron = engine::AnimatorController::Load(engine, "Animators/Dron");
    EXPECT_EQ(dron->ClipOf(dron->FindState("Res"))->name(), "Res");
}

// A pick-up or a shot spent on contact is out of sight when its clip ends.
TEST_F(ShippedArtTest, SpentPickUpsAndShotsEndWithNoPicture) {
    const std::pair<const char*, const char*> cases[] = {
        {"Animators/Coin", "Enter"},     {"Animators/Box", "Enter"},       {"Animators/Scroll", "Boom"},
        {"Animators/ShieldBox", "Boom"}, {"Animators/DronLaser", "Enter"}, {"Animators/Wave", "Enter"},
    };
    for (const auto& [path, state] : cases) {
        SCOPED_TRACE(std::string(path) + " " + state);
        auto controller = engine::AnimatorController::Load(engine, path);
        ASSERT_TRUE(controller);
        const engine::AnimationClip* clip = controller->ClipOf(controller->FindState(state));
        ASSERT_TRUE(clip);
        // Stays false for a clip without a sprite track, which then fails, because nothing in it
        // would take the picture away.
        bool ends = false;
        // The last key of the track decides: an empty name there means no picture. If a clip had
        // several sprite tracks with keys, the last of them would settle the result.
        for (const engine::AnimationTrack& track : clip->tracks())
            if (track.property == "sprite" && !track.texts.empty()) ends = track.texts.back().empty();
        EXPECT_TRUE(ends);
    }
}

// The interface's pieces are drawn at the size the screens show them: a stretched button or
// window would distort its rounded corners.
TEST_F(ShippedArtTest, InterfacePiecesHaveTheirSizesAndPivots) {
    struct Case {
        const char* path;
        glm::ivec2 size;
        glm::vec2 pivot;
    };
    // Where a file name carries a size, as in "Window 900x860", it must agree with the picture's
    // real one. The pieces turn about their centre except Foe, which has its pivot at the middle
    // of the bottom edge like the units in the world.
    const Case cases[] = {
        {"Images/Ui/Screens/Logo", {1500, 300}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/Backdrop", {1920, 1080}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/ButtonPrimary 520x130", {520, 130}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/ButtonSecondary 520x130", {520, 130}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/ButtonDanger 520x130", {520, 130}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/ButtonPrimary 800x130", {800, 130}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/Round", {140, 140}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/Window 900x860", {900, 860}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/Window 1760x1000", {1760, 1000}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/Field 900x130", {900, 130}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/CheckBox", {90, 90}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/CheckMark", {90, 90}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/Groove 700x28", {700, 28}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/Handle", {80, 80}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/IconClose", {96, 96}, {0.5f, 0.5f}},
        {"Images/Ui/Screens/IconTrophy", {96, 96}, {0.5f, 0.5f}},
        {"Images/Ui/Tutorial/Move", {1000, 480}, {0.5f, 0.5f}},
        {"Images/Ui/Tutorial/Fight", {1000, 480}, {0.5f, 0.5f}},
        {"Images/Ui/Tutorial/Foe", {200, 200}, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto sprite = engine::Sprite::Load(engine, c.path);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->image()->size(), c.size);
        EXPECT_EQ(sprite->pivot(), c.pivot);
    }
}

namespace {

// The base controller and one for each skin. These are resource paths, so they must match the file
// names letter for letter, odd spellings included.
const char* const kMinotaurControllers[] = {"Animators/Minotaur",
                                            "Images/Skins/DefaultSkin/Units/MinotaurDefault",
                                            "Images/Skins/ApocalypseSkin/Units/MinotaurApocalypse"};
const char* const kMinotaurShotControllers[] = {"Animators/MinotaurBoolet",
                                                "Images/Skins/DefaultSkin/Units/MinotaurBooletDefault",
                                                "Images/Skins/ApocalypseSkin/Units/MinotaurBooletApocalupse"};

// The states the enemies' code plays, in every controller the skin switch can load, and the
// events their code and cues are bound to; every frame they name exists.
TEST_F(ShippedArtTest, EnemyControllersHaveTheStatesAndEventsTheGamePlays) {
    struct Controller {
        const char* path;
        std::vector<const char*> states;
        std::vector<std::pair<const char*, const char*>> events; // state, function
    };
    // Not const, because the loops below add a row for each Minotaur and Minotaur shot controller:
    // 2 rows here and 3 from each loop make 8.
    std::vector<Controller> controllers = {
        {"Animators/Cyborg",
         {"Idle", "RunAttack", "Jump", "DownJump", "LendingJump", "MeeleAttack", "Death"},
         {{"RunAttack", "CreateBoolet"}}},
        {"Animators/CyborgBoolet", {"Idle", "Enter"}, {}},
    };
    // All three variants get the same states and events, since the same code plays them whichever
    // skin is loaded; one lacking an event would fail only under its own skin.
    for (const char* path : kMinotaurControllers) {
        controllers.push_back({path,
                               {"Idle", "MeeleAttack", "RangeAttack", "Death"},
                               {{"RangeAttack", "CreateBoolet"},
                                {"RangeAttack", "Minotaur_shoot"},
                                {"MeeleAttack", "Minotaur_melee"},
                                {"Death", "Minotaur_death"}}});
    }
    for (const char* path : kMinotaurShotControllers) {
        controllers.push_back(
            {path, {"Idle", "Enter"}, {{"Idle", "Boolet_tail"}, {"Enter", "Boolet_destroy"}}});
    }
    for (const Controller& c : controllers) {
        SCOPED_TRACE(c.path);
        engine::LogCapture log;
        auto controller = engine::AnimatorController::Load(engine, c.path);
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->states()[static_cast<size_t>(controller->defaultState())].name, "Idle");
        for (const char* state : c.states)
            EXPECT_GE(controller->FindState(state), 0) << state;
        for (const auto& [state, function] : c.events) {
            const engine::AnimationClip* clip = controller->ClipOf(controller->FindState(state));
            ASSERT_TRUE(clip) << state;
            // Adds 1 for each event with this name, whatever its time. Unlike the player's events,
            // these have no time window.
            int found = 0;
            for (const engine::AnimationEvent& event : clip->events())
                found += event.function == function;
            EXPECT_EQ(found, 1) << state << " " << function;
        }
        // Goes through all the clips, those of unlisted states included, so a broken frame name is
        // found wherever it stands.
        for (const engine::AnimationClip& clip : controller->clips()) {
            for (const engine::AnimationTrack& track : clip.tracks()) {
                if (track.property != "sprite") continue;
                for (const std::string& frame : track.texts)
                    EXPECT_TRUE(frame.empty() || engine::Sprite::Load(engine, frame)) << frame;
            }
        }
        // Covers the controller and all the frames loaded above, because the capture was opened
        // before either.
        EXPECT_EQ(log.WarningCount(), 0);
    }
}

// The enemies are bigger than the runner and stand on the bottom of their frames.
TEST_F(ShippedArtTest, EnemyFramesHaveTheirSizes) {
    struct Kind {
        const char* folder;
        // One number serves for both width and height, as the frames are square.
        int size;
    };
    for (const Kind k : {Kind{"Sprites/Enemies/Cyborg", 240}, Kind{"Sprites/Enemies/Minotaur", 300},
                         Kind{"Sprites/Enemies/MinotaurApocalypse", 300}}) {
        for (const std::string& path : ResourcesOf(k.folder, ".svg")) {
            // Files with Ledge in their path are not held to the square size or to the pivot at
            // the feet.
            if (path.find("Ledge") != std::string::npos) continue;
            SCOPED_TRACE(path);
            auto sprite = engine::Sprite::Load(engine, path);
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->image()->size().x, k.size);
            EXPECT_EQ(sprite->image()->size().y, k.size);
            // Leaves a little room above zero: 0.02 of a 300 px frame is 6 px, and of a 240 px
            // frame 4.8 px.
            EXPECT_LT(sprite->pivot().y, 0.02f) << "the feet stand at the bottom";
        }
    }
}

} // namespace
