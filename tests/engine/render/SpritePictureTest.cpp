// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempResources.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Feeds the sprite loader SVG text at the edges of what it takes: documents that are cut short or
// badly nested, valid ones with misleading markup, and ones declaring enormous sizes. Most tests
// run a table of cases, writing each text to its own path, loading it and counting the warnings
// captured meanwhile. The last test goes further and draws a huge picture through a scene with the
// software backend.
class SpritePictureTest : public ::testing::Test {
protected:
    SpritePictureTest() { engine.resources().SetAssetRoot(files.root()); }
    TempResources files;
    Engine engine;
};

// The cut cases take their lengths from this text's end, and the test of whole documents loads it
// uncut.
const std::string kWhole = TempResources::Svg(40, 20, "#ff0000", "#00ff00");

} // namespace

TEST_F(SpritePictureTest, AnSvgCutShortOrWithUnbalancedTagsIsRefusedWithOneWarningNamingIt) {
    // The header was read from the first 64 KiB only and never checked for an end,
    // so a file cut off mid-way loaded and the rasteriser drew the part before the cut.
    struct Case {
        const char* path;
        std::string text;
    };
    // The closing tag </svg> is six characters long, so dropping six or three aims at losing all
    // of it or ending inside it. In the comment case no --> follows, so the rest of the text,
    // </svg> included, belongs to the comment.
    const Case cases[] = {
        {"Cut/Middle", kWhole.substr(0, kWhole.size() / 2 + 20)},
        {"Cut/BeforeRootEnd", kWhole.substr(0, kWhole.size() - 6)},
        {"Cut/InsideATag", kWhole.substr(0, kWhole.size() - 3)},
        {"Cut/Comment", "<svg width=\"10\" height=\"10\"><!-- never ends <rect/></svg>"},
        {"Unbalanced/Crossed", "<svg width=\"10\" height=\"10\"><g><rect></g></rect></svg>"},
        {"Unbalanced/Unclosed", "<svg width=\"10\" height=\"10\"><g><rect/></svg>"},
        {"Unbalanced/AfterRoot", "<svg width=\"10\" height=\"10\"></svg><rect/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        files.Write(c.path, ".svg", c.text);
        // A new capture for each case, so the count below covers this path's two loads only.
        LogCapture log;
        EXPECT_FALSE(Sprite::Load(engine, c.path));
        EXPECT_FALSE(Sprite::Load(engine, c.path));
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains(std::string(c.path) + ".svg"));
    }
}

TEST_F(SpritePictureTest, WholeDocumentsLoadWithoutAWord) {
    // The second text has tag-like characters in a comment, a quoted attribute and a CDATA
    // section; counting those as tags would unbalance it. The third closes its root in the same
    // tag and uses single quotes.
    const std::string cases[] = {
        kWhole,
        "<?xml version=\"1.0\"?>\n<!-- a <note> -->\n<svg width=\"10\" height=\"10\">"
        "<text font-family=\"a>b\">x &lt; y</text><![CDATA[ <not a tag> ]]></svg>\n",
        "<svg width='10' height='10'/>",
    };
    int i = 0;
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // A path of its own for each text, since loading the same path again shares the earlier
        // sprite.
        const std::string path = "Whole/" + std::to_string(i++);
        files.Write(path, ".svg", text);
        LogCapture log;
        EXPECT_TRUE(Sprite::Load(engine, path));
        EXPECT_EQ(log.WarningCount(), 0);
    }
}

TEST_F(SpritePictureTest, AHugeSvgIsBoundedWithOneWarningAndKeepsItsWorldSize) {
    // The size as written went straight to the rasteriser, which asked SDL for a
    // surface of that many pixels.
    struct Case {
        const char* path;
        const char* size;
        glm::ivec2 bounded;
        glm::vec2 world;
    };
    // The longer side comes down to 8192 and the other keeps the ratio: 16384 x 100 is halved to
    // 8192 x 50. World size still follows the written size at 100 pixels per unit, so 16384 gives
    // 163.84.
    const Case cases[] = {
        {"Huge/Square", "width=\"1e8\" height=\"1e8\"", {8192, 8192}, {1e6f, 1e6f}},
        {"Huge/Wide", "width=\"100000000\" height=\"50000000\"", {8192, 4096}, {1e6f, 5e5f}},
        {"Huge/ViewBox", "viewBox=\"0 0 16384 100\"", {8192, 50}, {163.84f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        files.Write(c.path, ".svg",
                    std::string("<svg ") + c.size + "><rect width=\"5\" height=\"5\"/></svg>");
        LogCapture log;
        auto sprite = Sprite::Load(engine, c.path);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->image()->size(), c.bounded);
        EXPECT_NEAR(sprite->worldSize().x, c.world.x, c.world.x * 1e-3f);
        // Looser than the width's tolerance because rounding to whole pixels weighs more on a
        // short side: half a pixel in 50 is already 1%.
        EXPECT_NEAR(sprite->worldSize().y, c.world.y, c.world.y * 1e-2f);
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains(std::string(c.path) + ".svg"));
    }
}

TEST_F(SpritePictureTest, AHugeSvgFillingTheViewIsDrawn) {
    // At 1e7 pixels per unit the picture is 1e8 / 1e7 = 10 units a side.
    files.Write("Huge/Backdrop", ".svg",
                "<svg width=\"1e8\" height=\"1e8\" data-ppu=\"1e7\"><rect width=\"5\" height=\"5\"/></svg>");
    RenderSystem& render = engine.AddSystem<RenderSystem>(RenderSystem::SoftwareBackend(320, 180));
    int index = engine.AddScene([](Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>();
        scene.CreateObject("Backdrop").AddComponent<SpriteRenderer>().LoadSprite("Huge/Backdrop");
    });
    engine.LoadSceneNow(index);
    engine.StepFrames(2, 1.0 / 60);
    // Only the backdrop has a renderer, so one entry means it was drawn.
    EXPECT_EQ(render.lastDrawOrder().size(), 1u);
}
