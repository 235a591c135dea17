// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Hud/HudCanvas.h"

#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Ui/HitPointsDisplay.h"
#include "Code/Ui/ScoreScript.h"
#include "Code/World/Game.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::RectTransform;

// Creates a child with a placed rectangle; Picture and Label both start from it. The anchor is a
// point of the parent as a fraction of its size, the pivot the same for the element itself, and
// the offset runs between the two. With 0.5 for both across, the score's 420 units spread 210 to
// each side of the middle.
engine::GameObject& Element(engine::Scene& scene, engine::GameObject& parent, const char* name,
                            glm::vec2 anchor, glm::vec2 at, glm::vec2 size, glm::vec2 pivot) {
    engine::GameObject& o = scene.CreateObject(name, &parent);
    o.AddComponent<RectTransform>().Place(anchor, at, size, pivot);
    return o;
}

// A null sprite name skips the loading and leaves the image with its colour alone. The picture
// keeps its proportions within the given size, and it is no target for touches, so it cannot take
// one meant for a control.
engine::ui::Image& Picture(engine::Scene& scene, engine::GameObject& parent, const char* name,
                           glm::vec2 anchor, glm::vec2 at, glm::vec2 size, glm::vec2 pivot,
                           const char* sprite, glm::vec4 color = {1, 1, 1, 1}) {
    auto& image = Element(scene, parent, name, anchor, at, size, pivot).AddComponent<engine::ui::Image>();
    if (sprite) image.sprite = engine::Sprite::Load(scene.engine(), sprite);
    image.color = color;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// Sets a common font size of 52, which a caller may change afterwards, as the score does. Like the
// pictures, the text takes no touches.
engine::ui::Text& Label(engine::Scene& scene, engine::GameObject& parent, const char* name, glm::vec2 anchor,
                        glm::vec2 at, glm::vec2 size, glm::vec2 pivot, engine::ui::TextAnchor align) {
    auto& text = Element(scene, parent, name, anchor, at, size, pivot).AddComponent<engine::ui::Text>();
    text.SetFontSize(52);
    text.SetAlignment(align);
    text.raycastTarget = false;
    return text;
}

} // namespace

// Builds one canvas with a full-size root and hangs the coins, the hearts and the score under it.
// Game keeps a pointer to the coin text, and the display keeps pointers to the hearts and to the
// unit it reads.
HitPointsDisplay& HudCanvas::Build(engine::Scene& scene, Game& game, AbstractUnit& player) {
    engine::GameObject& canvas = scene.CreateObject("Hud Canvas");
    canvas.AddComponent<engine::ui::Canvas>().sortOrder = 10;
    // The zeros are only a start: Stretch on the next line makes the rectangle fill the canvas, so
    // the anchors of its children are measured against the whole screen.
    engine::GameObject& hud = Element(scene, canvas, "Hud", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    hud.GetComponent<RectTransform>()->Stretch();

    // Canvas units run from the top left, y downwards. Top left: the coin balance.
    Picture(scene, hud, "CoinIcon", {0, 0}, {48, 40}, {84, 84}, {0, 0}, "Images/Ui/Hud/Coin");
    // The icon ends at 48 + 84 = 132, so the number starts 14 units to its right and, being left
    // aligned, grows away from it.
    game.coinCountText = &Label(scene, hud, "CoinCount", {0, 0}, {146, 40}, {320, 84}, {0, 0},
                                engine::ui::TextAnchor::MiddleLeft);

    // Beside the coins: the hit points, a heart each, the lost ones as empty shells. Right of
    // the widest balance a run sees and left of the score.
    engine::GameObject& hearts = Element(scene, hud, "HitPoints", {0, 0}, {360, 42},
                                         {kHeartStep * (kHearts - 1) + kHeartSize, kHeartSize}, {0, 0});
    auto& display = hearts.AddComponent<HitPointsDisplay>();
    display.unit = &player;
    // Three hearts stand at 0, 88 and 176, and the last one ends at 176 + 80 = 256, which is the
    // width given to the row: two steps and one heart.
    for (int i = 0; i < kHearts; ++i) {
        const glm::vec2 at{kHeartStep * static_cast<float>(i), 0};
        const glm::vec2 size{kHeartSize, kHeartSize};
        engine::ui::Image& shell =
            Picture(scene, hearts, "HeartEmpty", {0, 0}, at, size, {0, 0}, "Images/Ui/Hud/HeartEmpty");
        // Over its shell, as its child: shown while the point is kept.
        engine::ui::Image& full =
            Picture(scene, shell.gameObject(), "Heart", {0, 0}, {0, 0}, size, {0, 0}, "Images/Ui/Hud/Heart");
        // Added from left to right, so the index in the list is the place in the row. The shells
        // are not handed over and stay as they are.
        display.hearts.push_back(&full);
    }

    // Top middle: the run's score.
    auto& score = Label(scene, hud, "Score", {0.5f, 0}, {0, 40}, {420, 84}, {0.5f, 0},
                        engine::ui::TextAnchor::MiddleCenter);
    score.SetFontSize(60);
    score.gameObject().AddComponent<ScoreScript>();
    return display;
}
