// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/render/BackdropComposer.h"
#include "engine/render/BackendDraw.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/render/StaticLayerComposer.h"
#include "engine/render/TextureStore.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Camera;
class Engine;
class FollowCamera;
class ScreenDrawSource;
class Sprite;
class SpriteImage;
class SpriteRenderer;

// Cameras and drawing, in frame step 5: follow cameras move their cameras,
// then the frame is drawn through the back-end:
//   1. the whole window is cleared to the bar colour, the design area to the
//      main camera's background colour;
//   2. screen quads with negative sort keys (background canvases);
//   3. sprite renderers by sorting layer, order in layer, depth;
//   4. screen quads with keys of 0 and up (interface canvases);
//   5. the suspended overlay, when the window has lost its focus.
// Everything is clipped to the design area, so the bars stay clear. Steps 1 and 2,
// and the sprites of the backdrop layers, may be copied from a composed backdrop, and
// what stays put over it up to step 5 from a composed static layer.
class RenderSystem final : public EngineSystem {
public:
    // Screen quads at this key and above sit over the suspended overlay.
    static constexpr int kSuspendedOverlayKey = 1 << 24;
    // Where pictures are made between frames on the main thread, the most of a frame they take
    // (one picture at least, however long).
    static constexpr double kPictureSecondsPerFrame = 0.004;

    // Without a back-end the null back-end is used.
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr,
                          glm::vec2 designSize = {Letterbox::kDesignWidth, Letterbox::kDesignHeight});
    ~RenderSystem() override;

    // Replaces the back-end; textures are made again on it as they are drawn.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    // SDL's software renderer drawing into a width x height picture of its own;
    // needs no display. Null (with a warning) when it cannot be made.
    static std::unique_ptr<RenderBackend> SoftwareBackend(int width, int height);
    RenderBackend& backend() { return *_backend.backend; }

    // --- for other systems that draw in screen space ---
    TextureStore& textures() { return _textures; }
    void AddScreenSource(ScreenDrawSource& source);
    void RemoveScreenSource(ScreenDrawSource& source);

    // The window and the mapping of design pixels into it.
    glm::ivec2 screenSize() const { return _backend.backend->outputSize(); }
    glm::vec2 designSize() const { return _designSize; }
    Letterbox letterbox() const;

    // The camera the frame is drawn with: the first enabled camera, in the order they were enabled.
    Camera* mainCamera() const;
    // Through the main camera; a view of the design size centred on the origin
    // with orthographic size 5 when there is none.
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    glm::vec3 ScreenToWorld(const glm::vec2& screen, float worldZ = 0) const;

    // Makes pictures into pixels ahead of their first draw, through the raster
    // cache when it has a folder (`rasterizer().SetCacheFolder`).
    SpriteRasterizer& rasterizer() { return _rasterizer; }
    // Queues every sprite the engine's sprite library holds (all a loaded scene
    // can draw, inactive templates included) at the size the current view would
    // draw it at scale 1. Done as a loaded scene's first frame begins, on a new
    // back-end and when the library grows; the null back-end needs nothing made.
    void PreparePictures();
    // Queues the pictures of these interface quads at the size they would be drawn at now
    // (vector pictures only; the others are made at their own size by PreparePictures).
    void PrepareScreenPictures(const ScreenDrawList& quads);

    // --- the frame ---
    void OnSceneLoaded(Scene& scene) override;
    void OnBeginFrame() override;
    void OnLateFrame(float deltaTime) override;
    void OnSceneUnloaded() override;
    // Draws the scene as it stands and shows it (frame step 5 does this; the
    // application calls it again while the window is suspended).
    void DrawFrame();
    // While set, frames carry the suspended overlay.
    void SetSuspended(bool suspended) { _suspended = suspended; }
    bool suspended() const { return _suspended; }
    // Renders the scene as it stands through SDL's software renderer into a
    // width x height PNG. Needs no display. False (with a warning) when it fails.
    bool SaveScreenshot(const std::string& path, int width, int height);

    // The backdrop: the bars, the main camera's background colour, the screen quads with
    // negative keys and the sprites in sorting layers up to and including `highestLayer`.
    // It is composed into one texture and copied from it while it looks the same (see
    // BackdropComposer), so layers that stay put on screen (a screen-wide sky, a skyline
    // on the camera) cost one copy a frame. Unset (the default), or after a scene load,
    // everything is drawn every frame.
    void SetBackdropLayers(std::optional<int> highestLayer) { _backdropLayers = highestLayer; }
    std::optional<int> backdropLayers() const { return _backdropLayers; }
    // The composer of the current back-end: how often it composed, whether the last frame was copied.
    const BackdropComposer& backdrop() const { return _backend.backdrop; }
    // Over a composed backdrop, the draws that stay put (the sprites above it and the interface
    // below the suspended overlay) are composed with it and copied too (see StaticLayerComposer).
    const StaticLayerComposer& staticLayer() const { return _backend.staticLayer; }

    // The sprite renderers of the last drawn frame, in the order they were drawn.
    const std::vector<const SpriteRenderer*>& lastDrawOrder() const { return _lastOrder; }
    uint64_t framesDrawn() const { return _framesDrawn; }

    // --- registration by the components themselves ---
    void Register(SpriteRenderer& renderer);
    void Unregister(SpriteRenderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(FollowCamera& camera);
    void Unregister(FollowCamera& camera);

private:
    // Textures made on one back-end: sprite pictures per raster size, and store textures.
    struct BackendState {
        std::unique_ptr<RenderBackend> backend;
        // Entries hold their picture, so its address cannot be reused while they are cached.
        struct ImageTexture {
            std::shared_ptr<const SpriteImage> image;
            BackendTexture texture = 0;
            uint64_t lastUsed = 0;
        };
        struct StepKey {
            const SpriteImage* image;
            int step;
            bool operator==(const StepKey&) const = default;
        };
        struct StepKeyHash {
            size_t operator()(const StepKey& k) const {
                return std::hash<const void*>{}(k.image) ^
                       (static_cast<size_t>(k.step) * 0x9e3779b97f4a7c15ull);
            }
        };
        // Pictures at a quarter-octave step of their drawn size (for sizes that keep changing).
        std::unordered_map<StepKey, ImageTexture, StepKeyHash> images;
        // Each vector picture at exactly the size it is drawn at, made again when that settles elsewhere.
        struct ExactTexture {
            std::shared_ptr<const SpriteImage> image;
            BackendTexture texture = 0;
            float scale = 0;
            // A size asked of the rasterizer and not made yet; the old texture is drawn meanwhile.
            glm::ivec2 pending{0, 0};
            // Step textures of this picture, which hold it too.
            int steps = 0;
            uint64_t madeAt = 0;
            uint64_t lastUsed = 0;
            // The picture could not be read; its warning was given once.
            bool failed = false;
        };
        std::unordered_map<const SpriteImage*, ExactTexture> exact;
        struct StoreTexture {
            BackendTexture texture = 0;
            uint64_t version = 0;
        };
        std::unordered_map<TextureId, StoreTexture> store;
        uint64_t storeDestroyCount = 0;
        BackdropComposer backdrop;
        StaticLayerComposer staticLayer;
        void Release();
    };
    struct ViewMapping;
    struct DrawItem {
        SpriteRenderer* renderer;
        int layer;
        int order;
        float depth;
        uint64_t registration;
    };

    void UpdateCameras(float deltaTime);
    void Draw(BackendState& target);
    // The renderer's world corners and depth, made again only when its pose, sprite or flips changed.
    static void UpdateCorners(SpriteRenderer& renderer);
    // The renderer's or quad's texture and screen corners; false when there is nothing to draw
    // (out of view, faded out, no picture yet).
    bool ResolveSprite(BackendState& target, SpriteRenderer& renderer, const ViewMapping& view,
                       BackendDraw& draw);
    bool ResolveScreenQuad(BackendState& target, const ScreenQuad& quad, const Letterbox& box,
                           BackendDraw& draw);
    void DrawSuspendedOverlay(BackendState& target, const Letterbox& box);
    BackendTexture ImageTextureFor(BackendState& target, const Sprite& sprite,
                                   float screenPixelsPerPicturePixel);
    BackendTexture BucketTextureFor(BackendState& target, const std::shared_ptr<const SpriteImage>& image,
                                    float screenPixelsPerPicturePixel);
    // The picture at `want` as a texture: from the rasterizer (waiting for it only
    // with `wait`; else 0 while it is being made), or through the null back-end.
    BackendTexture MakePicture(BackendState& target, const std::shared_ptr<const SpriteImage>& image,
                               glm::ivec2 want, bool wait, bool& failed);
    glm::vec2 ViewPixelsPerUnit() const;
    BackendTexture StoreTextureFor(BackendState& target, TextureId id);
    void ReleaseDestroyedStoreTextures(BackendState& target);
    void EvictUnused(BackendState& target);

    SpriteRasterizer _rasterizer;
    // Pictures the interface draws, at its elements' sizes, and so not made at the view's.
    std::unordered_map<const SpriteImage*, std::shared_ptr<const SpriteImage>> _screenPictures;
    BackendState _backend;
    Engine* _engine = nullptr;
    size_t _preparedLibrarySize = 0;
    glm::vec2 _designSize;
    TextureStore _textures;
    ScreenDrawList _screenList;
    std::vector<ScreenDrawSource*> _screenSources;
    std::vector<SpriteRenderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<FollowCamera*> _followCameras;
    std::vector<DrawItem> _drawItems;
    std::vector<const SpriteRenderer*> _lastOrder;
    // The frame's draws over the backdrop, up to the suspended overlay.
    std::vector<BackendDraw> _overBackdrop;
    std::vector<uint32_t> _screenOrder;
    uint64_t _nextRegistration = 1;
    uint64_t _framesDrawn = 0;
    uint64_t _drawCounter = 0;
    std::optional<int> _backdropLayers;
    bool _suspended = false;
    bool _firstFrameLogged = false;
    std::chrono::steady_clock::time_point _createdAt = std::chrono::steady_clock::now();
};

} // namespace engine
