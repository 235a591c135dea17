// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Text.h"
#include "UiTestWorld.h"
#include "engine/ui/Catalogue.h"
#include "support/MoFile.h"
#include "ui/FontLibrary.h"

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
    l.world.Step(3);
    EXPECT_EQ(l.text->renderCount(), 1);
    struct Change {
        const char* what;
        std::function<void(Text&)> apply;
        bool renders;
    };
    const Change changes[] = {
        {"same text", [](Text& t) { t.SetText("Start"); }, false},
        {"colour",
         [](Text& t) {
             t.color = {1, 0, 0, 0.5f};
         },
         false},
        {"new text", [](Text& t) { t.SetText("Старт"); }, true},
        {"font size", [](Text& t) { t.SetFontSize(20); }, true},
        {"wrapping", [](Text& t) { t.SetWrap(true); }, true},
        {"alignment", [](Text& t) { t.SetAlignment(TextAnchor::MiddleCenter); }, true},
        {"moved",
         [](Text& t) {
             t.gameObject().SetLocalPosition({300, 300, 0});
         },
         false},
    };
    for (const Change& c : changes) {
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
            const uint8_t a = px.pixels()[i * 4 + 3];
            solid += a > 200;
            clear += a < 30;
        }
        EXPECT_GT(solid, 200) << s;
        EXPECT_GT(clear, solid) << s;
        EXPECT_NEAR(px.height(), 47, 6) << s; // one line at 40 pixels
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

namespace {

// The columns of a rendered label that hold ink, left to right: where its words stand.
std::vector<int> InkColumns(const engine::ui::UiBitmap& px) {
    std::vector<int> columns;
    for (int x = 0; x < px.width(); ++x) {
        for (int y = 0; y < px.height(); ++y) {
            if (px.pixels()
                    [(static_cast<size_t>(y) * static_cast<size_t>(px.width()) + static_cast<size_t>(x)) * 4 +
                     3] > 128) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

engine::ui::Catalogue German() {
    engine::ui::Catalogue c;
    std::string error;
    EXPECT_TRUE(c.Read(
        testsupport::MoFile({{"Start", "Los geht's"}, {"Cost: %s", "Preis: %s"}, {"100%% off", "100%% weg"}}),
        error))
        << error;
    return c;
}

} // namespace

TEST(Text, TranslatedWordsFollowTheLanguageAndAreRenderedAgainOnlyWhenItChanges) {
    Label l;
    l.text->SetTranslated("Start");
    l.world.Step(2);
    EXPECT_EQ(l.text->text(), "Start");
    const int english = l.text->renderCount();
    l.world.ui.SetLanguage("de", German());
    l.world.Step(3);
    EXPECT_EQ(l.text->text(), "Los geht's");
    EXPECT_EQ(l.text->source(), "Start");
    EXPECT_EQ(l.text->renderCount(), english + 1);
    // Set again, the same words cost nothing; an argument goes into the translation.
    l.text->SetTranslated("Start");
    l.world.Step();
    EXPECT_EQ(l.text->renderCount(), english + 1);
    struct Case {
        const char* english;
        const char* argument;
        const char* shown;
    };
    const Case cases[] = {
        {"Cost: %s", "30", "Preis: 30"},
        {"100%% off", "", "100% weg"},
        // Words the catalogue does not have are shown in English, argument and all.
        {"Score %s: not on the leaderboard", "120", "Score 120: not on the leaderboard"},
        {"Exit", "", "Exit"},
    };
    for (const Case& c : cases) {
        l.text->SetTranslated(c.english, c.argument);
        EXPECT_EQ(l.text->text(), c.shown) << c.english;
    }
    // A name is shown as it is, whatever the catalogue says of it.
    l.text->SetText("Start");
    l.world.Step();
    EXPECT_EQ(l.text->text(), "Start");
    EXPECT_FALSE(l.text->translated());
    l.world.ui.SetLanguage("", {});
    l.world.Step();
    EXPECT_EQ(l.text->text(), "Start");
}

TEST(Text, RightToLeftWordsAreShapedAndDrawnFromTheRight) {
    Label l;
    engine::LogCapture log;
    l.world.Step();
    ASSERT_TRUE(l.world.ui.fonts().shaping()) << "SDL_ttf was built without HarfBuzz";
    // Arabic letters join: the word drawn shaped is narrower than its letters drawn one by one,
    // each in the form it takes alone.
    l.text->SetText("سسس");
    l.world.Step();
    const int joined = l.text->pixels().width();
    l.text->SetText("س");
    l.world.Step();
    EXPECT_LT(joined, 3 * l.text->pixels().width() - 10);
    // "Tal" then a Hebrew word and a number: the number stands left of the Hebrew word, which
    // reads from its right end. Drawn in runs, each word's ink is where the layout puts it.
    l.text->SetText("דני");
    l.world.Step();
    const std::vector<int> hebrew = InkColumns(l.text->pixels());
    ASSERT_FALSE(hebrew.empty());
    l.text->SetText("42");
    l.world.Step();
    const int number = l.text->pixels().width();
    l.text->SetText("דני 42");
    l.world.Step();
    const std::vector<int> both = InkColumns(l.text->pixels());
    ASSERT_FALSE(both.empty());
    // The number's ink lies in the left part, the word's at the right end.
    EXPECT_LT(both.front(), number);
    EXPECT_GT(both.back(), l.text->pixels().width() - 5);
    EXPECT_EQ(log.WarningCount(), 0);
}

TEST(Text, ASymbolTheFontLacksIsDrawnFromTheFallback) {
    Label l;
    engine::LogCapture log;
    const auto ink = [](const engine::ui::UiBitmap& px) {
        int solid = 0;
        for (int i = 0; i < px.width() * px.height(); ++i)
            solid += px.pixels()[i * 4 + 3] > 200;
        return solid;
    };
    // A character no font has is drawn as the main font's box: the frame of a narrow rectangle.
    l.text->SetText("\U0010FFFD");
    l.world.Step();
    ASSERT_GT(ink(l.text->pixels()), 0);
    const int boxWidth = l.text->pixels().width();
    // DejaVu Sans has no rocket, and would draw the same box; Symbola draws a rocket, about as
    // wide as the letters are tall.
    l.text->SetText("🚀");
    l.world.Step();
    EXPECT_GT(ink(l.text->pixels()), 50);
    EXPECT_GT(l.text->pixels().width(), boxWidth + 8);
    EXPECT_EQ(l.world.ui.MeasureText(Text::kDefaultFont, 40, "🚀").y, l.text->pixels().height());
    EXPECT_EQ(log.WarningCount(), 0);
}
