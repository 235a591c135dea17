// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Screens/ControlPanel.h"

#include "Code/Ui/CanvasStaticJoystick.h"
#include "Code/Ui/GuiPointerListener.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/UiPanelControler.h"
#include "Code/World/Game.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::RectTransform;

// The buttons, the knob and the stick's ring are seen through a little.
constexpr float kButtonAlpha = 0.85f;
constexpr float kRingAlpha = 0.7f;

// Canvas units from the bottom-right or bottom-left corner (y upwards from the bottom edge).
engine::GameObject& Element(engine::Scene& s, engine::GameObject& parent, const char* name, glm::vec2 anchor,
                            glm::vec2 at, glm::vec2 size) {
    engine::GameObject& o = s.CreateObject(name, &parent);
    o.AddComponent<RectTransform>().Place(anchor, at, size, {0.5f, 0.5f});
    return o;
}

engine::ui::Image& Button(engine::Scene& s, engine::GameObject& parent, const char* name, glm::vec2 anchor,
                          glm::vec2 at, float size, const char* icon) {
    engine::GameObject& o = Element(s, parent, name, anchor, at, {size, size});
    auto& image = o.AddComponent<engine::ui::Image>();
    image.sprite = engine::Sprite::Load(s.engine(), icon);
    image.preserveAspect = true;
    o.AddComponent<GuiPointerListener>();
    return image;
}

} // namespace

CanvasStaticJoystick& ControlPanel::Build(engine::Scene& s, Game& game, MenuControler& menus,
                                          engine::Camera& camera) {
    engine::GameObject& canvas = s.CreateObject("Control Panel");
    canvas.AddComponent<engine::ui::Canvas>().sortOrder = 20;
    menus.controlPanel = canvas;

    // Everything but the pause sits in the band along the bottom edge, below kBandTop: the
    // floor line lies above it on the street and in the arena, so the runner running there is
    // never behind a control (docs/tuning.md, "The control panel").
    // The stick: its area covers the band's left end; the knob rests in its middle.
    engine::GameObject& area = Element(s, canvas, "Stick", {0, 1}, {300, -160}, {560, 300});
    area.AddComponent<engine::ui::Image>().color = {1, 1, 1, 0.0f};
    engine::GameObject& ring = Element(s, area, "StickRing", {0.5f, 0.5f}, {0, 0}, {260, 260});
    auto& ringImage = ring.AddComponent<engine::ui::Image>();
    ringImage.sprite = engine::Sprite::Load(s.engine(), "Images/Ui/Controls/StickRing");
    ringImage.color = {1, 1, 1, kRingAlpha};
    ringImage.raycastTarget = false;
    engine::GameObject& knob = Element(s, area, "Knob", {0.5f, 0.5f}, {0, 0}, {120, 120});
    auto& knobImage = knob.AddComponent<engine::ui::Image>();
    knobImage.sprite = engine::Sprite::Load(s.engine(), "Images/Ui/Controls/Knob");
    knobImage.color = {1, 1, 1, kButtonAlpha};
    knobImage.raycastTarget = false;
    auto& stick = area.AddComponent<CanvasStaticJoystick>();
    stick.joystickKnob = knob.GetComponent<RectTransform>();
    stick.joystickBody = ring.GetComponent<RectTransform>();
    stick.knobDistance = 1.2f;
    stick.cam = &camera;

    // The buttons in a row from the lower right corner, the jump under the thumb's rest and the
    // rarer ones further in; the drone's count and the ultimate's gauge hang below their buttons.
    const glm::vec2 corner{1, 1};
    auto& jump = Button(s, canvas, "JumpButton", corner, {-140, -150}, 200, "Images/Ui/Controls/Jump");
    auto& sword = Button(s, canvas, "SwordButton", corner, {-355, -135}, 170, "Images/Ui/Controls/Sword");
    auto& squat = Button(s, canvas, "SquatButton", corner, {-545, -145}, 140, "Images/Ui/Controls/Squat");
    auto& ulty = Button(s, canvas, "UltyButton", corner, {-710, -145}, 140, "Images/Ui/Hud/Ulty");
    auto& dron = Button(s, canvas, "DronButton", corner, {-875, -145}, 140, "Images/Ui/Hud/Dron");
    // The arrows sit above the stick; the stick does the same with a thumb.
    const glm::vec2 left{0, 1};
    auto& leftArrow = Button(s, canvas, "LeftArrow", left, {90, -640}, 110, "Images/Ui/Controls/Left");
    auto& rightArrow = Button(s, canvas, "RightArrow", left, {220, -640}, 110, "Images/Ui/Controls/Right");
    auto& downArrow = Button(s, canvas, "DownArrow", left, {350, -640}, 110, "Images/Ui/Controls/Down");
    // No play reads these three keys: they stand wired but hidden, so no thumb presses a button
    // that does nothing.
    for (engine::ui::Image* arrow : {&leftArrow, &rightArrow, &downArrow})
        arrow->gameObject().SetActive(false);
    auto& pause = Button(s, canvas, "PauseButton", {1, 0}, {-80, 80}, 100, "Images/Ui/Controls/Pause");
    // What passes behind a button shows through it (the drone's and the ultimate's tint is the
    // run controller's: it dims them while they cannot be used).
    for (engine::ui::Image* button : {&jump, &sword, &squat, &pause})
        button->color = {1, 1, 1, kButtonAlpha};
    game.dronImage = &dron;
    game.ultyImage = &ulty;

    auto& charges = Element(s, dron.gameObject(), "DronCount", {0.5f, 1}, {0, 30}, {160, 56})
                        .AddComponent<engine::ui::Text>();
    charges.SetFontSize(44);
    charges.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    charges.raycastTarget = false;
    game.dronChargeCountText = &charges;

    engine::GameObject& track = Element(s, ulty.gameObject(), "UltySlider", {0.5f, 1}, {0, 22}, {150, 20});
    auto& trackImage = track.AddComponent<engine::ui::Image>();
    trackImage.color = {0.10f, 0.09f, 0.20f, 0.85f};
    trackImage.raycastTarget = false;
    engine::GameObject& fill = s.CreateObject("Fill", &track);
    fill.AddComponent<RectTransform>().Stretch();
    auto& fillImage = fill.AddComponent<engine::ui::Image>();
    fillImage.color = {0.18f, 0.77f, 1.0f, 1};
    fillImage.raycastTarget = false;
    auto& slider = track.AddComponent<engine::ui::Slider>();
    slider.fillRect = fill.GetComponent<RectTransform>();
    // Up to five charges can be held (the shop sells them); three make the ultimate usable.
    slider.SetRange(0, 5);
    slider.SetWholeNumbers(true);
    // A gauge, not a control: the keyboard's focus never lands on it.
    slider.navigable = false;
    game.ultySlider = &slider;

    auto& panel = s.CreateObject("Panel Service").AddComponent<UiPanelControler>();
    panel.jump = jump.gameObject().GetComponent<GuiPointerListener>();
    panel.sqaut = squat.gameObject().GetComponent<GuiPointerListener>();
    panel.leftArrow = leftArrow.gameObject().GetComponent<GuiPointerListener>();
    panel.rightArrow = rightArrow.gameObject().GetComponent<GuiPointerListener>();
    panel.downArrow = downArrow.gameObject().GetComponent<GuiPointerListener>();
    panel.sword = sword.gameObject().GetComponent<GuiPointerListener>();
    panel.dron = dron.gameObject().GetComponent<GuiPointerListener>();
    panel.ulty = ulty.gameObject().GetComponent<GuiPointerListener>();
    panel.pause = pause.gameObject().GetComponent<GuiPointerListener>();
    // The panel shows with the run; at launch the main menu is on screen.
    canvas.SetActive(false);
    return stick;
}
