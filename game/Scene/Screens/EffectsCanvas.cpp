// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Screens/EffectsCanvas.h"

#include "Code/Camera/CameraEffect.h"
#include "Code/Camera/FlashScript.h"
#include "Code/Ui/FadeScreen.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/Camera/CameraRig.h"
#include "Scene/Screens/ScreenKit.h"
#include "engine/anim/Animator.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Half the arena's view: 14.4 units high, 25.6 wide at 16:9, so a player arriving by the left
// wall sees the Necromant waiting by the right one.
constexpr float kArenaLens = 7.2f;
// How far below the arena's floor its region reaches: a player on the floor has it at two
// thirds of the view's height, above the control panel's band, as on the street.
constexpr float kArenaBelowFloor = 5.0f;

engine::ui::Image& FullScreen(engine::Scene& s, engine::GameObject& canvas, const char* name) {
    engine::GameObject& o = s.CreateObject(name, &canvas);
    o.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& image = o.AddComponent<engine::ui::Image>();
    image.color = {1, 1, 1, 0};
    image.raycastTarget = false;
    return image;
}

// A rectangle of the world the camera's view stays inside.
std::vector<glm::vec2> Region(float left, float right, float bottom, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

} // namespace

EffectsCanvas::Built EffectsCanvas::Build(engine::Scene& s, CameraEffect& effects,
                                          engine::FollowCamera& camera) {
    engine::GameObject& canvas = s.CreateObject("Effects Canvas");
    canvas.AddComponent<engine::ui::Canvas>().sortOrder = 40;
    auto& flash = FullScreen(s, canvas, "Flash").gameObject().AddComponent<FlashScript>();
    auto& fade = FullScreen(s, canvas, "Fade").gameObject().AddComponent<FadeScreen>();

    // The words of the end of the game, over the black: hidden until the fade plays "Show".
    engine::GameObject& end = s.CreateObject("End Text", &canvas);
    end.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& title = ScreenKit::Label(s, end, "Title", "THE END", {0, -60}, {1600, 160}, 128);
    title.color = ScreenKit::kGold;
    ScreenKit::Label(s, end, "Line", "Thank you for running with us", {0, 90}, {1600, 90}, 60).color =
        ScreenKit::kText;
    auto& animator = end.AddComponent<engine::Animator>();
    animator.LoadController("Animators/EndText");
    fade.endText = animator;

    effects.virtualCamera = &camera;
    // The street's region is the camera rig's own. The arena's runs from wall to wall, its
    // floor as high in the view as the street's; the end area's spans its broken street.
    using A = ArenaTuning;
    effects.baseBorder = CameraRig::StreetRegion();
    effects.bossBorder = Region(A::kLeftWallX - A::kWallThickness, A::kRightWallX + A::kWallThickness,
                                A::kFloorY - kArenaBelowFloor, A::kFloorY + A::kWallHeight);
    // The arena is seen wider than the street: the Necromant is in view from the arrival on, and
    // the floor, which burns in the final phase, stays in view below a player on the highest
    // platform.
    effects.baseLens = CameraRig::kRunLens;
    effects.bossLens = kArenaLens;
    effects.endLens = CameraRig::kRunLens;
    effects.endBorder = Region(A::kEndLeftX, A::kEndRightX, A::kFloorY + CameraRig::kStreetBottom,
                               A::kFloorY + CameraRig::kStreetTop);
    return {&flash};
}
