// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Core.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenDrawSource.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Submits one quad with the given texture every frame.
class OneQuad final : public ScreenDrawSource {
public:
    TextureId texture = kNoTexture;
    // Adds the quad whatever the state of the texture, so a destroyed one is still submitted and
    // it is left to the render system to drop it.
    void SubmitScreenItems(ScreenDrawList& list) override {
        ScreenQuad q;
        q.texture = texture;
        q.position = {100, 100};
        q.size = {64, 64};
        list.Add(q);
    }
};

} // namespace

TEST(TextureStore, KeepsPixelsAndCountsVersions) {
    TextureStore store;
    std::vector<uint8_t> pixels(4 * 4 * 4, 200);
    TextureId id = store.CreateTexture(4, 4, pixels.data());
    ASSERT_NE(id, kNoTexture);
    EXPECT_EQ(store.SizeOf(id), glm::ivec2(4, 4));
    uint64_t v = store.Find(id)->version;
    // Changes the caller's buffer first; the update then has to bring the 7 into the store and
    // raise the version.
    pixels[0] = 7;
    EXPECT_TRUE(store.UpdateTexture(id, pixels.data()));
    EXPECT_EQ(store.Find(id)->pixels[0], 7);
    EXPECT_GT(store.Find(id)->version, v);
    // 8 by 2 takes the same 64 bytes as 4 by 4, so only the dimensions passed in can change the
    // size.
    std::vector<uint8_t> bigger(8 * 2 * 4, 1);
    EXPECT_TRUE(store.UpdateTexture(id, 8, 2, bigger.data()));
    EXPECT_EQ(store.SizeOf(id), glm::ivec2(8, 2));
    store.DestroyTexture(id);
    EXPECT_FALSE(store.Contains(id));
    EXPECT_FALSE(store.UpdateTexture(id, pixels.data()));
    // A side of zero or missing pixels gives no texture.
    EXPECT_EQ(store.CreateTexture(0, 4, pixels.data()), kNoTexture);
    EXPECT_EQ(store.CreateTexture(4, 4, nullptr), kNoTexture);
}

TEST(TextureStore, UploadsWhenFirstDrawnAgainAfterAnUpdateAndFreesAfterDestroy) {
    auto owned = std::make_unique<NullRenderBackend>();
    NullRenderBackend& backend = *owned;
    Engine engine;
    RenderSystem& render = engine.AddSystem<RenderSystem>(std::move(owned));
    OneQuad source;
    render.AddScreenSource(source);
    std::vector<uint8_t> pixels(16 * 16 * 4, 255);
    source.texture = render.textures().CreateTexture(16, 16, pixels.data());
    EXPECT_EQ(backend.uploads(), 0); // nothing until it is drawn

    engine.StepFrames(3, 1.0 / 60);
    EXPECT_EQ(backend.uploads(), 1);
    EXPECT_EQ(backend.liveTextures(), 1);
    EXPECT_EQ(backend.quadsLastFrame(), 1);

    // The pixels are the same as before: the update itself calls for the upload, not a difference
    // in content.
    render.textures().UpdateTexture(source.texture, pixels.data());
    engine.Step(1.0 / 60);
    EXPECT_EQ(backend.uploads(), 2);

    render.textures().DestroyTexture(source.texture);
    // The back-end's copy is freed by the next frame, not by the destroy call alone.
    engine.Step(1.0 / 60);
    EXPECT_EQ(backend.liveTextures(), 0);
    EXPECT_EQ(backend.quadsLastFrame(), 0);
    // The source is declared after the engine and so is destroyed first; it is taken off the
    // render system while both still exist.
    render.RemoveScreenSource(source);
}
