// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/Letterbox.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

struct WindowCase {
    const char* name;
    glm::vec2 screen;
    // Where the design area should sit: bars left/right (pillarbox) or top/bottom (letterbox).
    bool barsAtSides;
};

const WindowCase kWindows[] = {
    {"wide 2560x1080", {2560, 1080}, true},
    {"tall 1024x768", {1024, 768}, false},
    {"exact 1280x720", {1280, 720}, false},
};

} // namespace

TEST(Letterbox, DesignAreaFitsTheWindowCentredWithBarsOnOneAxis) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        Letterbox box({1920, 1080}, c.screen);
        const glm::vec2 size = box.viewportSize();
        const glm::vec2 origin = box.viewportOrigin();
        // One axis is filled exactly, the other is centred with equal bars.
        if (c.barsAtSides) {
            EXPECT_FLOAT_EQ(size.y, c.screen.y);
            EXPECT_GT(origin.x, 0.0f);
            EXPECT_FLOAT_EQ(origin.x * 2 + size.x, c.screen.x);
        } else {
            EXPECT_FLOAT_EQ(size.x, c.screen.x);
            EXPECT_FLOAT_EQ(origin.y * 2 + size.y, c.screen.y);
        }
        EXPECT_FLOAT_EQ(size.x / size.y, 1920.0f / 1080.0f);
        // The corners of the design area land on the viewport's corners.
        EXPECT_EQ(box.DesignToScreen({0, 0}), origin);
        EXPECT_EQ(box.DesignToScreen({1920, 1080}), origin + size);
        EXPECT_FALSE(box.ContainsScreenPoint(origin - glm::vec2(1, 1)));
        EXPECT_TRUE(box.ContainsScreenPoint(origin + size * 0.5f));
    }
}

TEST(Letterbox, ScreenToWorldRoundTripsAtTwoWindowSizes) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        Engine engine;
        RenderSystem& render =
            engine.AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>(glm::ivec2(c.screen)));
        engine.AddScene([](Scene& scene) {
            GameObject& o = scene.CreateObject("Camera");
            o.SetLocalPosition({12.5f, -3.0f, -10});
            o.AddComponent<Camera>().orthographicSize = 4.85f;
        });
        engine.LoadSceneNow(0);
        Camera* camera = render.mainCamera();
        ASSERT_NE(camera, nullptr);
        const Letterbox box = render.letterbox();
        // Screen points inside the design area survive screen -> world -> screen.
        for (glm::vec2 f : {glm::vec2(0.1f, 0.2f), glm::vec2(0.5f, 0.5f), glm::vec2(0.93f, 0.77f)}) {
            glm::vec2 screen = box.viewportOrigin() + f * box.viewportSize();
            glm::vec3 world = camera->ScreenToWorldPoint(screen);
            glm::vec2 back = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, screen.x, 1e-2f);
            EXPECT_NEAR(back.y, screen.y, 1e-2f);
        }
        // The centre of the window is the camera's position; the top edge of the design area
        // is orthographicSize above it, whatever the window's shape.
        glm::vec3 centre = camera->ScreenToWorldPoint(c.screen * 0.5f);
        EXPECT_NEAR(centre.x, 12.5f, 1e-3f);
        EXPECT_NEAR(centre.y, -3.0f, 1e-3f);
        glm::vec3 top = camera->ScreenToWorldPoint({c.screen.x * 0.5f, box.viewportOrigin().y});
        EXPECT_NEAR(top.y, -3.0f + 4.85f, 1e-3f);
        glm::vec3 right =
            camera->ScreenToWorldPoint({box.viewportOrigin().x + box.viewportSize().x, c.screen.y * 0.5f});
        EXPECT_NEAR(right.x, 12.5f + 4.85f * 16.0f / 9.0f, 1e-3f);
        // Design coordinates give the same world point whatever the window.
        glm::vec3 viaDesign = camera->DesignToWorldPoint({480, 270});
        glm::vec3 viaScreen = camera->ScreenToWorldPoint(box.DesignToScreen({480, 270}));
        EXPECT_NEAR(viaDesign.x, viaScreen.x, 1e-3f);
        EXPECT_NEAR(viaDesign.y, viaScreen.y, 1e-3f);
    }
}
