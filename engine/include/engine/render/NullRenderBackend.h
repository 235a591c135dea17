// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing; counts what it was asked to do. Used by tests and --headless,
// so everything above the back-end runs the same without a display.
class NullRenderBackend final : public RenderBackend {
public:
    explicit NullRenderBackend(glm::ivec2 outputSize = {1920, 1080}) : _size(outputSize) {}

    glm::ivec2 outputSize() const override { return _size; }
    void SetOutputSize(glm::ivec2 size) { _size = size; }
    bool isNull() const override { return true; }

    BackendTexture CreateTexture(int width, int height, const uint8_t* rgba) override;
    void UpdateTexture(BackendTexture, int, int, const uint8_t*) override { ++_uploads; }
    BackendTexture LoadImage(const std::string& file, bool vector, int width, int height,
                             glm::ivec2& madeSize) override;
    void DestroyTexture(BackendTexture texture) override;
    // Draws into nothing, like the output; counts what was made, so tests can tell.
    BackendTexture CreateRenderTarget(int width, int height) override;
    bool SetRenderTarget(BackendTexture target) override;
    // Off: behaves as a back-end that cannot draw into textures.
    void SetRenderTargetsSupported(bool supported) { _targetsSupported = supported; }

    void BeginFrame(const glm::vec4&) override {
        _quadsThisFrame = 0;
        ++_filledFrames;
    }
    void BeginCoveredFrame() override { _quadsThisFrame = 0; }
    void SetClip(const glm::vec4&) override {}
    void FillRect(const glm::vec4&, const glm::vec4&) override {}
    void DrawQuad(BackendTexture, const glm::vec2 (&)[4], const glm::vec4&, const glm::vec4&) override {
        ++_quadsThisFrame;
    }
    void EndFrame() override { ++_frames; }

    int liveTextures() const { return _live; }
    int framesShown() const { return _frames; }
    // Frames begun by filling the whole surface.
    int filledFrames() const { return _filledFrames; }
    int quadsLastFrame() const { return _quadsThisFrame; }
    int imageLoads() const { return _imageLoads; }
    int uploads() const { return _uploads; }
    int renderTargetsMade() const { return _targetsMade; }
    // The render target drawing goes into; 0 for the output.
    BackendTexture renderTarget() const { return _target; }

private:
    glm::ivec2 _size;
    BackendTexture _next = 1;
    int _live = 0;
    int _frames = 0;
    int _filledFrames = 0;
    int _quadsThisFrame = 0;
    int _imageLoads = 0;
    int _uploads = 0;
    int _targetsMade = 0;
    BackendTexture _target = 0;
    bool _targetsSupported = true;
};

} // namespace engine
