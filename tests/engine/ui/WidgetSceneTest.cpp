// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a small interface showing every widget, renders it offscreen at the
// design resolution and looks at the picture. The picture is kept as
// ui-widgets.png next to the test program, for a person to look at too.
#include "UiTestWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

using namespace uitest;
using namespace engine::ui;

namespace {

const glm::vec4 kBackdrop{0.16f, 0.30f, 0.45f, 1};
// Slightly see-through, so its colour in the picture is mixed with the backdrop; the test compares
// no pixel with it exactly.
const glm::vec4 kPanel{0.10f, 0.10f, 0.14f, 0.92f};
const glm::vec4 kTrack{0.30f, 0.30f, 0.36f, 1};
const glm::vec4 kFill{0.95f, 0.55f, 0.10f, 1};
const glm::vec4 kBox{0.85f, 0.85f, 0.90f, 1};
const glm::vec4 kMark{0.10f, 0.70f, 0.30f, 1};

Text& Label(engine::Scene& s, engine::GameObject& parent, const char* text, glm::vec2 at, glm::vec2 size,
            int fontSize, TextAnchor align = TextAnchor::MiddleLeft) {
    auto& t = MakeElement(s, parent, "Label", at, size).AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(fontSize);
    t.SetAlignment(align);
    // The text lies over the widget it names, so it must not take the pointer: a press on it has
    // to reach the button or field behind.
    t.raycastTarget = false;
    return t;
}

struct WidgetScene {
    Text* title = nullptr;
    Slider* slider = nullptr;
    Toggle* on = nullptr;
    Toggle* off = nullptr;
    InputField* field = nullptr;
    // Declared after the pointers because its initialiser builds the scene, which fills them in.
    // Were it declared first, their nullptr initialisers would run afterwards and wipe them.
    UiWorld world{[this](engine::Scene& s) {
        s.CreateObject("Camera").AddComponent<engine::Camera>();
        // Behind the world: the backdrop.
        auto& back = MakeCanvas(s, "Background", -1);
        MakeImage(s, back, "Backdrop", {0, 0}, {1920, 1080}, kBackdrop).raycastTarget = false;

        auto& canvas = MakeCanvas(s, "Interface", 0);
        // Centred in 1920 by 1080, which leaves 360 at each side and 90 above and below. Children
        // count from its corner, so add (360, 90) to their positions to get picture pixels.
        auto& panel = MakeImage(s, canvas, "Panel", {360, 90}, {1200, 900}, kPanel).gameObject();
        title = &Label(s, panel, "Настройки · Settings", {60, 40}, {1080, 90}, 64, TextAnchor::MiddleCenter);

        auto& button = MakeImage(s, panel, "Start", {60, 170}, {500, 110}, {0.20f, 0.55f, 0.85f, 1});
        button.gameObject().AddComponent<Button>();
        Label(s, button.gameObject(), "Начать игру", {0, 0}, {500, 110}, 44, TextAnchor::MiddleCenter);
        auto& greyed = MakeImage(s, panel, "Shop", {640, 170}, {500, 110}, {0.20f, 0.55f, 0.85f, 1});
        greyed.gameObject().AddComponent<Button>().SetInteractable(false);
        Label(s, greyed.gameObject(), "Shop (locked)", {0, 0}, {500, 110}, 44, TextAnchor::MiddleCenter);

        Label(s, panel, "Music", {60, 330}, {300, 60}, 40);
        auto& track = MakeImage(s, panel, "Slider", {360, 340}, {780, 40}, kTrack);
        auto& fillObject = MakeImage(s, track.gameObject(), "Fill", {0, 0}, {0, 0}, kFill).gameObject();
        fillObject.GetComponent<RectTransform>()->Stretch();
        auto& handle = MakeImage(s, track.gameObject(), "Handle", {0, 0}, {30, 70}, {1, 1, 1, 1});
        // Placed again, now by its centre on the middle of the track's left edge: 70 high on a
        // track of 40, it stands out by 15 above and below.
        handle.GetComponent<RectTransform>()->Place({0, 0.5f}, {0, 0}, {30, 70}, {0.5f, 0.5f});
        slider = &track.gameObject().AddComponent<Slider>();
        slider->fillRect = fillObject.GetComponent<RectTransform>();
        slider->handleRect = handle.GetComponent<RectTransform>();
        // The range comes before the value, since a slider keeps its value inside the range it
        // has.
        slider->SetRange(0, 100);
        slider->SetValue(65);

        const auto box = [&](const char* name, const char* text, float y, bool state) {
            auto& b = MakeImage(s, panel, name, {60, y}, {70, 70}, kBox);
            // Inset by 12 on every side: 12 + 46 + 12 makes the box's 70.
            auto& mark = MakeImage(s, b.gameObject(), "Mark", {12, 12}, {46, 46}, kMark);
            auto& t = b.gameObject().AddComponent<Toggle>();
            t.graphic = &mark;
            t.SetIsOn(state);
            Label(s, panel, text, {160, y}, {900, 70}, 40);
            return &t;
        };
        on = box("Sound", "Звук включён · sound on", 440, true);
        off = box("Girl", "Second skin (not bought)", 540, false);
        off->SetInteractable(false);

        Label(s, panel, "Имя / name:", {60, 660}, {300, 80}, 40);
        auto& fieldImage = MakeImage(s, panel, "NameField", {360, 660}, {780, 80}, {0.95f, 0.95f, 0.95f, 1});
        // Starts empty and shows what the field holds; 16 units stay free on each side, as 16 +
        // 748 + 16 is the field's 780.
        auto& fieldText = Label(s, fieldImage.gameObject(), "", {16, 0}, {748, 80}, 40);
        fieldText.color = {0.05f, 0.05f, 0.08f, 1};
        field = &fieldImage.gameObject().AddComponent<InputField>();
        field->textComponent = &fieldText;
        // Counted in characters, not bytes: the five Cyrillic letters the test types take ten
        // bytes in UTF-8.
        field->characterLimit = 16;
        field->caretColor = {0.05f, 0.05f, 0.08f, 1};

        Label(s, panel, "Щупальца ждут в конце улицы. The Necromant waits at the end of the street.",
              {60, 770}, {1080, 110}, 32, TextAnchor::UpperLeft)
            .SetWrap(true);

        // A speech cloud in the world, over a unit standing at (-7.2, -2).
        auto& unit = s.CreateObject("Unit");
        unit.SetPosition({-7.2f, -2, 0});
        auto& cloud = s.CreateObject("Cloud", &unit);
        // Relative to the unit, so the cloud's origin is at (-7.2, -0.5) in the world and follows
        // the unit if it moves.
        cloud.SetLocalPosition({0, 1.5f, 0});
        auto& cc = cloud.AddComponent<Canvas>();
        cc.renderMode = CanvasRenderMode::WorldSpace;
        cc.worldSize = {300, 100};
        cc.sortOrder = 1;
        auto& bubble = s.CreateObject("Bubble", &cloud);
        bubble.AddComponent<RectTransform>().Stretch();
        bubble.AddComponent<Image>().color = {1, 1, 1, 0.9f};
        Label(s, bubble, "Стой!", {0, 0}, {300, 100}, 48, TextAnchor::MiddleCenter).color = {0, 0, 0, 1};
    }};
};

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const char* path) {
        if (SDL_Surface* loaded = IMG_Load(path)) {
            // One fixed layout whatever the file holds: four bytes a pixel, in the order red,
            // green, blue, alpha, which At relies on. If loading or converting fails, the surface
            // stays null and the test has to check for that before calling At.
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    glm::vec4 At(int x, int y) const {
        // Rows are `pitch` bytes apart, which may be more than four times the width. Nothing
        // checks x and y, so callers keep them inside the picture.
        const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
};

// Compares red, green and blue each on its own and ignores alpha. The default tolerance is between
// 7 and 8 steps of 255.
bool Near(glm::vec4 a, glm::vec4 b, float tolerance = 0.03f) {
    return glm::all(glm::lessThanEqual(glm::abs(glm::vec3(a) - glm::vec3(b)), glm::vec3(tolerance)));
}

} // namespace

TEST(WidgetScene, RendersEveryWidgetReadablyAtTheDesignResolution) {
    WidgetScene scene;
    // The field covers x 720 to 1500 and y 750 to 830 in the picture. Tap steps a frame, so the
    // field has the focus before the text arrives; typed text goes only to a focused field.
    scene.world.Tap(0, {1000, 790}); // focus the name field
    scene.world.input.Push(engine::InputEvent::TextTyped("Алёна"));
    scene.world.Step();
    ASSERT_TRUE(scene.world.render.SaveScreenshot("ui-widgets.png", 1920, 1080));
    Picture shot("ui-widgets.png");
    ASSERT_NE(shot.surface, nullptr);
    ASSERT_EQ(shot.surface->w, 1920);

    // The backdrop canvas shows around the panel.
    EXPECT_TRUE(Near(shot.At(100, 100), kBackdrop));
    // The slider is filled to 65 %: track from x 720 to 1500.
    EXPECT_TRUE(Near(shot.At(720 + 780 * 60 / 100, 450), kFill));
    // The fill ends at 720 + 507 = 1227 and the handle covers 1212 to 1242. The samples at x 1188
    // and 1281 fall on either side, clear of the handle.
    EXPECT_TRUE(Near(shot.At(720 + 780 * 72 / 100, 450), kTrack));
    // One box checked, one not.
    EXPECT_TRUE(Near(shot.At(455, 565), kMark));
    // The centre of the second mark, 100 below the first: 360 + 60 + 12 + 23 = 455 across and 90 +
    // 540 + 35 = 665 down. The wider tolerance makes this check stricter, as even a somewhat
    // tinted mark would fail it.
    EXPECT_FALSE(Near(shot.At(455, 665), kMark, 0.2f));

    // The title's letters: crisp, with fully lit pixels and clear gaps, at one pixel per design pixel.
    const Rect r = scene.title->drawnRect();
    int lit = 0, dark = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max().y); ++y) {
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max().x); ++x) {
            // Red alone tells letters from panel, whose red is about 0.1. Values from 0.2 to 0.9,
            // such as the soft edges of letters, count as neither, so a blurred title would lose
            // lit pixels.
            const float l = shot.At(x, y).x;
            lit += l > 0.9f;
            dark += l < 0.2f;
        }
    }
    EXPECT_GT(lit, 3000);
    // Strokes fill less of the title's rectangle than the gaps do; a solid block would fail here.
    EXPECT_GT(dark, lit);
    EXPECT_EQ(scene.field->text(), "Алёна");
}
