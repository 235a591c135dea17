// SPDX-License-Identifier: GPL-3.0-or-later
// The real window's control, on SDL's dummy video driver (a window without a display): the window
// opens as the game asked before it existed, made for high-density drawing, and follows each ask
// after; its size keeps to the display at 16:9; pointers are read in the window's points.
#include "platform/SdlWindowControl.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::SdlWindowControl;

// SDL's video on its dummy driver for one test, and nothing of it after.
class DummyVideo : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
        SDL_Rect bounds{};
        SDL_GetDisplayUsableBounds(0, &bounds);
        room = {bounds.w, bounds.h};
    }
    void TearDown() override {
        if (window) {
            control.Forget();
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    }
    glm::ivec2 Size() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return {w, h};
    }
    bool Fullscreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

    SdlWindowControl control;
    SDL_Window* window = nullptr;
    glm::ivec2 room{0, 0};
};

} // namespace

TEST(SdlWindowSize, AScaleOfTheFirstSizeKeptWithinTheDisplayAtSixteenToNine) {
    const struct {
        float scale;
        glm::ivec2 room;
        glm::ivec2 size;
    } cases[] = {
        {1, {2560, 1440}, {1280, 720}},  {1.5f, {2560, 1440}, {1920, 1080}}, {2, {2560, 1440}, {2560, 1440}},
        {2, {1920, 1040}, {1848, 1040}}, {1.5f, {1366, 738}, {1312, 738}},   {0, {1920, 1050}, {1866, 1050}},
        {0, {3840, 2160}, {3840, 2160}}, {1, {300, 100}, {320, 180}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x" << c.scale << " in " << c.room.x << " x " << c.room.y);
        EXPECT_EQ(SdlWindowControl::WindowedSize(c.scale, c.room), c.size);
    }
}

TEST_F(DummyVideo, TheWindowOpensAsAskedBeforeItExistedAndFollowsEachAskAfter) {
    control.SetScale(1.5f);
    control.SetFullscreen(true);
    window = control.Open("Window test");
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const Uint32 flags = SDL_GetWindowFlags(window);
    EXPECT_NE(flags & SDL_WINDOW_ALLOW_HIGHDPI, 0u) << "drawn at the drawable's own pixels";
    EXPECT_NE(flags & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_TRUE(Fullscreen());

    int switched = 0;
    control.fullscreenSwitched.Add([&](bool) { ++switched; });
    control.SetFullscreen(false);
    EXPECT_FALSE(Fullscreen());
    EXPECT_EQ(Size(), SdlWindowControl::WindowedSize(1.5f, room)) << "back in a window at the size asked for";
    control.SetScale(1);
    EXPECT_EQ(Size(), SdlWindowControl::WindowedSize(1, room));
    EXPECT_EQ(switched, 0) << "the game's own asks are not the player's key";

    // The platform's key switches and tells the game.
    control.SwitchByKey();
    EXPECT_TRUE(Fullscreen());
    EXPECT_TRUE(control.fullscreen());
    EXPECT_EQ(switched, 1);
}

// SDL reports the mouse in the window's points; where the drawable has twice as many pixels the
// drawing's letterbox is in those pixels, and a pointer read through it would land at a quarter
// of the design from where it is. Read through the points, it lands where it is drawn.
TEST_F(DummyVideo, PointersAreReadInTheWindowsPoints) {
    window = control.Open("Window test");
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const glm::ivec2 points = Size();
    const engine::Letterbox pointer = control.PointerLetterbox({1920, 1080});
    EXPECT_EQ(pointer.screenSize(), glm::vec2(points));
    const engine::Letterbox drawn({1920, 1080}, glm::vec2(points * 2));
    const glm::vec2 middle = glm::vec2(points) * 0.5f;
    const glm::vec2 read = pointer.ScreenToDesign(middle);
    EXPECT_NEAR(read.x, drawn.ScreenToDesign(middle * 2.0f).x, 0.01);
    EXPECT_NEAR(read.x, 960, 0.01);
    EXPECT_NEAR(read.y, 540, 0.01);
}
