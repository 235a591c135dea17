#include "Scene/Hud/HudCanvas.h"

#include "Code/World/Game.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::RectTransform;

engine::GameObject& Element(engine::Scene& scene, engine::GameObject& parent, const char* name, glm::vec2 anchor,
                            glm::vec2 at, glm::vec2 size, glm::vec2 pivot) {
    engine::GameObject& o = scene.CreateObject(name, &parent);
    o.AddComponent<RectTransform>().Place(anchor, at, size, pivot);
    return o;
}

engine::ui::Image& Picture(engine::Scene& scene, engine::GameObject& parent, const char* name, glm::vec2 anchor,
                           glm::vec2 at, glm::vec2 size, glm::vec2 pivot, const char* sprite, glm::vec4 color = {1, 1, 1, 1}) {
    auto& image = Element(scene, parent, name, anchor, at, size, pivot).AddComponent<engine::ui::Image>();
    if (sprite) image.sprite = engine::Sprite::Load(scene.engine(), sprite);
    image.color = color;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::ui::Text& Label(engine::Scene& scene, engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                        glm::vec2 size, glm::vec2 pivot, engine::ui::TextAnchor align) {
    auto& text = Element(scene, parent, name, anchor, at, size, pivot).AddComponent<engine::ui::Text>();
    text.SetFontSize(52);
    text.SetAlignment(align);
    text.raycastTarget = false;
    return text;
}

} // namespace

void HudCanvas::Build(engine::Scene& scene, Game& game) {
    engine::GameObject& canvas = scene.CreateObject("Hud Canvas");
    canvas.AddComponent<engine::ui::Canvas>().sortOrder = 10;
    engine::GameObject& hud = Element(scene, canvas, "Hud", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    hud.GetComponent<RectTransform>()->Stretch();

    // Canvas units run from the top left, y downwards. Top left: the coin balance.
    Picture(scene, hud, "CoinIcon", {0, 0}, {48, 40}, {84, 84}, {0, 0}, "Images/Ui/Hud/Coin");
    game.coinCountText = &Label(scene, hud, "CoinCount", {0, 0}, {146, 40}, {320, 84}, {0, 0},
                                engine::ui::TextAnchor::MiddleLeft);

    // Top right: the drone with its charges, the ultimate with its bar.
    game.dronImage = &Picture(scene, hud, "DronImage", {1, 0}, {-330, 32}, {120, 120}, {0.5f, 0}, "Images/Ui/Hud/Dron");
    game.dronChargeCountText = &Label(scene, hud, "DronCount", {1, 0}, {-330, 156}, {160, 64}, {0.5f, 0},
                                      engine::ui::TextAnchor::MiddleCenter);
    game.ultyImage = &Picture(scene, hud, "UltyImage", {1, 0}, {-130, 32}, {120, 120}, {0.5f, 0}, "Images/Ui/Hud/Ulty");

    auto& track = Picture(scene, hud, "UltySlider", {1, 0}, {-130, 170}, {150, 22}, {0.5f, 0}, nullptr,
                          {0.10f, 0.09f, 0.20f, 0.85f});
    track.preserveAspect = false;
    auto& fill = Picture(scene, track.gameObject(), "Fill", {0, 0}, {0, 0}, {0, 0}, {0, 0}, nullptr,
                         {0.18f, 0.77f, 1.0f, 1});
    fill.preserveAspect = false;
    fill.gameObject().GetComponent<RectTransform>()->Stretch();
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    slider.fillRect = fill.gameObject().GetComponent<RectTransform>();
    // Up to five charges can be held (the shop sells them); three make the ultimate usable.
    slider.SetRange(0, 5);
    slider.SetWholeNumbers(true);
    game.ultySlider = &slider;
}
