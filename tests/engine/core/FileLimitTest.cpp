// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/FileLimit.h"

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Sprite.h"
#include "support/SparseFile.h"
#include "support/TempDir.h"
#include "ui/FontLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using engine::FileLimit;
using testing_support::BytesReadSoFar;
using testing_support::MakeSparseFile;
namespace fs = std::filesystem;

namespace {

// Reading any of these files whole used to take its whole size in memory, and several times
// that once parsed: a 1 GB animator file took 3 GB before it was refused.
struct Loader {
    const char* kind;
    // Under the asset root, the file made one byte longer than its limit.
    std::string file;
    // The same constant the loader is held to, so a changed limit moves the test file's size with
    // it.
    uint64_t limit;
    // Loads it as the game does; true when that gave something to use.
    std::function<bool(engine::Engine&, const std::string& file)> load;
};

// The loaders report failure in different ways, such as a null pointer, an empty optional or a
// non-empty result from the bank loader. Each row's function reduces its own to false, so that one
// test body can serve them all.
const Loader kLoaders[] = {
    {"a sprite's SVG", "Resources/Big.svg", FileLimit::kSvg,
     [](engine::Engine& e, const std::string&) { return engine::Sprite::Load(e, "Big") != nullptr; }},
    {"a sprite's PNG", "Resources/Big.png", FileLimit::kPng,
     [](engine::Engine& e, const std::string&) { return engine::Sprite::Load(e, "Big") != nullptr; }},
    {"an animator controller", "Resources/Animators/Big.json", FileLimit::kAnimator,
     [](engine::Engine& e, const std::string&) {
         return engine::AnimatorController::Load(e, "Animators/Big") != nullptr;
     }},
    {"a clip file a controller names", "Resources/Animators/Clips/Big.json", FileLimit::kAnimator,
     [](engine::Engine& e, const std::string& file) {
         // The controller written here is small and well formed, so only the clip file it names
         // can be refused. The big file is in Animators/Clips, and going up two levels puts
         // Named.json in Animators, where the load below looks for it.
         std::ofstream(fs::path(file).parent_path().parent_path() / "Named.json")
             << R"({ "states": [ { "name": "A", "clip": "Big" } ], "clips": [ "Animators/Clips/Big" ] })";
         return engine::AnimatorController::Load(e, "Animators/Named") != nullptr;
     }},
    {"a sound bank", "Sounds/Big.json", FileLimit::kSoundBank,
     [](engine::Engine&, const std::string& file) {
         engine::AudioSystemOptions options;
         options.rendering = engine::SampleRendering::Never;
         return engine::AudioSystem(options).LoadBankFile(file).empty();
     }},
    {"a font", "Fonts/Big.ttf", FileLimit::kFont,
     [](engine::Engine& e, const std::string&) {
         engine::ui::FontLibrary fonts(e.resources());
         engine::ui::UiBitmap drawn;
         return fonts.Render("Big", 20, "text", 0, engine::ui::TextAnchor::UpperLeft, drawn);
     }},
    {"an input script", "script.txt", FileLimit::kInputScript,
     [](engine::Engine&, const std::string& file) { return engine::InputScript::Load(file).has_value(); }},
    {"a preference file", "preferences.json", FileLimit::kPreferences,
     [](engine::Engine&, const std::string& file) { return engine::PreferenceStore(file).HasKey("format"); }},
};

// Every file in the folder that holds as many bytes as the one made: the file itself, or where
// the loader put it aside.
int KeptWhole(const fs::path& folder, uint64_t size) {
    // Only the folder itself is listed, not its subfolders. The regular-file test comes first
    // because asking for the size of a folder is an error.
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        kept += entry.is_regular_file() && entry.file_size() == size ? 1 : 0;
    return kept;
}

} // namespace

TEST(FileLimit, EveryLoaderRefusesAFileOverItsLimitWithoutReadingItAndSaysSoOnce) {
    for (const Loader& loader : kLoaders) {
        SCOPED_TRACE(loader.kind);
        // A new folder for each row keeps the rows apart: both sprite rows ask for "Big", and an
        // SVG left from the first could otherwise answer for the PNG.
        testing_support::TempDir root;
        const std::string file = root.File(loader.file);
        fs::create_directories(fs::path(file).parent_path());
        // A sparse file has its full length without the disk space being filled, so even large
        // limits are cheap to test. One byte over is the smallest size that must be refused.
        ASSERT_TRUE(MakeSparseFile(file, loader.limit + 1));
        engine::Engine engine;
        // Must come before the load, since the loaders that take a name such as "Big" look for it
        // under this root.
        engine.resources().SetAssetRoot(root.path().string());

        // Capturing starts after the set-up, so the single warning expected below has to come from
        // the load.
        engine::LogCapture log;
        // The counter is a running total, so only its growth across the load counts. The allowance
        // is not zero because a load may read small files too, such as Named.json.
        const uint64_t readBefore = BytesReadSoFar();
        EXPECT_FALSE(loader.load(engine, file));
        EXPECT_LT(BytesReadSoFar() - readBefore, 256 * FileLimit::kKiB);
        EXPECT_EQ(log.WarningCount(), 1) << (log.lines().empty() ? "" : log.lines().back().text);
        EXPECT_TRUE(log.Contains(file));
        EXPECT_TRUE(log.Contains("is " + std::to_string(loader.limit + 1) +
                                 " bytes, more than the limit of " + FileLimit::Amount(loader.limit)));
        // Refused is not lost: its bytes are all still there.
        EXPECT_EQ(KeptWhole(fs::path(file).parent_path(), loader.limit + 1), 1);
    }
}

// The limit is 4 KiB, so 4096 bytes are read and 4097 are refused. /dev/zero has no end and no
// useful size, so the limit has to hold while reading, and its message gives no byte count.
TEST(FileLimit, AFileIsReadUpToItsLimitAndNoFurther) {
    testing_support::TempDir root;
    const std::string folder = root.path().string();
    struct Case {
        const char* what;
        std::string path;
        // False for paths the test must not create: those the system already has, and the one that
        // has to stay missing.
        bool made;
        uint64_t size;
        FileLimit::Result result;
        std::string error;
    };
    const Case cases[] = {
        {"at its limit", root.File("at"), true, 4096, FileLimit::Result::Read, ""},
        {"empty", root.File("empty"), true, 0, FileLimit::Result::Read, ""},
        {"a byte over", root.File("over"), true, 4097, FileLimit::Result::TooLarge,
         "is 4097 bytes, more than the limit of 4 KiB"},
        {"never ending", "/dev/zero", false, 0, FileLimit::Result::TooLarge,
         "is more than the limit of 4 KiB"},
        {"a folder", folder, false, 0, FileLimit::Result::Unreadable, "is a folder"},
        {"missing", root.File("missing"), false, 0, FileLimit::Result::Unreadable, "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.made) {
            ASSERT_TRUE(MakeSparseFile(c.path, c.size));
        }
        // Starts with old text to show that a refused read empties it and a successful one
        // replaces it, rather than adding to it.
        std::string text = "left over", error;
        EXPECT_EQ(FileLimit::Read(c.path, 4 * FileLimit::kKiB, text, error), c.result);
        EXPECT_EQ(text.size(), c.result == FileLimit::Result::Read ? c.size : 0u);
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the message begins with the expected words.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    std::string start, error;
    // Relies on the files the loop above made. The whole file is within the limit, and just its
    // first 24 bytes are returned.
    ASSERT_EQ(FileLimit::ReadStart(root.File("at"), 4 * FileLimit::kKiB, 24, start, error),
              FileLimit::Result::Read);
    EXPECT_EQ(start.size(), 24u);
    // The limit applies to the size of the file, not to the 24 bytes asked for, so 4097 bytes are
    // still refused.
    EXPECT_EQ(FileLimit::ReadStart(root.File("over"), 4 * FileLimit::kKiB, 24, start, error),
              FileLimit::Result::TooLarge);
}
