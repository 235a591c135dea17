// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's fades: to black and back, their end states and timing, and the end of the game.
#include "game/World/StreetFixture.h"

#include "Code/Ui/FadeScreen.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class Fades : public GameFixture {
protected:
    void Build() {
        Load([this](engine::Scene& s) {
            engine::GameObject& screen = s.CreateObject("Fade");
            image = &screen.AddComponent<engine::ui::Image>();
            fade = &screen.AddComponent<FadeScreen>();
        });
        engine.StepFrames(1, 1.0 / 60.0);
    }

    engine::ui::Image* image = nullptr;
    FadeScreen* fade = nullptr;
};

TEST_F(Fades, TheImageStartsHiddenAndNothingFades) {
    Build();
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(fade->sceneEnd);
    EXPECT_FALSE(fade->sceneStarting);
}

TEST_F(Fades, EachFadeEndsSnappedToItsColourInItsFrame) {
    struct Case {
        bool toBlack;
        float startAlpha;
        float timeScale;
        int frames; // at 60 frames a second the colour closes 5 % of its distance a frame
    };
    const Case cases[] = {
        {true, 0.0f, 1, 59},  // 0.95^59 is the first power at or under 0.05: about a second
        {true, 0.5f, 1, 45},  // a fade from a half-faded image goes on from where it is
        {true, 0.0f, 0, 59},  // real time: it fades while the clock stands still
        {false, 1.0f, 1, 45}, // back down to 0.1
        {false, 0.5f, 1, 32}, {false, 1.0f, 0, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.toBlack ? "to black" : "back") << " from " << c.startAlpha
                                        << ", time scale " << c.timeScale);
        Build();
        engine.time().SetTimeScale(c.timeScale);
        image->color = {0, 0, 0, c.startAlpha};
        if (c.toBlack) {
            fade->ActivadeFade();
            EXPECT_TRUE(image->enabled());
        } else {
            image->SetEnabled(true);
            fade->DisableFade();
        }
        const bool& running = c.toBlack ? fade->sceneEnd : fade->sceneStarting;
        engine.StepFrames(1, 1.0 / 60.0);
        const float first = c.startAlpha + ((c.toBlack ? 1.0f : 0.0f) - c.startAlpha) * 0.05f;
        EXPECT_NEAR(image->color.w, first, 1e-5f);
        engine.StepFrames(c.frames - 2, 1.0 / 60.0);
        EXPECT_TRUE(running);
        engine.StepFrames(1, 1.0 / 60.0);
        EXPECT_FALSE(running);
        EXPECT_EQ(image->color, glm::vec4(0, 0, 0, c.toBlack ? 1.0f : 0.0f));
        EXPECT_EQ(image->enabled(), c.toBlack);
    }
}

TEST_F(Fades, BothFadesAtOnceStepToBlackFirst) {
    Build();
    image->color = {0, 0, 0, 0.5f};
    fade->ActivadeFade();
    fade->DisableFade();
    engine.StepFrames(1, 1.0 / 60.0);
    // Up by 5 % of 0.5, then down by 5 % of that.
    EXPECT_NEAR(image->color.w, 0.525f * 0.95f, 1e-5f);
}

// The end of the game on a small street, with the end text and the name form.
class EndOfGame : public streettest::StreetFixture {
protected:
    static constexpr double kStep = 1.0 / 16.0;

    void Build() {
        BuildStreet(0, {}, [this](engine::Scene& s, Game&) {
            engine::GameObject& screen = s.CreateObject("Fade");
            image = &screen.AddComponent<engine::ui::Image>();
            fade = &screen.AddComponent<FadeScreen>();
            engine::GameObject& text = s.CreateObject("End Text");
            endText = &text.AddComponent<engine::Animator>();
            std::vector<engine::AnimatorState> states(2);
            states[0].name = "Hidden";
            states[1].name = "Show";
            endText->SetController(std::make_shared<engine::AnimatorController>(
                "EndText", std::move(states), std::vector<engine::AnimationClip>{}, 0));
            fade->endText = endText;
            form = &s.CreateObject("Name Form");
            form->SetActive(false);
            menu->nameForm = form;
        });
    }

    engine::ui::Image* image = nullptr;
    FadeScreen* fade = nullptr;
    engine::Animator* endText = nullptr;
    engine::GameObject* form = nullptr;
};

TEST_F(EndOfGame, PausesFadesOutShowsTheEndTextThenTheNameForm) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "time scale " << timeScale);
        Build();
        engine.time().SetTimeScale(timeScale);
        game->isPause = false;
        EventBus::GetEndGame();
        EXPECT_TRUE(game->isPause);
        EXPECT_TRUE(image->enabled());
        EXPECT_FALSE(endText->IsInState("Show"));

        int blackAt = -1;
        int shownAt = -1;
        int formAt = -1;
        for (int frame = 1; frame <= 100 && formAt < 0; ++frame) {
            engine.StepFrames(1, kStep);
            if (blackAt < 0 && image->color == glm::vec4(0, 0, 0, 1)) blackAt = frame;
            if (shownAt < 0 && endText->IsInState("Show")) shownAt = frame;
            if (formAt < 0 && form->activeSelf()) formAt = frame;
        }
        // About a second to black, the end text with it, and the form 2 s (32 frames) later.
        EXPECT_GE(blackAt, 8);
        EXPECT_LE(blackAt, 18);
        EXPECT_EQ(shownAt, blackAt);
        EXPECT_EQ(formAt, blackAt + 32);
        EXPECT_TRUE(image->enabled());
        EXPECT_TRUE(game->isPause);
        // It never fades back.
        engine.StepFrames(32, kStep);
        EXPECT_EQ(image->color, glm::vec4(0, 0, 0, 1));
    }
}

TEST_F(EndOfGame, ASecondEndChangesNothing) {
    Build();
    EventBus::GetEndGame();
    engine.StepFrames(60, kStep);
    ASSERT_TRUE(form->activeSelf());
    form->SetActive(false);
    EventBus::GetEndGame();
    engine.StepFrames(60, kStep);
    EXPECT_EQ(image->color, glm::vec4(0, 0, 0, 1));
    EXPECT_FALSE(form->activeSelf());
    EXPECT_TRUE(fade->ending());
}

} // namespace
