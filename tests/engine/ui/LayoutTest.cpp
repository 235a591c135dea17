// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestWorld.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace uitest;
using engine::ui::Canvas;
using engine::ui::Rect;
using engine::ui::RectTransform;

namespace {

// min is the top-left corner, as y points down. Each number may be off by a thousandth of a design
// unit, and what names the element in a failure.
void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 size, const char* what) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(r.size.x, size.x, 1e-3f) << what;
    EXPECT_NEAR(r.size.y, size.y, 1e-3f) << what;
}

} // namespace

TEST(Canvas, ScaleFactorFollowsTheDesignAreaAgainstTheReference) {
    struct Case {
        glm::vec2 area;
        float match;
        float expect;
    };
    // The first three rows fit a 1920 x 1080 reference. For 2400 x 1080 the ratios are 2400 / 1920
    // = 1.25 across and 1 down; a match of 0.5 expects their geometric mean, sqrt(1.25) = 1.118,
    // and not the average, 1.125.
    const Case cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},
        {{960, 540}, 0.0f, 0.5f},
        {{960, 540}, 1.0f, 0.5f},
        {{2400, 1080}, 0.0f, 1.25f}, // matching the width
        {{2400, 1080}, 1.0f, 1.0f},  // matching the height
        {{2400, 1080}, 0.5f, std::sqrt(1.25f)},
    };
    for (const Case& c : cases) {
        Canvas* canvas = nullptr;
        // UiWorld runs the lambda while it is constructed, so canvas is set before the lines below
        // use it.
        UiWorld world([&](engine::Scene& s) { canvas = &MakeCanvas(s).GetComponent<Canvas>()[0]; });
        world.ui.SetDesignSize(c.area);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.expect, 1e-4f)
            << c.area.x << "x" << c.area.y << " match " << c.match;
        // size() is in canvas units, so a width of 2400 at a factor of 1.25 must come to 1920
        // units.
        EXPECT_NEAR(canvas->size().x * canvas->scaleFactor(), c.area.x, 1e-2f);
    }
}

TEST(RectTransform, AnchorsKeepElementsInTheirPlaceOnAnyShape) {
    RectTransform* corner = nullptr;
    RectTransform* centre = nullptr;
    RectTransform* band = nullptr;
    RectTransform* inner = nullptr;
    UiWorld world([&](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        // All three areas below are 1080 high, so matching the height keeps the factor at 1 and
        // the expected numbers can be plain offsets.
        canvas.GetComponent<Canvas>()->matchWidthOrHeight = 1;
        // A pause button 10 units in from the bottom-right corner.
        corner = &s.CreateObject("Corner", &canvas).AddComponent<RectTransform>();
        // The pivot is the element's own bottom-right corner: its left edge lies at the area's
        // width - 10 - 100, its top at 1080 - 10 - 50 = 1020.
        corner->Place({1, 1}, {-10, -10}, {100, 50}, {1, 1});
        centre = &s.CreateObject("Centre", &canvas).AddComponent<RectTransform>();
        centre->Place({0.5f, 0.5f}, {0, 0}, {200, 100}, {0.5f, 0.5f});
        // A bar along the top, 20 units from the sides and the top, 80 high.
        band = &s.CreateObject("Band", &canvas).AddComponent<RectTransform>();
        // Both anchors lie on the top edge. The last pair is measured inwards from the far anchor,
        // so -100 puts the bottom edge 100 below the top, and 100 - 20 leaves 80.
        band->Stretch({0, 0}, {1, 0}, {20, 20}, {20, -100});
        inner = &s.CreateObject("Inner", &band->gameObject()).AddComponent<RectTransform>();
        inner->Stretch({0, 0}, {1, 1}, {5, 5}, {5, 5});
    });
    for (glm::vec2 area : {glm::vec2(1920, 1080), glm::vec2(2400, 1080), glm::vec2(1440, 1080)}) {
        world.ui.SetDesignSize(area);
        const std::string what = std::to_string(static_cast<int>(area.x));
        ExpectRect(corner->designRect(), {area.x - 110, 1080 - 60}, {100, 50}, what.c_str());
        ExpectRect(centre->designRect(), {area.x / 2 - 100, 490}, {200, 100}, what.c_str());
        ExpectRect(band->designRect(), {20, 20}, {area.x - 40, 80}, what.c_str());
        ExpectRect(inner->designRect(), {25, 25}, {area.x - 50, 70}, what.c_str());
    }
}

TEST(RectTransform, ScaleShrinksAboutThePivotAndCarriesChildren) {
    RectTransform* panel = nullptr;
    RectTransform* child = nullptr;
    UiWorld world([&](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        panel = &s.CreateObject("Panel", &canvas).AddComponent<RectTransform>();
        panel->Place({0, 0}, {100, 100}, {400, 200}, {0.5f, 0.5f});
        // Unscaled, the panel would span from (-100, 0) to (300, 200). Halved about (100, 100) it
        // starts at (0, 50), and the child at 0 + 40 / 2 = 20 and 50 + 20 / 2 = 60.
        panel->gameObject().SetLocalScale({0.5f, 0.5f, 1});
        child = &s.CreateObject("Child", &panel->gameObject()).AddComponent<RectTransform>();
        child->Place({0, 0}, {40, 20}, {100, 100}, {0, 0});
    });
    // The panel's pivot stays at (100, 100); it is half its size around it.
    ExpectRect(panel->designRect(), {0, 50}, {200, 100}, "panel");
    // The child's offset and size are halved with it.
    ExpectRect(child->designRect(), {20, 60}, {50, 50}, "child");
}

TEST(RectTransform, AnimatingTheObjectsPositionMovesTheElement) {
    RectTransform* e = nullptr;
    UiWorld world([&](engine::Scene& s) {
        auto& canvas = MakeCanvas(s);
        e = &s.CreateObject("E", &canvas).AddComponent<RectTransform>();
        e->Place({0, 0}, {0, 0}, {10, 10}, {0, 0});
    });
    // Written on the object itself and with no frame stepped after it, so both reads below have to
    // reflect the object's present position.
    e->gameObject().SetLocalPosition({30, 40, 0});
    ExpectRect(e->designRect(), {30, 40}, {10, 10}, "moved");
    EXPECT_EQ(e->anchoredPosition(), glm::vec2(30, 40));
}

TEST(RectTransform, WorldPositionLiesOnTheCamerasPlaneAsTheCameraShowsIt) {
    RectTransform* e = nullptr;
    engine::Camera* camera = nullptr;
    UiWorld world([&](engine::Scene& s) {
        auto& cam = s.CreateObject("Camera");
        cam.SetPosition({3, 1, -10});
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographicSize = 4;
        auto& canvas = MakeCanvas(s);
        e = &s.CreateObject("Knob", &canvas).AddComponent<RectTransform>();
        // The anchor is the canvas's top left and the pivot the element's middle, so (960, 540)
        // centres it in a 1920 x 1080 area.
        e->Place({0, 0}, {960, 540}, {50, 50}, {0.5f, 0.5f});
    });
    // The middle of the design area is the camera's centre.
    EXPECT_NEAR(e->position().x, 3, 1e-4f);
    EXPECT_NEAR(e->position().y, 1, 1e-4f);
    EXPECT_EQ(e->position().z, 0);
    // One target lies right of and below the camera's centre, the other left and above, so a
    // flipped axis would show.
    for (glm::vec3 target : {glm::vec3(4.5f, -0.25f, 0), glm::vec3(-2, 3.5f, 0)}) {
        e->SetPosition(target);
        EXPECT_NEAR(e->position().x, target.x, 1e-4f);
        EXPECT_NEAR(e->position().y, target.y, 1e-4f);
        // The element is drawn where the camera shows that world point.
        const glm::vec2 expected = camera->WorldToDesignPoint(target);
        const Rect r = e->designRect();
        EXPECT_NEAR(r.center().x, expected.x, 1e-2f);
        EXPECT_NEAR(r.center().y, expected.y, 1e-2f);
    }
}

TEST(Canvas, AWorldSpaceCanvasSitsOverItsObjectAndFollowsIt) {
    engine::GameObject* unit = nullptr;
    RectTransform* text = nullptr;
    engine::Camera* camera = nullptr;
    UiWorld world([&](engine::Scene& s) {
        camera = &s.CreateObject("Camera").AddComponent<engine::Camera>();
        unit = &s.CreateObject("Unit");
        auto& cloud = s.CreateObject("Cloud", unit);
        cloud.SetLocalPosition({0, 2, 0});
        auto& c = cloud.AddComponent<Canvas>();
        c.renderMode = engine::ui::CanvasRenderMode::WorldSpace;
        c.worldSize = {200, 100};
        c.worldUnitsPerUnit = 0.01f;
        text = &s.CreateObject("Text", &cloud).AddComponent<RectTransform>();
        // Without arguments the text fills the canvas, so its rectangle stands for the canvas's
        // own.
        text->Stretch();
    });
    for (glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(2.5f, -1, 0)}) {
        unit->SetPosition(at);
        // 2 x 1 world units centred 2 units above the unit.
        const glm::vec2 topLeft = camera->WorldToDesignPoint(at + glm::vec3(-1, 2.5f, 0));
        // World y points up and design y down: the higher world point, 2.5, is the top, which
        // makes the difference a positive size.
        const glm::vec2 bottomRight = camera->WorldToDesignPoint(at + glm::vec3(1, 1.5f, 0));
        ExpectRect(text->designRect(), topLeft, bottomRight - topLeft, "cloud");
    }
}
