// SPDX-License-Identifier: GPL-3.0-or-later
// The ultimate's flash: its rise to the flash colour, its fall to clear, and its frame time.
#include "game/GameFixture.h"

#include "Code/Camera/FlashScript.h"
#include "Code/World/Data.h"
#include "engine/ui/Image.h"

namespace {

class Flash : public GameFixture {
protected:
    void Build() {
        Load([this](engine::Scene& s) {
            engine::GameObject& overlay = s.CreateObject("Flash");
            image = &overlay.AddComponent<engine::ui::Image>();
            image->color = {0, 0, 0, 0};
            flash = &overlay.AddComponent<FlashScript>();
        });
        engine.StepFrames(1, 1.0 / 60.0);
    }

    engine::ui::Image* image = nullptr;
    FlashScript* flash = nullptr;
};

TEST_F(Flash, RisesInTheFlashColourThenClearsAndRests) {
    struct Case {
        double frameTime;
        float timeScale;
        int risingFrames; // the frame in which the rise reaches 0.8 and the fall takes over
        int totalFrames;  // the frame in which the fall reaches 0.1 and the image clears
    };
    // At 60 frames a second the colour closes a sixth of its distance a frame; from a tenth of
    // a second on it closes all of it, rising and clearing in one frame.
    const Case cases[] = {
        {1.0 / 60.0, 1, 9, 20}, {1.0 / 30.0, 1, 4, 9},  {0.1, 1, 1, 1},
        {0.25, 1, 1, 1},        {1.0 / 60.0, 0, 9, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame time " << c.frameTime << ", time scale " << c.timeScale);
        Build();
        engine.time().SetTimeScale(c.timeScale);
        EXPECT_TRUE(image->raycastTarget == false);
        flash->GetFlash();
        float last = 0;
        for (int frame = 1; frame <= c.totalFrames; ++frame) {
            engine.StepFrames(1, c.frameTime);
            const glm::vec4 colour = image->color;
            if (frame < c.risingFrames) {
                EXPECT_TRUE(flash->rising()) << "frame " << frame;
                EXPECT_GT(colour.w, last) << "frame " << frame;
                EXPECT_LT(colour.w, FlashScript::kPeakAlpha) << "frame " << frame;
                // From clear, every channel is the same share of the flash colour.
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_NEAR(colour[ch], FlashScript::kFlashColor[ch] * colour.w, 1e-5f);
            } else if (frame < c.totalFrames) {
                EXPECT_TRUE(flash->falling()) << "frame " << frame;
                if (frame > c.risingFrames) {
                    EXPECT_LT(colour.w, last) << "frame " << frame;
                }
                EXPECT_GT(colour.w, FlashScript::kClearAlpha) << "frame " << frame;
            }
            EXPECT_EQ(flash->resting(), frame == c.totalFrames) << "frame " << frame;
            last = colour.w;
        }
        EXPECT_EQ(image->color, glm::vec4(0, 0, 0, 0));
        engine.StepFrames(5, c.frameTime);
        EXPECT_TRUE(flash->resting());
        EXPECT_EQ(image->color, glm::vec4(0, 0, 0, 0));
        EXPECT_EQ(flash->flashes, 1);
    }
}

TEST_F(Flash, AFlashAskedForWhileOneFallsRisesAgainAndClearsOnce) {
    Build();
    flash->GetFlash();
    engine.StepFrames(12, 1.0 / 60.0);
    ASSERT_TRUE(flash->falling());
    const float before = image->color.w;
    flash->GetFlash();
    EXPECT_TRUE(flash->rising());
    EXPECT_FALSE(flash->falling());
    engine.StepFrames(1, 1.0 / 60.0);
    EXPECT_GT(image->color.w, before);
    int frames = 1;
    while (!flash->resting() && frames < 100) {
        engine.StepFrames(1, 1.0 / 60.0);
        ++frames;
    }
    EXPECT_TRUE(flash->resting());
    EXPECT_EQ(image->color, glm::vec4(0, 0, 0, 0));
    EXPECT_EQ(flash->flashes, 2);
}

// With reduced motion (the options' box) the ultimate's full-screen flash does not show at all.
TEST_F(Flash, WithReducedMotionTheScreenDoesNotFlash) {
    Build();
    Data::reducedMotion = true;
    flash->GetFlash();
    for (int frame = 1; frame <= 30; ++frame) {
        engine.StepFrames(1, 1.0 / 60.0);
        EXPECT_EQ(image->color, glm::vec4(0, 0, 0, 0)) << "frame " << frame;
    }
    EXPECT_TRUE(flash->resting());
    EXPECT_EQ(flash->flashes, 0);
    Data::reducedMotion = false;
    flash->GetFlash();
    engine.StepFrames(1, 1.0 / 60.0);
    EXPECT_GT(image->color.w, 0.0f);
}

TEST_F(Flash, WithoutAnImageItCountsAndTraces) {
    Load([this](engine::Scene& s) { flash = &s.CreateObject("Camera Effects").AddComponent<FlashScript>(); });
    flash->GetFlash();
    engine.StepFrames(30, 1.0 / 60.0);
    EXPECT_EQ(flash->flashes, 1);
}

} // namespace
