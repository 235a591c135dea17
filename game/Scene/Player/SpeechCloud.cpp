// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Player/SpeechCloud.h"
#include "Scene/SceneKit.h"

#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Flags/MessegeWindow.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The bubble's body ends this far above the bottom edge; below it is the tail.
constexpr float kTailHeight = 38;
// The space kept free between the words and the bubble's edges, left and right, then top and
// bottom.
constexpr float kMarginX = 24;
constexpr float kMarginY = 12;
// The outline's ink, for the words.
constexpr glm::vec4 kInk{0x1a / 255.0f, 0x16 / 255.0f, 0x26 / 255.0f, 1};

} // namespace

// Hangs a canvas in the world on the speaker, with the bubble and the words inside, and gives the
// speaker's unit pointers to both the cloud and its text. The cloud is returned hidden.
engine::GameObject& SpeechCloud::Build(engine::Scene& scene, engine::GameObject& speaker, glm::vec3 at) {
    engine::GameObject& cloud = SceneKit::Child(speaker, "MessegeCloud", at);
    cloud.AddComponent<MessegeWindow>();
    auto& canvas = cloud.AddComponent<engine::ui::Canvas>();
    canvas.renderMode = engine::ui::CanvasRenderMode::WorldSpace;
    canvas.sortOrder = kSortOrder;
    canvas.worldSize = {kWidth, kHeight};
    // Canvas y runs downwards, so 1 is the bottom edge: the tail's end lands on the given point,
    // and the bubble rises above it.
    canvas.worldPivot = {kTailAt, 1};

    auto& bubble = scene.CreateObject("Bubble", &cloud).AddComponent<engine::ui::Image>();
    bubble.sprite = engine::Sprite::Load(scene.engine(), "Images/Ui/Bubble/Bubble");
    bubble.raycastTarget = false;

    engine::GameObject& words = scene.CreateObject("Messege", &cloud);
    // The bottom inset is 38 + 12 = 50 against 12 at the top, which centres the words in the
    // bubble's body and not over the tail.
    words.AddComponent<engine::ui::RectTransform>().Stretch({0, 0}, {1, 1}, {kMarginX, kMarginY},
                                                            {kMarginX, kTailHeight + kMarginY});
    auto& label = words.AddComponent<engine::ui::Text>();
    label.SetFontSize(kFontSize);
    label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    label.SetWrap(true);
    label.color = kInk;
    label.raycastTarget = false;

    // A speaker without a unit still gets its cloud, but then only the caller holds it.
    if (AbstractUnit* unit = speaker.GetComponent<AbstractUnit>()) {
        unit->messegeCloud = &cloud;
        unit->messege = &label;
    }
    cloud.SetActive(false);
    return cloud;
}
