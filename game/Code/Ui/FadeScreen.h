// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternService.h"

namespace engine {
class Animator;
namespace ui {
class Image;
}
} // namespace engine

class Game;

// The full-screen black image between two pictures: a fade out and back for the camera's
// region switch, and the end of the game, which fades out for good, shows the end text and
// then the leaderboard's name form. Every fade counts real frame time, so it moves while the
// game's clock stands still.
class FadeScreen final : public SceneService<FadeScreen> {
public:
    // The screen counts as black from this opacity on, and as clear from the other one down.
    static constexpr float kBlackAlpha = 0.95f;
    static constexpr float kClearAlpha = 0.1f;
    // Seconds from the black screen of the end of the game to the name form.
    static constexpr float kNameFormDelay = 2.0f;

    ~FadeScreen() override;

    // A fade to black is under way.
    bool sceneEnd = false;
    // A fade back from black is under way.
    bool sceneStarting = false;
    // Each frame the colour closes fadeSpeed × 2 × frame time of its distance to the target.
    float fadeSpeed = 1.5f;
    // Plays "Show" once the end of the game has faded to black.
    engine::Handle<engine::Animator> endText;

    void ActivadeFade();
    void DisableFade();
    // One step of each fade; the frame hook runs them while their flag is set.
    void EndScene();
    void StartScene();
    // Handler of the end of the game: pauses the run and fades out for good.
    void EndGame();

    bool ending() const { return _ending; }
    engine::ui::Image* image() const { return _image.Get(); }

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreateService() override;
    void OnDestroyService() override;
    void OnFrame() override;

private:
    engine::Routine Fade();
    engine::Routine Reboot();
    // One blend of the image towards the target colour by this frame's share; the new alpha.
    float BlendTowards(float r, float g, float b, float a);

    engine::Handle<engine::ui::Image> _image;
    bool _subscribed = false;
    bool _ending = false;
};
