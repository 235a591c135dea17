/*
 * Checks when a text component redraws its pixel image, how big that image gets and where it lands
 * on the canvas. Every test starts from a fresh label in a world of its own, changes it through
 * its setters, steps the world and then reads the pixels, the texture or the log. The step matters
 * because the results are compared frame by frame, not straight after a setter.
 */
#include "UiTestWorld.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace uitest;
using engine::ui::Text;
using engine::ui::TextAnchor;

namespace {

// The pointer stands before the world on purpose. Members are initialised in order, and building
// the world runs the lambda that fills the pointer; declared after it, the pointer would be reset
// to null.
struct Label {
    Text* text = nullptr;
    UiWorld world{[this](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        // The rectangle runs from x 100 to 500 and y 100 to 300, which the wrapping and alignment
        // test relies on.
        text = &MakeElement(s, canvas, "Label", {100, 100}, {400, 200}).AddComponent<Text>();
        text->SetText("Start");
        text->SetFontSize(40);
    }};
};

} // namespace

TEST(Text, IsRenderedAgainOnlyWhenWhatItShowsChanges) {
    Label l;
    // Three frames with one render show that unchanged text is not drawn again each frame.
    l.world.Step(3);
    EXPECT_EQ(l.text->renderCount(), 1);
    struct Change {
        const char* what;
        std::function<void(Text&)> apply;
        bool renders;
    };
    // The changes pile up on one label, so the order counts: "same text" must come while the label
    // still says "Start".
    const Change changes[] = {
        {"same text", [](Text& t) { t.SetText("Start"); }, false},
        {"colour", [](Text& t) { t.color = {1, 0, 0, 0.5f}; }, false},
        {"new text", [](Text& t) { t.SetText("Старт"); }, true},
        {"font size", [](Text& t) { t.SetFontSize(20); }, true},
        {"wrapping", [](Text& t) { t.SetWrap(true); }, true},
        {"alignment", [](Text& t) { t.SetAlignment(TextAnchor::MiddleCenter); }, true},
        {"moved", [](Text& t) { t.gameObject().SetLocalPosition({300, 300, 0}); }, false},
    };
    for (const Change& c : changes) {
        // Counting from here keeps the rows independent of earlier renders. Two frames follow each
        // change, so one that rendered on every frame would give 2 instead of 1.
        const int before = l.text->renderCount();
        c.apply(*l.text);
        l.world.Step(2);
        EXPECT_EQ(l.text->renderCount() - before, c.renders ? 1 : 0) << c.what;
    }
}

TEST(Text, ItsPixelsReachTheRendersTextureStore) {
    Label l;
    l.world.Step();
    ASSERT_NE(l.text->texture(), engine::kNoTexture);
    const glm::ivec2 first = l.world.render.textures().SizeOf(l.text->texture());
    EXPECT_EQ(first, glm::ivec2(l.text->pixels().width(), l.text->pixels().height()));
    l.text->SetText("Start, and much more besides");
    l.world.Step();
    // Wrapping is off here, so longer text widens the image instead of adding lines.
    EXPECT_GT(l.world.render.textures().SizeOf(l.text->texture()).x, first.x);
    // Freed with the label.
    const size_t textures = l.world.render.textures().size();
    // The label's pointer must not be used after this; the texture count is read once a frame has
    // passed.
    l.world.engine.scene().Destroy(l.text->gameObject());
    l.world.Step();
    EXPECT_EQ(l.world.render.textures().size(), textures - 1);
}

TEST(Text, DrawsLatinAndCyrillicLettersWithTheShippedFont) {
    Label l;
    engine::LogCapture log;
    for (const char* s : {"Laserline", "Лазерная линия"}) {
        l.text->SetText(s);
        l.world.Step();
        const auto& px = l.text->pixels();
        ASSERT_FALSE(px.empty()) << s;
        // Glyphs, not boxes: many fully covered pixels and many empty ones.
        int solid = 0, clear = 0;
        for (int i = 0; i < px.width() * px.height(); ++i) {
            // Four bytes make a pixel and alpha is the last, so pixel 10 has its alpha at byte 43.
            // Values from 30 to 200 are soft edges and count as neither solid nor clear.
            const uint8_t a = px.pixels()[i * 4 + 3];
            solid += a > 200;
            clear += a < 30;
        }
        EXPECT_GT(solid, 200) << s;
        EXPECT_GT(clear, solid) << s;
        EXPECT_NEAR(px.height(), 47, 6) << s;  // one line at 40 pixels
    }
    EXPECT_EQ(log.WarningCount(), 0);
}

TEST(Text, WrapsAtTheRectanglesWidthAndAlignsInIt) {
    Label l;
    l.text->SetText("A line that is much too long for a box four hundred wide");
    l.world.Step();
    const int oneLine = l.text->pixels().height();
    // Proves the line really is too wide; otherwise the wrapped width below would show nothing.
    EXPECT_GT(l.text->pixels().width(), 400);
    l.text->SetWrap(true);
    l.world.Step();
    EXPECT_LE(l.text->pixels().width(), 400);
    EXPECT_GE(l.text->pixels().height(), 2 * oneLine);
    l.text->SetText("Ok");
    l.text->SetWrap(false);
    l.text->SetAlignment(TextAnchor::LowerRight);
    l.world.Step();
    // The lower right corner is the element's corner plus its size: 100 + 400 = 500 across and 100
    // + 200 = 300 down.
    const auto& r = l.text->drawnRect();
    EXPECT_FLOAT_EQ(r.max().x, 500);
    EXPECT_FLOAT_EQ(r.max().y, 300);
}

TEST(Text, AnUnknownFontFallsBackToTheDefaultWithOneWarning) {
    Label l;
    engine::LogCapture log;
    l.text->SetFont("NoSuchFont");
    l.world.Step(3);
    // New text forces another render with the same unknown font, and the total must still be one
    // warning.
    l.text->SetText("Again");
    l.world.Step();
    EXPECT_FALSE(l.text->pixels().empty());
    EXPECT_EQ(log.WarningCount(), 1);
}
