// SPDX-License-Identifier: GPL-3.0-or-later
#include "../render/TempResources.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorLibrary.h"
#include "engine/core/Core.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace engine;

namespace {

// Stands in for an interface element: it takes a colour from clips like an image does.
class Tint final : public Component, public AnimatedProperties {
public:
    glm::vec4 color{1, 1, 1, 1};
    bool ApplyAnimatedProperty(std::string_view property, const AnimatedValue& value) override {
        // False means the property is not one of this component's; true means it is, even when the
        // value below has another type and the colour stays as it was.
        if (property != "color") return false;
        if (const auto* c = std::get_if<glm::vec4>(&value)) color = *c;
        return true;
    }
};

// One clip keys a sprite frame, a child's position, rotation and scale, a
// colour and alpha on the root, an interface element's colour and a child's
// active flag.
const char* kController = R"({
  "states": [ { "name": "Show", "clip": "ShowClip", "loop": false } ],
  "clips": [ {
    "name": "ShowClip",
    "length": 1.0,
    "tracks": [
      { "property": "sprite", "fps": 2, "frames": ["Test/One", "Test/Two"] },
      { "property": "alpha", "keys": [[0, 0], [1, 1]] },
      { "property": "color", "keys": [[0, [1, 0, 0]], [0.5, [0, 0, 1, 1]]], "interpolation": "step" },
      { "path": "Arm", "property": "position.x", "keys": [[0, 0], [1, 2]] },
      { "path": "Arm", "property": "rotation.z", "keys": [[0, 0], [1, 90]] },
      { "path": "Arm", "property": "scale.y", "keys": [[0, 1], [1, 3]] },
      { "path": "Arm/Hand", "property": "active", "keys": [[0, false], [0.5, true]] },
      { "path": "Text", "property": "color", "keys": [[0, [0, 0, 0, 0]], [1, [1, 1, 1, 1]]] }
    ]
  } ]
})";

// Builds Visual with the children Arm and Text, and Hand under Arm, so that the clip's paths
// "Arm", "Arm/Hand" and "Text" lead from the animator's object to them. The controller is set
// before a test steps any time.
class AnimationClipTest : public ::testing::Test {
protected:
    AnimationClipTest() {
        files.Write("Test/One", ".svg", TempResources::Svg(10, 10, "#ff0000", "#ff0000"));
        files.Write("Test/Two", ".svg", TempResources::Svg(10, 10, "#00ff00", "#00ff00"));
        // Set before the controller is parsed, so that the sprite names in its frames are looked
        // for in the temporary folder.
        engine.resources().SetAssetRoot(files.root());
        engine.AddSystem<AnimationSystem>();
        engine.AddSystem<RenderSystem>();
        // The pointers are filled when LoadSceneNow runs this builder; until then they are null.
        engine.AddScene([this](Scene& scene) {
            root = &scene.CreateObject("Visual");
            sprite = &root->AddComponent<SpriteRenderer>();
            arm = &scene.CreateObject("Arm", root);
            hand = &scene.CreateObject("Hand", arm);
            text = &scene.CreateObject("Text", root).AddComponent<Tint>();
            animator = &root->AddComponent<Animator>();
        });
        engine.LoadSceneNow(0);
        std::string error;
        animator->SetController(
            AnimatorLibrary::Of(engine).Parse(nlohmann::json::parse(kController), "Test", error));
        // An ASSERT cannot be used in a constructor, so a parse error is reported here and the
        // test body still runs.
        EXPECT_TRUE(error.empty()) << error;
    }
    // Rounds to whole frames of 1/60 s: 0.25 gives 15 of them. Calls add up, as the clip plays on
    // from where the last one left it.
    void Seconds(double s) { engine.StepFrames(static_cast<int>(std::lround(s * 60)), 1.0 / 60); }

    // Declared before the engine and so destroyed after it: the folder outlives whatever the
    // engine loaded from it.
    TempResources files;
    Engine engine;
    GameObject* root = nullptr;
    GameObject* arm = nullptr;
    GameObject* hand = nullptr;
    SpriteRenderer* sprite = nullptr;
    Tint* text = nullptr;
    Animator* animator = nullptr;
};

} // namespace

TEST_F(AnimationClipTest, KeysReachSpritesChildrenColoursAndActiveFlags) {
    Seconds(0.25);
    ASSERT_TRUE(sprite->sprite);
    // At 2 frames a second each sprite lasts 0.5 s: 0.25 s still shows the first, 0.75 s the
    // second.
    EXPECT_EQ(sprite->sprite->name(), "Test/One");
    EXPECT_NEAR(sprite->color.w, 0.25f, 0.02f); // the alpha track, blended
    // The step track holds red until its key at 0.5 s. Only red, green and blue are compared,
    // since the alpha track drives w.
    EXPECT_EQ(glm::vec3(sprite->color), glm::vec3(1, 0, 0));
    // A quarter of the way through each pair of keys: 0 to 2 gives 0.5, 0 to 90 degrees gives
    // 22.5, and 1 to 3 gives 1.5.
    EXPECT_NEAR(arm->localPosition().x, 0.5f, 0.02f);
    EXPECT_NEAR(arm->localEulerAngles().z, 22.5f, 0.5f);
    EXPECT_NEAR(arm->localScale().y, 1.5f, 0.02f);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_NEAR(text->color.w, 0.25f, 0.02f);

    Seconds(0.5); // 0.75 s
    EXPECT_EQ(sprite->sprite->name(), "Test/Two");
    EXPECT_EQ(glm::vec3(sprite->color), glm::vec3(0, 0, 1)); // stepped, no blend
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_NEAR(arm->localPosition().x, 1.5f, 0.02f);

    Seconds(1.0); // past the end of a clip that plays once: held on its last pose
    // The held pose is the last key itself and no longer depends on the frame time, hence the much
    // tighter tolerances.
    EXPECT_NEAR(arm->localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(arm->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(text->color.x, 1.0f, 1e-4f);
}

TEST_F(AnimationClipTest, APathTheObjectLacksWarnsOnceAndTheRestStillPlays) {
    LogCapture log;
    // The arm pointer must not be used after this. Rebind follows so that the animator looks its
    // paths up again without the child.
    engine.scene().DestroyImmediate(*arm);
    animator->Rebind();
    animator->Play("Show", 0, 0);
    Seconds(0.5);
    // Playing the state again must not repeat the warning. It also starts the clip over: half a
    // second later the text's alpha is 0.5, where playing on would have brought it to 1.
    animator->Play("Show", 0, 0);
    Seconds(0.5);
    // Three tracks name the path "Arm", yet one warning covers them all. The quotes in the search
    // keep a message about "Arm/Hand" out of the count.
    EXPECT_EQ(log.Count("\"Arm\""), 1);
    EXPECT_NEAR(text->color.w, 0.5f, 0.02f);
}

// The controller lists its clip as a path instead of writing it out, so loading it has to read the
// second file too.
TEST(AnimatorResources, ControllersLoadByPathWithClipFilesAndMissingOnesWarnOnce) {
    TempResources files;
    files.Write("Animators/Clips/Blink", ".json",
                R"({ "length": 0.2, "events": [ { "time": 0.1, "function": "Blink" } ] })");
    files.Write("Animators/Eye", ".json",
                R"({ "defaultState": "Open", "states": [ { "name": "Open", "clip": "Blink" } ],
                     "clips": [ "Animators/Clips/Blink" ] })");
    Engine engine;
    engine.resources().SetAssetRoot(files.root());
    auto eye = AnimatorController::Load(engine, "Animators/Eye");
    ASSERT_TRUE(eye);
    ASSERT_EQ(eye->clips().size(), 1u);
    EXPECT_EQ(eye->clips()[0].name(), "Blink"); // a clip file is named after its file
    EXPECT_FLOAT_EQ(eye->clips()[0].length(), 0.2f);
    // A second load of the same path gives back the same controller object, not an equal copy.
    EXPECT_EQ(AnimatorController::Load(engine, "Animators/Eye"), eye);

    // Capture starts after the good loads, so the count below covers the missing controller alone.
    LogCapture log;
    EXPECT_FALSE(AnimatorController::Load(engine, "Animators/Ghost"));
    EXPECT_FALSE(AnimatorController::Load(engine, "Animators/Ghost"));
    // Two failed loads, one warning: the failure is remembered as well.
    EXPECT_EQ(log.WarningCount(), 1);
    EXPECT_TRUE(log.Contains("Animators/Ghost"));
}

TEST(AnimatorResources, BrokenControllersNameTheFieldAtFault) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text is valid JSON with a mistake in its content, and the field is the path the error
    // must contain, counted from zero. Where two entries clash, the later one is blamed: of two
    // states named A it is states[1].name, and of keys at times 1 and then 0 it is keys[1].
    const Case cases[] = {
        {R"({ "clips": [] })", "states"},
        {R"({ "states": [ { "clip": "X" } ] })", "states[0].name"},
        {R"({ "states": [ { "name": "A", "clip": "Nope" } ] })", "states[0].clip"},
        {R"({ "states": [ { "name": "A" }, { "name": "A" } ] })", "states[1].name"},
        {R"({ "states": [ { "name": "A", "next": "B" } ] })", "states[0].next"},
        {R"({ "defaultState": "B", "states": [ { "name": "A" } ] })", "defaultState"},
        {R"({ "states": [], "clips": [ { "name": "C", "tracks": [ { "property": "alpha", "keys": [[1, 0], [0, 1]] } ] } ] })",
         "clips[0].tracks[0].keys[1]"},
        {R"({ "states": [], "clips": [ { "name": "C", "tracks": [ { "property": "active", "keys": [[0, 1]] } ] } ] })",
         "clips[0].tracks[0]"},
        {R"({ "states": [], "clips": [ { "name": "C", "events": [ { "time": 0.1 } ] } ] })",
         "clips[0].events[0].function"},
        {R"({ "states": [], "clips": [ { "name": "C", "length": -1 } ] })", "clips[0].length"},
    };
    Engine engine;
    for (const Case& c : cases) {
        // Adds the case's text to a failure message, as every case fails on the same lines.
        SCOPED_TRACE(c.text);
        std::string error;
        auto controller = AnimatorLibrary::Of(engine).Parse(nlohmann::json::parse(c.text), "Broken", error);
        EXPECT_FALSE(controller);
        // A search and not a comparison: the message may say more around the field's path.
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    // A file that is not JSON at all: an empty controller, and a warning naming the file.
    TempResources files;
    // Written as a file because the broken text has to go through Load; the parse call used for
    // the cases above would throw on it before the library saw it.
    files.Write("Animators/Garbled", ".json", "{ states: ");
    engine.resources().SetAssetRoot(files.root());
    LogCapture log;
    EXPECT_FALSE(AnimatorController::Load(engine, "Animators/Garbled"));
    EXPECT_EQ(log.WarningCount(), 1);
    EXPECT_TRUE(log.Contains("Garbled.json"));
}
