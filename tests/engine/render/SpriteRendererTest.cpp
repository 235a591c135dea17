// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/SpriteRenderer.h"
#include "TempResources.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Checks which sprites a RenderSystem draws, in what order, and how often their pictures are
// loaded into the back-end. The fixture writes small pictures into a temporary folder, makes it
// the asset root before sprites are loaded by path, and builds a scene of a camera plus the test's
// own objects. A test then steps the engine by hand and reads the names in the last draw order,
// the counters of a null back-end or the captured log. Back-ends are swapped in before the scene
// is loaded.
struct Placed {
    const char* name;
    int layer;
    int order;
    float z;
};

class SpriteRendererTest : public ::testing::Test {
protected:
    SpriteRendererTest() {
        files.Write("Test/Square", ".svg", TempResources::Svg(100, 100, "#ff0000", "#ff0000"));
        engine.resources().SetAssetRoot(files.root());
        render = &engine.AddSystem<RenderSystem>();
    }
    // Adds a fresh scene on each call and switches to it at once. The tests' callbacks capture
    // locals by reference and fill in pointers that are used right after this returns, so the
    // scene has to be built before then.
    void Load(std::function<void(Scene&)> build) {
        int index = engine.AddScene([build = std::move(build)](Scene& scene) {
            scene.CreateObject("Camera").AddComponent<Camera>();
            build(scene);
        });
        engine.LoadSceneNow(index);
    }
    // Hands back the renderer itself so that a test can go on to scale it, empty it or keep its
    // address for later frames.
    static SpriteRenderer& AddSquare(Scene& scene, const Placed& p) {
        GameObject& o = scene.CreateObject(p.name);
        o.SetLocalPosition({0, 0, p.z});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.LoadSprite("Test/Square");
        r.sortingLayer = p.layer;
        r.sortingOrder = p.order;
        return r;
    }
    // Reads each name through the renderer's live object, first drawn first. After destroying an
    // object, step the engine before calling this.
    std::vector<std::string> DrawnNames() const {
        std::vector<std::string> names;
        for (const SpriteRenderer* r : render->lastDrawOrder())
            names.push_back(r->gameObject().name());
        return names;
    }

    // Declared before the engine, so it is destroyed after it and the folder outlasts everything
    // that may read from it.
    TempResources files;
    Engine engine;
    RenderSystem* render = nullptr;
};

} // namespace

TEST_F(SpriteRendererTest, DrawOrderIsSortingLayerThenOrderThenDepthThenEnableOrder) {
    struct Case {
        const char* name;
        std::vector<Placed> sprites; // enabled in this order
        std::vector<std::string> drawn;
    };
    // In the first case A has the lower order (-5 against 10) and lies farther away (0 against
    // -5), yet B is drawn first because its layer is 0 and A's is 1. In the third, B is enabled
    // last but goes first because its z is 3 against 1.
    const std::vector<Case> cases = {
        {"the layer wins over order and depth", {{"A", 1, -5, 0}, {"B", 0, 10, -5}}, {"B", "A"}},
        {"the order wins over depth", {{"A", 0, 2, -1}, {"B", 0, 1, 5}}, {"B", "A"}},
        {"farther (larger z) goes first", {{"A", 0, 0, 1}, {"B", 0, 0, 3}}, {"B", "A"}},
        {"ties keep the order of enabling",
         {{"A", 0, 0, 0}, {"B", 0, 0, 0}, {"C", 0, 0, 0}},
         {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the same names, and each expected list holds one case's sprites, so
        // those of the scene before must have left the draw order.
        Load([&](Scene& scene) {
            for (const Placed& p : c.sprites)
                AddSquare(scene, p);
        });
        engine.Step(1.0 / 60);
        EXPECT_EQ(DrawnNames(), c.drawn);
    }
}

TEST_F(SpriteRendererTest, OnlyEnabledRenderersOfActiveObjectsWithASpriteAreDrawn) {
    SpriteRenderer* off = nullptr;
    GameObject* hidden = nullptr;
    Load([&](Scene& scene) {
        AddSquare(scene, {"Shown", 0, 0, 0});
        off = &AddSquare(scene, {"Disabled", 0, 0, 0});
        hidden = &AddSquare(scene, {"Inactive", 0, 0, 0}).gameObject();
        // This renderer stays enabled on an active object; having no sprite is all that keeps it
        // out of both lists below.
        AddSquare(scene, {"Empty", 0, 0, 0}).sprite.reset();
    });
    off->SetEnabled(false);
    hidden->SetActive(false);
    engine.Step(1.0 / 60);
    EXPECT_EQ(DrawnNames(), std::vector<std::string>{"Shown"});
    off->SetEnabled(true);
    hidden->SetActive(true);
    engine.Step(1.0 / 60);
    // Layer, order and depth are equal, so the order of enabling decides: Shown was never off, and
    // Disabled came back before Inactive.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Shown", "Disabled", "Inactive"}));
}

TEST_F(SpriteRendererTest, ObjectDestroyedAtOnceIsNoLongerDrawn) {
    GameObject* doomed = nullptr;
    Load([&](Scene& scene) {
        doomed = &AddSquare(scene, {"Doomed", 0, 0, 0}).gameObject();
        AddSquare(scene, {"Stays", 0, 0, 0});
    });
    // Draws Doomed once first, so the render system already knows it when it is destroyed.
    engine.Step(1.0 / 60);
    engine.scene().DestroyImmediate(*doomed);
    engine.StepFrames(2, 1.0 / 60);
    EXPECT_EQ(DrawnNames(), std::vector<std::string>{"Stays"});
}

TEST_F(SpriteRendererTest, AnimatedPropertiesSetTheSpriteColourAlphaAndFlips) {
    files.Write("Test/Other", ".svg", TempResources::Svg(50, 50, "#00ff00", "#00ff00"));
    SpriteRenderer* r = nullptr;
    Load([&](Scene& scene) { r = &AddSquare(scene, {"Animated", 0, 0, 0}); });
    // A string value is taken as a resource path, as in LoadSprite.
    EXPECT_TRUE(r->ApplyAnimatedProperty("sprite", std::string_view("Test/Other")));
    ASSERT_TRUE(r->sprite);
    EXPECT_EQ(r->sprite->name(), "Test/Other");
    EXPECT_TRUE(r->ApplyAnimatedProperty("color", glm::vec4(0.5f, 0.25f, 1, 1)));
    // Replaces the fourth component alone: the 1 set through "color" becomes 0.3 and the other
    // three stay.
    EXPECT_TRUE(r->ApplyAnimatedProperty("alpha", 0.3f));
    EXPECT_EQ(r->color, glm::vec4(0.5f, 0.25f, 1, 0.3f));
    EXPECT_TRUE(r->ApplyAnimatedProperty("flipX", true));
    EXPECT_TRUE(r->flipX);
    EXPECT_TRUE(r->ApplyAnimatedProperty("enabled", false));
    EXPECT_FALSE(r->enabled());
    // An unknown property name is refused, and so is a known one given a value of the wrong type.
    EXPECT_FALSE(r->ApplyAnimatedProperty("volume", 1.0f));
    EXPECT_FALSE(r->ApplyAnimatedProperty("alpha", std::string_view("opaque")));
}

TEST_F(SpriteRendererTest, PicturesAreRasterisedOnceAtASteadySizeAndNotEveryFrameWhileItChanges) {
    auto owned = std::make_unique<NullRenderBackend>();
    // The render system takes ownership of the back-end below; this reference keeps its counters
    // within reach.
    NullRenderBackend& backend = *owned;
    render->SetBackend(std::move(owned));
    SpriteRenderer* r = nullptr;
    Load([&](Scene& scene) { r = &AddSquare(scene, {"Pulsing", 0, 0, 0}); });
    engine.StepFrames(20, 1.0 / 60);
    EXPECT_EQ(backend.imageLoads(), 1);
    // A scale that changes every frame (a pulse, a zoom) for two seconds.
    for (int i = 0; i < 120; ++i) {
        // Grows from 1 to about 1.79, a new size on each of the 120 frames. Rasterising every time
        // would go far past the limit of 12 loads.
        const float s = 1.0f + 0.8f * static_cast<float>(i) / 120.0f;
        r->gameObject().SetLocalScale({s, s, 1});
        engine.Step(1.0 / 60);
    }
    EXPECT_LE(backend.imageLoads(), 12);
    // Once it settles, it is rasterised at its new size and stays so.
    engine.StepFrames(40, 1.0 / 60);
    // How many loads the settling takes is left open; what matters is that 40 further frames add
    // none.
    const int settled = backend.imageLoads();
    engine.StepFrames(40, 1.0 / 60);
    EXPECT_EQ(backend.imageLoads(), settled);
}

TEST_F(SpriteRendererTest, OnePictureDrawnAtTwoSteadySizesIsNotRasterisedOverAndOver) {
    // Two clouds of one picture at different scales: each size is steady, so after
    // the first frames nothing should be rasterised again, however long they stay.
    auto owned = std::make_unique<NullRenderBackend>();
    NullRenderBackend& backend = *owned;
    render->SetBackend(std::move(owned));
    Load([&](Scene& scene) {
        AddSquare(scene, {"Small", 0, 0, 0});
        AddSquare(scene, {"Big", 0, 1, 0}).gameObject().SetLocalScale({2.5f, 2.5f, 1});
    });
    engine.StepFrames(60, 1.0 / 60);
    const int warmedUp = backend.imageLoads();
    // One load for each of the two sizes, with one to spare while they settle.
    EXPECT_LE(warmedUp, 3);
    engine.StepFrames(300, 1.0 / 60);
    EXPECT_EQ(backend.imageLoads(), warmedUp);
    EXPECT_LE(backend.liveTextures(), 2);
}

TEST_F(SpriteRendererTest, ASpriteMadeWhereAFreedOneLivedIsPlacedByItsOwnSize) {
    // The renderer's corners are cached against its sprite. A sprite made after the
    // last one was let go may get the same address; it must not inherit that one's
    // corners. Here the first is a speck off the left of the view, the second wide
    // enough to reach into it.
    auto owned = std::make_unique<NullRenderBackend>();
    NullRenderBackend& backend = *owned;
    render->SetBackend(std::move(owned));
    const std::string speck = files.Write("Test/Speck", ".svg", TempResources::Svg(10, 10, "#fff", "#fff"));
    const std::string wide = files.Write("Test/Wide", ".svg", TempResources::Svg(4000, 10, "#fff", "#fff"));
    SpriteRenderer* r = nullptr;
    Load([&](Scene& scene) { r = &AddSquare(scene, {"Swapped", 0, 0, 0}); });
    r->gameObject().SetLocalPosition({-20, 0, 0});
    // Whether a new sprite gets the freed address is up to the allocator, so the swap is tried
    // several times.
    for (int i = 0; i < 4; ++i) {
        r->SetSprite(SpriteLibrary::LoadFile(speck, "Speck"));
        engine.Step(1.0 / 60);
        EXPECT_EQ(backend.quadsLastFrame(), 0) << "the speck is out of view";
        // Lets go of the sprite before the next is made; with both alive they could not share an
        // address.
        r->sprite.reset();
        engine.Step(1.0 / 60);
        r->SetSprite(SpriteLibrary::LoadFile(wide, "Wide"));
        engine.Step(1.0 / 60);
        EXPECT_EQ(backend.quadsLastFrame(), 1) << "the wide sprite reaches into view";
        r->sprite.reset();
        engine.Step(1.0 / 60);
    }
}

TEST_F(SpriteRendererTest, APictureTheDecoderCannotReadWarnsOnceNotEveryFrame) {
    // A PNG whose header is sound (so the sprite loads) but whose pixels are missing.
    const unsigned char head[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0,  0, 0, 13, 'I', 'H', 'D',
                                  'R',  0,   0,   0,   10,   0,    0,    0,    10, 8, 6, 0,  0,   0};
    // The length is passed because the bytes contain zeros, where a string made from the pointer
    // alone would end.
    files.Write("Test/Broken", ".png", std::string(reinterpret_cast<const char*>(head), sizeof(head)));
    render->SetBackend(RenderSystem::SoftwareBackend(320, 180));
    Load([&](Scene& scene) { AddSquare(scene, {"Broken", 0, 0, 0}).LoadSprite("Test/Broken"); });
    // Starts after the scene is loaded, so the one warning expected comes from the five frames.
    LogCapture log;
    engine.StepFrames(5, 1.0 / 60);
    EXPECT_EQ(log.WarningCount(), 1);
    EXPECT_TRUE(log.Contains("Broken.png"));
}
