// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ScreenDrawSource.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "render/SdlRenderBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr glm::vec4 kBarColor{0, 0, 0, 1};
// Sizes that keep changing are served from pictures rasterised at quarter-octave
// steps, so a zooming camera does not make a new texture every frame.
constexpr int kStepsPerOctave = 4;
constexpr int kMinBucket = -5 * kStepsPerOctave;
constexpr int kMaxBucket = 3 * kStepsPerOctave;
constexpr int kMaxTextureSide = 4096;
// Textures not drawn for this many frames are let go.
constexpr uint64_t kEvictAfterFrames = 600;
// A picture drawn within this much of its rasterised size uses it as it is.
constexpr float kExactTolerance = 0.015f;
// A rasterised size is kept at least this many frames before it is made again.
constexpr uint64_t kSettleFrames = 30;

// The exact raster size of a vector picture drawn at `s` screen pixels per picture pixel.
glm::ivec2 ExactSize(const SpriteImage& image, float& s) {
    glm::vec2 w = glm::ceil(glm::vec2(image.size()) * s);
    const float biggest = std::max(w.x, w.y);
    if (biggest > kMaxTextureSide) {
        w = glm::ceil(w * (kMaxTextureSide / biggest));
        s *= kMaxTextureSide / biggest;
    }
    return glm::max(glm::ivec2(w), glm::ivec2(1, 1));
}

template <class T> bool AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}

template <class T> void EraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

} // namespace

// World to screen for one frame: x * scale + offset, y flipped.
struct RenderSystem::ViewMapping {
    glm::vec2 scale;
    glm::vec2 offset;
    glm::vec4 viewport;
    glm::vec2 Map(float x, float y) const { return {x * scale.x + offset.x, offset.y - y * scale.y}; }
};

void RenderSystem::BackendState::Release() {
    if (!backend) return;
    staticLayer.Release(*backend);
    backdrop.Release(*backend);
    for (auto& [key, t] : images) {
        if (t.texture) backend->DestroyTexture(t.texture);
    }
    for (auto& [key, t] : exact) {
        if (t.texture) backend->DestroyTexture(t.texture);
    }
    exact.clear();
    for (auto& [id, t] : store) {
        if (t.texture) backend->DestroyTexture(t.texture);
    }
    images.clear();
    store.clear();
}

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend, glm::vec2 designSize)
    : _designSize(designSize) {
    _backend.backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

RenderSystem::~RenderSystem() {
    // Components that outlive the system (they should not) must not call back.
    for (SpriteRenderer* r : _renderers)
        r->_system = nullptr;
    for (Camera* c : _cameras)
        c->_system = nullptr;
    for (FollowCamera* f : _followCameras)
        f->_system = nullptr;
    _backend.Release();
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    _backend.Release();
    _backend.backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
    _backend.storeDestroyCount = _textures.destroyCount();
    _preparedLibrarySize = 0;
    PreparePictures();
}

void RenderSystem::OnSceneLoaded(Scene& scene) {
    // Called before the scene is built: its pictures are queued as its first frame begins.
    _engine = &scene.engine();
    _preparedLibrarySize = 0;
    // The backdrop layers belong to the scene that declared them.
    _backdropLayers.reset();
}

void RenderSystem::OnBeginFrame() {
    PreparePictures();
}

glm::vec2 RenderSystem::ViewPixelsPerUnit() const {
    const Camera* cam = mainCamera();
    const float ortho = cam && cam->orthographicSize > 0 ? cam->orthographicSize : 5.0f;
    const float ppu = _designSize.y * letterbox().scale() / (2.0f * ortho);
    return {ppu, ppu};
}

void RenderSystem::PreparePictures() {
    if (!_engine || _backend.backend->isNull()) return;
    SpriteLibrary& library = SpriteLibrary::Of(*_engine);
    if (library.cachedCount() == _preparedLibrarySize) return;
    _preparedLibrarySize = library.cachedCount();
    const float screenPerUnit = ViewPixelsPerUnit().x;
    for (const auto& [path, sprite] : library.sprites()) {
        if (!sprite || !sprite->image()) continue;
        const SpriteImage& image = *sprite->image();
        if (!image.isVector()) {
            _rasterizer.Request(sprite->image(), image.size());
            continue;
        }
        auto found = _backend.exact.find(&image);
        if (found != _backend.exact.end() && found->second.texture) continue;
        // An interface picture is drawn at its element's size, never at the view's.
        if (_screenPictures.count(&image) != 0) continue;
        float s = screenPerUnit / sprite->pixelsPerUnit();
        _rasterizer.Request(sprite->image(), ExactSize(image, s));
    }
}

void RenderSystem::PrepareScreenPictures(const ScreenDrawList& quads) {
    if (!_engine || _backend.backend->isNull()) return;
    const float perDesignPixel = Letterbox(_designSize, glm::vec2(_backend.backend->outputSize())).scale();
    for (const ScreenQuad& quad : quads.items()) {
        if (!quad.sprite || !quad.sprite->image() || !quad.sprite->image()->isVector()) continue;
        const glm::vec4 rect = quad.sprite->rect();
        // As a drawn quad works it out: screen pixels over picture pixels, the larger way.
        float s = std::max(
            quad.size.x * perDesignPixel / std::max(rect.z * std::fabs(quad.uv.z - quad.uv.x), 1.0f),
            quad.size.y * perDesignPixel / std::max(rect.w * std::fabs(quad.uv.w - quad.uv.y), 1.0f));
        if (!std::isfinite(s) || s <= 0) continue;
        const SpriteImage& image = *quad.sprite->image();
        if (_screenPictures.emplace(&image, quad.sprite->image()).second) {
            // Queued at the view's size with the library's other pictures, which the interface
            // never draws it at: that picture would wait, unasked for, as long as the run.
            float atView = ViewPixelsPerUnit().x / quad.sprite->pixelsPerUnit();
            const glm::ivec2 viewSize = ExactSize(image, atView);
            if (viewSize != ExactSize(image, s)) _rasterizer.Discard(image, viewSize);
        }
        auto found = _backend.exact.find(&image);
        if (found != _backend.exact.end() && found->second.texture &&
            std::fabs(s / found->second.scale - 1.0f) <= kExactTolerance)
            continue;
        _rasterizer.Request(quad.sprite->image(), ExactSize(image, s));
    }
}

BackendTexture RenderSystem::MakePicture(BackendState& target,
                                         const std::shared_ptr<const SpriteImage>& image, glm::ivec2 want,
                                         bool wait, bool& failed) {
    failed = false;
    glm::ivec2 made{0, 0};
    if (target.backend->isNull()) {
        const BackendTexture t =
            target.backend->LoadImage(image->file(), image->isVector(), want.x, want.y, made);
        failed = t == 0;
        return t;
    }
    std::unique_ptr<SpriteRasterizer::Pixels> pixels = _rasterizer.Take(image, want, wait);
    if (!pixels) return 0;
    if (!pixels->error.empty()) {
        Log::Warning(pixels->error);
        failed = true;
        return 0;
    }
    const BackendTexture t =
        target.backend->CreateTexture(pixels->size.x, pixels->size.y, pixels->rgba.data());
    failed = t == 0;
    return t;
}

void RenderSystem::AddScreenSource(ScreenDrawSource& source) {
    AddOnce(_screenSources, &source);
}

void RenderSystem::RemoveScreenSource(ScreenDrawSource& source) {
    EraseOne(_screenSources, &source);
}

Letterbox RenderSystem::letterbox() const {
    return Letterbox(_designSize, glm::vec2(screenSize()));
}

Camera* RenderSystem::mainCamera() const {
    for (Camera* c : _cameras) {
        if (!c->IsDestroyed() && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

glm::vec2 RenderSystem::WorldToScreen(const glm::vec3& world) const {
    if (Camera* c = mainCamera()) return c->WorldToScreenPoint(world);
    Letterbox box = letterbox();
    glm::vec2 half(5.0f * _designSize.x / _designSize.y, 5.0f);
    glm::vec2 rel = glm::vec2(world.x, world.y) / (2.0f * half);
    return box.DesignToScreen({(0.5f + rel.x) * _designSize.x, (0.5f - rel.y) * _designSize.y});
}

glm::vec3 RenderSystem::ScreenToWorld(const glm::vec2& screen, float worldZ) const {
    if (Camera* c = mainCamera()) return c->ScreenToWorldPoint(screen, worldZ);
    glm::vec2 d = letterbox().ScreenToDesign(screen);
    glm::vec2 half(5.0f * _designSize.x / _designSize.y, 5.0f);
    glm::vec2 rel(d.x / _designSize.x - 0.5f, 0.5f - d.y / _designSize.y);
    return {rel.x * 2.0f * half.x, rel.y * 2.0f * half.y, worldZ};
}

void RenderSystem::Register(SpriteRenderer& renderer) {
    if (AddOnce(_renderers, &renderer)) renderer._registration = _nextRegistration++;
}

void RenderSystem::Unregister(SpriteRenderer& renderer) {
    EraseOne(_renderers, &renderer);
    // The recorded order may point at it; it is only good until the scene changes.
    _lastOrder.clear();
}

void RenderSystem::Register(Camera& camera) {
    AddOnce(_cameras, &camera);
}

void RenderSystem::Unregister(Camera& camera) {
    EraseOne(_cameras, &camera);
}

void RenderSystem::Register(FollowCamera& camera) {
    AddOnce(_followCameras, &camera);
}

void RenderSystem::Unregister(FollowCamera& camera) {
    EraseOne(_followCameras, &camera);
}

void RenderSystem::OnSceneUnloaded() {
    _lastOrder.clear();
}

void RenderSystem::OnLateFrame(float deltaTime) {
    UpdateCameras(deltaTime);
    DrawFrame();
}

void RenderSystem::UpdateCameras(float deltaTime) {
    // Index loop: a camera update touches only transforms, but stay safe if the list changes.
    for (size_t i = 0; i < _followCameras.size(); ++i) {
        FollowCamera* f = _followCameras[i];
        if (!f->IsDestroyed() && f->isActiveAndEnabled()) f->UpdateCamera(deltaTime);
    }
}

void RenderSystem::DrawFrame() {
    Draw(_backend);
    ++_framesDrawn;
    if (!_firstFrameLogged && !_backend.backend->isNull()) {
        // Start-up is measured to the first frame a player sees; headless runs keep their log free of times.
        _firstFrameLogged = true;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - _createdAt);
        Log::InfoF("First frame drawn ", ms.count(), " ms after the renderer was set up");
    }
}

std::unique_ptr<RenderBackend> RenderSystem::SoftwareBackend(int width, int height) {
    return SdlRenderBackend::Offscreen(width, height);
}

bool RenderSystem::SaveScreenshot(const std::string& path, int width, int height) {
    BackendState shot;
    shot.backend = SoftwareBackend(width, height);
    if (!shot.backend) {
        Log::WarningF("Screenshot ", path, " not taken: no software renderer");
        return false;
    }
    shot.storeDestroyCount = _textures.destroyCount();
    Draw(shot);
    const bool ok = shot.backend->SavePng(path);
    shot.Release();
    if (ok) Log::InfoF("Screenshot written to ", path, " (", width, " x ", height, ")");
    return ok;
}

void RenderSystem::Draw(BackendState& target) {
    RenderBackend& out = *target.backend;
    ++_drawCounter;
    ReleaseDestroyedStoreTextures(target);
    if (&target == &_backend) {
        PreparePictures();
        // Where there are no workers (a browser's page), the pictures asked for are made here,
        // a few milliseconds of each frame.
        _rasterizer.MakeQueued(kPictureSecondsPerFrame);
        for (const std::string& message : _rasterizer.TakeMessages())
            Log::Warning(message);
    }
    const Letterbox box(_designSize, glm::vec2(out.outputSize()));
    const glm::vec2 origin = box.viewportOrigin(), size = box.viewportSize();
    // The design area's edges rounded to whole pixels each, not its corner and size
    // apiece: at odd window sizes the latter ends a pixel off, over a bar or short of it.
    const glm::vec2 edgeLo = glm::round(origin), edgeHi = glm::round(origin + size);
    const glm::vec4 viewport(edgeLo.x, edgeLo.y, edgeHi.x - edgeLo.x, edgeHi.y - edgeLo.y);

    Camera* cam = mainCamera();
    const glm::vec4 background = cam ? cam->backgroundColor : glm::vec4(0.08f, 0.08f, 0.12f, 1.0f);

    // The screen quads of this frame, in key order (stable within a key).
    _screenList.Clear();
    for (size_t i = 0; i < _screenSources.size(); ++i)
        _screenSources[i]->SubmitScreenItems(_screenList);
    const auto& quads = _screenList.items();
    _screenOrder.resize(quads.size());
    for (uint32_t i = 0; i < _screenOrder.size(); ++i)
        _screenOrder[i] = i;
    // Equal keys keep their submission order; a plain sort with the index as tie-break
    // needs no scratch memory, unlike a stable sort.
    std::sort(_screenOrder.begin(), _screenOrder.end(), [&](uint32_t a, uint32_t b) {
        return quads[a].sortKey != quads[b].sortKey ? quads[a].sortKey < quads[b].sortKey : a < b;
    });
    size_t next = 0;
    auto drawQuadsBelow = [&](long long key) {
        while (next < _screenOrder.size() && quads[_screenOrder[next]].sortKey < key) {
            BackendDraw draw;
            if (ResolveScreenQuad(target, quads[_screenOrder[next]], box, draw)) draw.DrawOn(out);
            ++next;
        }
    };

    // The world.
    ViewMapping view{};
    {
        glm::vec2 centre(0, 0);
        float ortho = 5.0f;
        if (cam) {
            centre = cam->viewCentre();
            ortho = cam->orthographicSize > 0 ? cam->orthographicSize : 1e-3f;
        }
        const float pixelsPerUnit = _designSize.y * box.scale() / (2.0f * ortho);
        view.scale = {pixelsPerUnit, pixelsPerUnit};
        view.offset = {origin.x + 0.5f * size.x - centre.x * pixelsPerUnit,
                       origin.y + 0.5f * size.y + centre.y * pixelsPerUnit};
        view.viewport = viewport;
    }
    _drawItems.clear();
    for (SpriteRenderer* r : _renderers) {
        if (r->IsDestroyed() || !r->sprite || !r->sprite->image() || !r->isActiveAndEnabled()) continue;
        UpdateCorners(*r);
        _drawItems.push_back({r, r->sortingLayer, r->sortingOrder, r->_depth, r->_registration});
    }
    std::sort(_drawItems.begin(), _drawItems.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // The camera looks along +z: the farther sprite goes down first.
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.registration < b.registration;
    });
    _lastOrder.clear();
    size_t firstWorld = 0;
    if (_backdropLayers) {
        // Worked out every frame (textures looked up, so they stay in use), drawn or copied as one.
        BackdropComposer& backdrop = target.backdrop;
        backdrop.Begin(out.outputSize(), viewport, background);
        for (; next < _screenOrder.size() && quads[_screenOrder[next]].sortKey < 0; ++next) {
            BackendDraw draw;
            if (ResolveScreenQuad(target, quads[_screenOrder[next]], box, draw)) backdrop.Add(draw);
        }
        for (; firstWorld < _drawItems.size() && _drawItems[firstWorld].layer <= *_backdropLayers;
             ++firstWorld) {
            SpriteRenderer& r = *_drawItems[firstWorld].renderer;
            BackendDraw draw;
            if (ResolveSprite(target, r, view, draw)) backdrop.Add(draw);
            _lastOrder.push_back(&r);
        }
        // What lies over it up to the suspended overlay, worked out first too: it may be copied
        // from the static layer.
        _overBackdrop.clear();
        for (size_t i = firstWorld; i < _drawItems.size(); ++i) {
            SpriteRenderer& r = *_drawItems[i].renderer;
            BackendDraw draw;
            if (ResolveSprite(target, r, view, draw)) _overBackdrop.push_back(draw);
            _lastOrder.push_back(&r);
        }
        for (; next < _screenOrder.size() && quads[_screenOrder[next]].sortKey < kSuspendedOverlayKey;
             ++next) {
            BackendDraw draw;
            if (ResolveScreenQuad(target, quads[_screenOrder[next]], box, draw))
                _overBackdrop.push_back(draw);
        }
        const bool copied = backdrop.Prepare(out, kBarColor);
        target.staticLayer.Prepare(out, backdrop, _overBackdrop);
        // A copied backdrop covers the whole output, bars included.
        if (copied)
            out.BeginCoveredFrame();
        else
            out.BeginFrame(kBarColor);
        target.staticLayer.Draw(out, backdrop, _overBackdrop);
        backdrop.Finish();
    } else {
        target.staticLayer.Release(out);
        target.backdrop.Release(out);
        out.BeginFrame(kBarColor);
        out.FillRect(viewport, background);
        out.SetClip(viewport);
        drawQuadsBelow(0);
        for (size_t i = firstWorld; i < _drawItems.size(); ++i) {
            SpriteRenderer& r = *_drawItems[i].renderer;
            BackendDraw draw;
            if (ResolveSprite(target, r, view, draw)) draw.DrawOn(out);
            _lastOrder.push_back(&r);
        }
    }
    drawQuadsBelow(kSuspendedOverlayKey);
    if (_suspended) DrawSuspendedOverlay(target, box);
    drawQuadsBelow(std::numeric_limits<long long>::max());
    out.SetClip({0, 0, 0, 0});
    out.EndFrame();
    if (_drawCounter % 300 == 0) EvictUnused(target);
}

void RenderSystem::UpdateCorners(SpriteRenderer& r) {
    const Sprite& sprite = *r.sprite;
    GameObject& object = r.gameObject();
    const uint64_t pose = object.worldPoseVersion();
    const bool sameSprite = !r._cornersFor.owner_before(r.sprite) && !r.sprite.owner_before(r._cornersFor);
    if (pose == r._poseVersion && sameSprite && r._cornersFlipX == r.flipX && r._cornersFlipY == r.flipY)
        return;
    const glm::mat4 m = object.localToWorld();
    const glm::vec2 size = sprite.worldSize();
    const glm::vec2 p = sprite.pivot();
    const float left = -p.x * size.x, right = (1.0f - p.x) * size.x;
    const float bottom = -p.y * size.y, top = (1.0f - p.y) * size.y;
    const float fx = r.flipX ? -1.0f : 1.0f, fy = r.flipY ? -1.0f : 1.0f;
    const glm::vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; ++i)
        r._worldCorners[i] = glm::vec3(m * glm::vec4(local[i].x * fx, local[i].y * fy, 0, 1));
    r._depth = m[3].z;
    r._poseVersion = pose;
    r._cornersFor = r.sprite;
    r._cornersFlipX = r.flipX;
    r._cornersFlipY = r.flipY;
}

bool RenderSystem::ResolveSprite(BackendState& target, SpriteRenderer& r, const ViewMapping& view,
                                 BackendDraw& draw) {
    const Sprite& sprite = *r.sprite;
    glm::vec2(&q)[4] = draw.corners;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 4; ++i) {
        q[i] = view.Map(r._worldCorners[i].x, r._worldCorners[i].y);
        lo = glm::min(lo, q[i]);
        hi = glm::max(hi, q[i]);
    }
    // Outside the design area: nothing to draw.
    if (hi.x < view.viewport.x || hi.y < view.viewport.y || lo.x > view.viewport.x + view.viewport.z ||
        lo.y > view.viewport.y + view.viewport.w)
        return false;
    const glm::vec4 rect = sprite.rect();
    const float along = glm::length(q[1] - q[0]) / std::max(rect.z, 1.0f);
    const float down = glm::length(q[3] - q[0]) / std::max(rect.w, 1.0f);
    draw.texture = ImageTextureFor(target, sprite, std::max(along, down));
    draw.uv = sprite.uv();
    draw.color = r.color;
    return draw.texture != 0;
}

bool RenderSystem::ResolveScreenQuad(BackendState& target, const ScreenQuad& quad, const Letterbox& box,
                                     BackendDraw& draw) {
    if (quad.color.w <= 0.0f) return false;
    const glm::vec2 pivot = quad.position + quad.pivot * quad.size;
    glm::vec2 d[4] = {quad.position,
                      {quad.position.x + quad.size.x, quad.position.y},
                      quad.position + quad.size,
                      {quad.position.x, quad.position.y + quad.size.y}};
    if (quad.rotation != 0.0f) {
        // Clockwise on screen, where y points down.
        const float a = glm::radians(quad.rotation), c = std::cos(a), s = std::sin(a);
        for (glm::vec2& p : d) {
            glm::vec2 v = p - pivot;
            p = pivot + glm::vec2(v.x * c - v.y * s, v.x * s + v.y * c);
        }
    }
    glm::vec2(&q)[4] = draw.corners;
    for (int i = 0; i < 4; ++i)
        q[i] = box.DesignToScreen(d[i]);
    BackendTexture texture = 0;
    glm::vec4 uv = quad.uv;
    if (quad.sprite) {
        const Sprite& sprite = *quad.sprite;
        if (!sprite.image()) return false;
        const glm::vec4 su = sprite.uv();
        uv = {su.x + quad.uv.x * (su.z - su.x), su.y + quad.uv.y * (su.w - su.y),
              su.x + quad.uv.z * (su.z - su.x), su.y + quad.uv.w * (su.w - su.y)};
        const glm::vec4 rect = sprite.rect();
        const float scale =
            std::max(glm::length(q[1] - q[0]) / std::max(rect.z * std::fabs(quad.uv.z - quad.uv.x), 1.0f),
                     glm::length(q[3] - q[0]) / std::max(rect.w * std::fabs(quad.uv.w - quad.uv.y), 1.0f));
        texture = ImageTextureFor(target, sprite, scale);
        if (!texture) return false;
    } else if (quad.texture != kNoTexture) {
        texture = StoreTextureFor(target, quad.texture);
        if (!texture) return false;
        draw.version = _textures.Find(quad.texture)->version;
    }
    draw.texture = texture;
    draw.uv = uv;
    draw.color = quad.color;
    return true;
}

void RenderSystem::DrawSuspendedOverlay(BackendState& target, const Letterbox& box) {
    // A dimmed world and a pause sign in the middle; the interface may write over it.
    RenderBackend& out = *target.backend;
    const glm::vec2 o = box.viewportOrigin(), s = box.viewportSize();
    out.FillRect({o.x, o.y, s.x, s.y}, {0.02f, 0.02f, 0.05f, 0.6f});
    auto rect = [&](glm::vec2 designPos, glm::vec2 designSize, glm::vec4 color) {
        glm::vec2 p = box.DesignToScreen(designPos);
        out.FillRect({p.x, p.y, designSize.x * box.scale(), designSize.y * box.scale()}, color);
    };
    const glm::vec2 centre = _designSize * 0.5f;
    rect(centre - glm::vec2(130, 130), {260, 260}, {0.10f, 0.11f, 0.16f, 0.9f});
    rect(centre - glm::vec2(125, 125), {250, 250}, {0.16f, 0.18f, 0.25f, 0.9f});
    rect(centre + glm::vec2(-70, -75), {45, 150}, {0.96f, 0.94f, 0.88f, 1.0f});
    rect(centre + glm::vec2(25, -75), {45, 150}, {0.96f, 0.94f, 0.88f, 1.0f});
}

BackendTexture RenderSystem::ImageTextureFor(BackendState& target, const Sprite& sprite,
                                             float pixelsPerPicturePixel) {
    const SpriteImage& image = *sprite.image();
    float s =
        std::isfinite(pixelsPerPicturePixel) && pixelsPerPicturePixel > 0 ? pixelsPerPicturePixel : 1.0f;
    if (!image.isVector()) return BucketTextureFor(target, sprite.image(), s);
    // A picture drawn at the size it was rasterised at is copied pixel for pixel, the
    // fastest draw on every renderer and the sharpest. When the size changes, it is
    // rasterised again, unless it changed only a moment ago: a size that keeps
    // changing (a zoom, a pulsing scale) is served from the quarter-octave steps.
    BackendState::ExactTexture& e = target.exact[&image];
    if (!e.image) e.image = sprite.image();
    if (e.failed) return 0;
    if (e.texture && std::fabs(s / e.scale - 1.0f) <= kExactTolerance) {
        e.lastUsed = _drawCounter;
        return e.texture;
    }
    // Another renderer drew this picture at its rasterised size in this frame or the
    // last: both sizes are steady, so this one is served from the steps rather than
    // taking the picture over (they would trade it back and forth for ever).
    if (e.texture && (_drawCounter - e.madeAt < kSettleFrames || _drawCounter - e.lastUsed <= 1))
        return BucketTextureFor(target, sprite.image(), s);
    const glm::ivec2 want = ExactSize(image, s);
    if (e.texture) {
        // The picture in hand is drawn until the new size is made, off the frame.
        if (e.pending != glm::ivec2(0, 0) && e.pending != want)
            return BucketTextureFor(target, sprite.image(), s);
        bool failed = false;
        const BackendTexture made = MakePicture(target, sprite.image(), want, false, failed);
        if (!made && !failed) {
            e.pending = want;
            e.lastUsed = _drawCounter;
            return e.texture;
        }
        target.backend->DestroyTexture(e.texture);
        e.texture = made;
    } else {
        // Nothing of it in hand: prepared pictures are ready here, anything else is made now.
        bool failed = false;
        e.texture = MakePicture(target, sprite.image(), want, true, failed);
    }
    e.pending = {0, 0};
    e.failed = e.texture == 0;
    e.scale = s;
    e.madeAt = _drawCounter;
    e.lastUsed = _drawCounter;
    return e.texture;
}

BackendTexture RenderSystem::BucketTextureFor(BackendState& target,
                                              const std::shared_ptr<const SpriteImage>& picture, float s) {
    const SpriteImage& image = *picture;
    int bucket = 0;
    if (image.isVector())
        bucket =
            std::clamp(static_cast<int>(std::lround(std::log2(s) * kStepsPerOctave)), kMinBucket, kMaxBucket);
    const BackendState::StepKey key{&image, bucket};
    auto it = target.images.find(key);
    if (it == target.images.end()) {
        glm::ivec2 want = image.size();
        if (image.isVector()) {
            const float scale = std::exp2(static_cast<float>(bucket) / kStepsPerOctave);
            glm::vec2 w = glm::ceil(glm::vec2(image.size()) * scale);
            const float biggest = std::max(w.x, w.y);
            if (biggest > kMaxTextureSide) w *= kMaxTextureSide / biggest;
            want = glm::max(glm::ivec2(w), glm::ivec2(1, 1));
        }
        // While a step is being made, the exact picture in hand stands in for it.
        BackendState::ExactTexture* exact = nullptr;
        if (auto found = target.exact.find(&image); found != target.exact.end()) exact = &found->second;
        const bool fallback = exact && exact->texture;
        bool failed = false;
        BackendTexture texture = MakePicture(target, picture, want, !fallback, failed);
        if (!texture && !failed) return exact->texture;
        // A picture that cannot be read stays empty; its warning was given once.
        it = target.images.emplace(key, BackendState::ImageTexture{picture, texture, 0}).first;
        if (exact) ++exact->steps;
    }
    it->second.lastUsed = _drawCounter;
    return it->second.texture;
}

void RenderSystem::ReleaseDestroyedStoreTextures(BackendState& target) {
    if (target.storeDestroyCount == _textures.destroyCount()) return;
    for (auto it = target.store.begin(); it != target.store.end();) {
        if (!_textures.Contains(it->first)) {
            if (it->second.texture) target.backend->DestroyTexture(it->second.texture);
            it = target.store.erase(it);
        } else {
            ++it;
        }
    }
    target.storeDestroyCount = _textures.destroyCount();
}

BackendTexture RenderSystem::StoreTextureFor(BackendState& target, TextureId id) {
    const TextureStore::Entry* entry = _textures.Find(id);
    if (!entry) return 0;
    BackendState::StoreTexture& t = target.store[id];
    if (!t.texture) {
        t.texture = target.backend->CreateTexture(entry->width, entry->height, entry->pixels.data());
        t.version = entry->version;
    } else if (t.version != entry->version) {
        target.backend->UpdateTexture(t.texture, entry->width, entry->height, entry->pixels.data());
        t.version = entry->version;
    }
    return t.texture;
}

void RenderSystem::EvictUnused(BackendState& target) {
    // A picture still held outside these textures (by its sprite, and so by the sprite
    // library or a template) can be drawn again at any moment: its exact texture stays,
    // unless the picture cache holds it, which gives it back without rasterising (a file
    // read, when it is next drawn): then a picture unseen for a while (a hidden screen, a
    // level left behind) lets its pixels go.
    const bool remadeFromCache = _rasterizer.cache() && _rasterizer.cache()->enabled();
    for (auto it = target.exact.begin(); it != target.exact.end();) {
        const bool heldElsewhere = it->second.image.use_count() > 1 + it->second.steps;
        // Step textures of the picture go first (below), in the sweep they fall unused.
        const bool evictable = !heldElsewhere || (remadeFromCache && it->second.steps == 0);
        if (it->second.texture && evictable && it->second.lastUsed + kEvictAfterFrames < _drawCounter) {
            target.backend->DestroyTexture(it->second.texture);
            it = target.exact.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = target.images.begin(); it != target.images.end();) {
        const SpriteImage* image = it->first.image;
        auto exact = target.exact.find(image);
        // A raster picture has only its step texture; it stays while it can be drawn.
        const bool onlyTexture = !image->isVector() && it->second.image.use_count() > 1;
        if (it->second.texture && !onlyTexture && it->second.lastUsed + kEvictAfterFrames < _drawCounter) {
            if (exact != target.exact.end()) --exact->second.steps;
            target.backend->DestroyTexture(it->second.texture);
            it = target.images.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
