#include "Scene/Screens/EffectsCanvas.h"

#include "Code/Camera/CameraEffect.h"
#include "Code/Camera/FlashScript.h"
#include "Code/Ui/FadeScreen.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/Camera/CameraRig.h"
#include "engine/anim/Animator.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Half the arena's view: 12.4 units high, 22 wide at 16:9.
constexpr float kArenaLens = 6.2f;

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

EffectsCanvas::Built EffectsCanvas::Build(engine::Scene& s, CameraEffect& effects, engine::FollowCamera& camera) {
    engine::GameObject& canvas = s.CreateObject("Effects Canvas");
    canvas.AddComponent<engine::ui::Canvas>().sortOrder = 40;
    auto& flash = FullScreen(s, canvas, "Flash").gameObject().AddComponent<FlashScript>();
    auto& fade = FullScreen(s, canvas, "Fade").gameObject().AddComponent<FadeScreen>();

    // The words of the end of the game, over the black: hidden until the fade plays "Show".
    engine::GameObject& end = s.CreateObject("End Text", &canvas);
    end.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& title = ScreenKit::Label(s, end, "Title", "THE END", {0, -60}, {1600, 160}, 128);
    title.color = ScreenKit::kGold;
    ScreenKit::Label(s, end, "Line", "Thank you for running with us", {0, 90}, {1600, 90}, 60).color = ScreenKit::kText;
    auto& animator = end.AddComponent<engine::Animator>();
    animator.LoadController("Animators/EndText");
    fade.endText = animator;

    effects.virtualCamera = &camera;
    // The street's region is the camera rig's own. The arena's runs from wall to wall, its
    // floor as low in the view as the street's; the end area's spans its broken street.
    using A = ArenaTuning;
    effects.baseBorder = Region(1, 42.5f, -3, 9.5f);
    effects.bossBorder = Region(A::kLeftWallX - A::kWallThickness, A::kRightWallX + A::kWallThickness, A::kFloorY - 2,
                                A::kFloorY + A::kWallHeight);
    // The arena is seen wider than the street: the floor, which burns in the final phase, stays
    // in view below a player on the highest platform.
    effects.baseLens = CameraRig::kRunLens;
    effects.bossLens = kArenaLens;
    effects.endLens = CameraRig::kRunLens;
    effects.endBorder = Region(A::kEndLeftX, A::kEndRightX, A::kFloorY - 3, A::kFloorY + 9.5f);
    return {&flash};
}
