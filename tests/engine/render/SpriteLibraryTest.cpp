// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/SpriteLibrary.h"
#include "TempResources.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

using namespace engine;

// Writes small pictures into a temporary resource folder, loads them by extensionless path through
// Sprite::Load, and checks what comes back. Successful loads are judged by their size, pivot,
// scale and identity. Refused ones must come back empty, and the captured log shows how often that
// was reported. GoogleTest builds a new fixture for each test, so every test starts with its own
// folder and its own engine.
class SpriteLibraryTest : public ::testing::Test {
protected:
    SpriteLibraryTest() { engine.resources().SetAssetRoot(files.root()); }
    // Declared before the engine, so it is destroyed after it and outlives whatever the engine
    // still holds.
    TempResources files;
    Engine engine;
};

TEST_F(SpriteLibraryTest, SvgCarriesItsSizePivotAndScale) {
    files.Write("Images/Crate", ".svg",
                TempResources::Svg(150, 80, "#ff0000", "#00ff00", "data-pivot=\"0.25 0.5\" data-ppu=\"50\""));
    files.Write("Images/Plain", ".svg", TempResources::Svg(40, 20, "#ff0000", "#00ff00"));
    auto crate = Sprite::Load(engine, "Images/Crate");
    // ASSERT rather than EXPECT, because the lines below dereference the sprite.
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->name(), "Images/Crate");
    EXPECT_TRUE(crate->image()->isVector());
    EXPECT_EQ(crate->image()->size(), glm::ivec2(150, 80));
    EXPECT_EQ(crate->pivot(), glm::vec2(0.25f, 0.5f));
    EXPECT_FLOAT_EQ(crate->pixelsPerUnit(), 50.0f);
    // World size is pixels over pixels per unit: 150 / 50 = 3 and 80 / 50 = 1.6.
    EXPECT_EQ(crate->worldSize(), glm::vec2(3.0f, 1.6f));
    // Without settings: the feet (bottom middle) and 100 pixels per unit.
    auto plain = Sprite::Load(engine, "Images/Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->pivot(), SpriteLibrary::kDefaultPivot);
    EXPECT_FLOAT_EQ(plain->pixelsPerUnit(), SpriteLibrary::kDefaultPixelsPerUnit);
}

TEST_F(SpriteLibraryTest, PngIsAcceptedWhenNoSvgIsThere) {
    std::string file = files.PathOf("Resources/Images/Stamp.png");
    // IMG_SavePNG creates no folders, so this empty file puts the path in place before the real
    // PNG overwrites it.
    files.Write("Images/Stamp", ".png", "");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    auto stamp = Sprite::Load(engine, "Images/Stamp");
    ASSERT_TRUE(stamp);
    EXPECT_FALSE(stamp->image()->isVector());
    EXPECT_EQ(stamp->image()->size(), glm::ivec2(64, 32));
}

TEST_F(SpriteLibraryTest, SamePathSharesOneSprite) {
    files.Write("Images/Crate", ".svg", TempResources::Svg(10, 10, "#ff0000", "#ff0000"));
    // Compares the pointers, not the contents. Both results live until the comparison is done, so
    // this does not require the library to keep a sprite nobody holds.
    EXPECT_EQ(Sprite::Load(engine, "Images/Crate"), Sprite::Load(engine, "Images/Crate"));
}

TEST_F(SpriteLibraryTest, MissingPathGivesAnEmptySpriteAndOneWarningNamingIt) {
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Sprite::Load(engine, "Images/Nowhere/Ghost"));
    EXPECT_EQ(log.WarningCount(), 1);
    EXPECT_TRUE(log.Contains("Images/Nowhere/Ghost"));
}

TEST_F(SpriteLibraryTest, UnreadablePicturesAreEmptyWithOneWarning) {
    struct Case {
        const char* path;
        const char* text;
    };
    // In order: no svg root, a root with neither width and height nor a viewBox, and a pivot that
    // is not two numbers.
    const Case cases[] = {
        {"Bad/NoSvg", "<html>not a picture</html>"},
        {"Bad/NoSize", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"},
        {"Bad/Pivot", "<svg width=\"10\" height=\"10\" data-pivot=\"half\"></svg>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        files.Write(c.path, ".svg", c.text);
        LogCapture log;
        EXPECT_FALSE(Sprite::Load(engine, c.path));
        // The repeated load must fail again without adding a second warning.
        EXPECT_FALSE(Sprite::Load(engine, c.path));
        EXPECT_EQ(log.WarningCount(), 1);
    }
}

TEST_F(SpriteLibraryTest, PathsOutsideTheResourcesAreRefused) {
    LogCapture log;
    EXPECT_FALSE(Sprite::Load(engine, "../secret"));
    EXPECT_FALSE(Sprite::Load(engine, "/etc/passwd"));
    // The two paths differ, one climbing out and one absolute, so reporting once per path still
    // gives two.
    EXPECT_EQ(log.WarningCount(), 2);
}
