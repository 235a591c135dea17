// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/DeviceHints.h"
#include "Code/Ui/DeviceInUse.h"
#include "Code/Ui/GuiPointerListener.h"
#include "Code/Ui/ListenerKey.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/ScreenTrace.h"
#include "Code/Ui/TutorialControler.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// The illustration's street strip is 1000 x 480 with its top edge 340 units above the page's
// middle; its kerb runs 330 down it. `At` maps a point of the drawing to the page.
constexpr glm::vec2 kScene{1000, 480};
constexpr glm::vec2 kSceneAt{0, -100};
// kSceneAt is the drawing's centre, so taking off half its size gives the top-left corner, (-500,
// -340). At(560, 405) is therefore (60, 65).
glm::vec2 At(float x, float y) {
    return kSceneAt - kScene * 0.5f + glm::vec2{x, y};
}
// A runner's 200 x 200 frame with its feet at a point of the drawing.
glm::vec2 Feet(float x, float y) {
    // Pictures are placed by their centre and y grows downwards, so the frame goes up by half its
    // height. Feet(70, 330) gives (-430, -110), which puts the frame's bottom edge at -10, on the
    // kerb. A frame of another height needs another offset.
    return At(x, y) - glm::vec2{0, 100};
}

using engine::ui::Translatable;

// The words of a page, or of a control's key cap, for each hand: a finger, the mouse, the
// keyboard, a pad (in DeviceInUse's order).
using Texts = DeviceHints::Texts;

// A page whose words follow the hand in use; they start as the touch screen's.
engine::GameObject& Page(engine::Scene& s, engine::GameObject& screen, const char* name, const char* title,
                         const char* drawing, DeviceHints& hints, Texts text) {
    engine::GameObject& page = ScreenKit::Window(s, screen, name, title, {1760, 1000});
    ScreenKit::Picture(s, page, "Scene", drawing, kSceneAt, kScene);
    auto& lines = ScreenKit::Label(s, page, "Text", text[0].c_str(), {-170, 250}, {1340, 170}, 48,
                                   engine::ui::TextAnchor::MiddleLeft);
    lines.SetWrap(true);
    hints.Add(lines, std::move(text));
    page.AddComponent<ScreenTrace>();
    return page;
}

// The key or pad button beside a control's picture, over its lower right corner by `over`
// units, hidden for a finger and the mouse, which press the picture's control itself.
void Cap(engine::Scene& s, engine::GameObject& page, DeviceHints& hints, const char* name, glm::vec2 control,
         float width, float over, const char* keys, const char* pad) {
    const glm::vec2 at = control + glm::vec2{60 - over + width * 0.5f, 45};
    engine::ui::Image& back =
        ScreenKit::Fill(s, page, name, {0.102f, 0.086f, 0.149f, 0.92f}, at, {width, 60});
    auto& label = ScreenKit::Label(s, back.gameObject(), "Keys", keys, {0, 0}, {width, 60}, 48);
    label.color = ScreenKit::kGold;
    label.raycastTarget = false;
    hints.Add(label, Texts{"", "", keys, pad}, &back.gameObject());
}

// The default size matches the frames Feet expects; the sprites placed with At pass their own
// size.
void Sprite(engine::Scene& s, engine::GameObject& page, const char* name, const char* sprite, glm::vec2 at,
            glm::vec2 size = {200, 200}) {
    ScreenKit::Picture(s, page, name, sprite, at, size);
}

} // namespace

void Screens::TutorialWindow(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "TutorialWindow");
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "First run?", {1300, 760});
    auto& text = ScreenKit::Label(s, window, "Text",
                                  "A short tour shows how to run, jump, duck and fight. It takes a minute.",
                                  {0, -110}, {1120, 150}, 48);
    text.SetWrap(true);
    auto& showAgane = ScreenKit::Toggle(s, window, "showAgane", "Don't show this again", {0, 70}, 760);
    ScreenKit::Send(showAgane, to.services, "ShowChange");
    to.tutorial.showAgane = showAgane;
    // The tutorial's service binds these two itself.
    GuiPointerListener& apply = ScreenKit::Listener(s, window, "Show me how", "Show me how", {290, 250});
    GuiPointerListener& close = ScreenKit::Listener(s, window, "Skip", "Skip", {-290, 250},
                                                    ScreenKit::kButtonSize, ScreenKit::Look::Secondary);
    to.tutorial.applyButton = apply;
    to.tutorial.closeWindow = close;
    // Return takes the tutorial and Backspace skips it, as the two buttons say.
    ScreenKit::SetFirst(screen, *apply.gameObject().GetComponent<ListenerKey>());
    ScreenKit::SetBack(screen, *close.gameObject().GetComponent<ListenerKey>());
    screen.SetActive(false);
    to.tutorial.tutorialWindow = screen;
    to.menus.tutorialWindow = screen;
}

void Screens::Tutorial(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    // On the canvas, which is always shown, so that the hand is known before the tutorial shows.
    auto& device = canvas.AddComponent<DeviceInUse>();
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "Tutorial");
    auto& hints = screen.AddComponent<DeviceHints>();
    hints.device = &device;

    engine::GameObject& first = Page(
        s, screen, "Page1", "Run and jump", "Images/Ui/Tutorial/Move", hints,
        Texts{Translatable("Drag the stick to run. Tap Jump to leap over blocks and pits, "
                           "and Squat to duck under low bars."),
              Translatable("Drag the stick to run: let go and the runner runs on; click the stick "
                           "to stop. Click Jump to leap over blocks and pits, Squat to duck under low bars."),
              Translatable("Hold D or \u2192 to run, A or \u2190 to turn back. Space leaps over blocks "
                           "and pits; hold C to duck under low bars."),
              Translatable("Push the left stick or the d-pad to run. A leaps over blocks and pits; "
                           "hold B to duck under low bars.")});
    Sprite(s, first, "Runner", "Sprites/Player/Man/Run3", Feet(70, 330));
    Sprite(s, first, "Jumper", "Sprites/Player/Man/Jump1", Feet(560, 215));
    Sprite(s, first, "Squatter", "Sprites/Player/Man/SquatDown3", Feet(880, 330));
    Sprite(s, first, "Stick", "Images/Ui/Controls/StickRing", At(225, 405), {120, 120});
    Sprite(s, first, "Knob", "Images/Ui/Controls/Knob", At(250, 405), {60, 60});
    Sprite(s, first, "Jump", "Images/Ui/Controls/Jump", At(560, 405), {120, 120});
    Sprite(s, first, "Squat", "Images/Ui/Controls/Squat", At(880, 405), {120, 120});
    Cap(s, first, hints, "StickKeys", At(225, 405), 190, 20, Translatable("A / D"), Translatable("L stick"));
    Cap(s, first, hints, "JumpKeys", At(560, 405), 180, 20, Translatable("Space"), Translatable("A"));
    // The street's drawing ends 60 units right of the squat button.
    Cap(s, first, hints, "SquatKeys", At(880, 405), 110, 110, Translatable("C"), Translatable("B"));
    GuiPointerListener& next = ScreenKit::Listener(s, first, "Next", "Next", {560, 390});
    to.tutorial.firstPage = next;

    engine::GameObject& second = Page(
        s, screen, "Page2", "Fight", "Images/Ui/Tutorial/Fight", hints,
        Texts{Translatable("Swing the sword at foes; the drone shoots ahead. Three charges fire "
                           "the ultimate. Keep running: the laser never stops."),
              Translatable("Click the sword to swing at foes; the drone shoots ahead. Three charges "
                           "fire the ultimate. Keep running: the laser never stops."),
              Translatable("E swings the sword at foes; Q has the drone shoot ahead. With three "
                           "charges R fires the ultimate. Esc pauses. Keep running: the laser never stops."),
              Translatable("X swings the sword at foes; Y has the drone shoot ahead. With three "
                           "charges RB fires the ultimate. Start pauses. Keep running: the laser never "
                           "stops.")});
    Sprite(s, second, "Fighter", "Sprites/Player/Man/Attack3", Feet(380, 330));
    Sprite(s, second, "Foe", "Images/Ui/Tutorial/Foe", Feet(660, 330));
    Sprite(s, second, "Dron", "Sprites/Player/Dron/Idle1", At(290, 110), {120, 90});
    Sprite(s, second, "Sword", "Images/Ui/Controls/Sword", At(380, 405), {120, 120});
    Sprite(s, second, "DronButton", "Images/Ui/Hud/Dron", At(560, 405), {120, 120});
    Sprite(s, second, "Ulty", "Images/Ui/Hud/Ulty", At(740, 405), {120, 120});
    // The buttons stand 60 units apart: each cap covers its own button's corner.
    Cap(s, second, hints, "SwordKeys", At(380, 405), 100, 70, Translatable("E"), Translatable("X"));
    Cap(s, second, hints, "DronKeys", At(560, 405), 100, 70, Translatable("Q"), Translatable("Y"));
    Cap(s, second, hints, "UltyKeys", At(740, 405), 100, 70, Translatable("R"), Translatable("RB"));
    to.tutorial.secondPage = ScreenKit::Listener(s, second, "Let's go", "Let's go", {560, 390});
    second.SetActive(false);
    // Each page's button takes the keyboard's focus while its page shows.
    ScreenKit::SetFirst(screen, *next.gameObject().GetComponent<ListenerKey>());

    screen.SetActive(false);
    to.tutorial.tutorial = screen;
}
