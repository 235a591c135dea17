// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autoplay/DemoLabel.h"

#include "Code/Ui/ScreenTrace.h"
#include "Scene/Screens/ScreenKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Builds the demo's sign on a canvas of its own: a translucent panel with a title and a line on
// how to leave. The panel is the parent of both texts, so they move and hide with it.
engine::GameObject& DemoLabel::Build(engine::Scene& scene) {
    engine::GameObject& canvas = ScreenKit::Canvas(scene, "Demo Canvas", kSortOrder);
    // Under the run's score at the top, clear of the stick and the buttons along the bottom.
    engine::GameObject& label = scene.CreateObject("DemoLabel", &canvas);
    label.AddComponent<engine::ui::RectTransform>().Place({0.5f, 0}, {0, 140}, {820, 170}, {0.5f, 0});
    auto& back = label.AddComponent<engine::ui::Image>();
    back.color = {0.102f, 0.086f, 0.149f, 0.78f};
    // Off here and on both texts, so a tap on the sign reaches what lies beneath.
    back.raycastTarget = false;
    auto& title = ScreenKit::Label(scene, label, "Title", kTitle, {0, -32}, {800, 90}, 72);
    title.color = ScreenKit::kGold;
    title.raycastTarget = false;
    auto& line = ScreenKit::Label(scene, label, "HowToLeave", kHowToLeave, {0, 46}, {800, 64}, 48);
    line.color = ScreenKit::kText;
    line.raycastTarget = false;
    label.AddComponent<ScreenTrace>();
    // The panel, not its canvas: hiding it leaves the empty canvas standing.
    return label;
}
