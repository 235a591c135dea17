// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace engine {

// The engine's clock for one frame. Read by components; written only by the frame loop.
class Time {
public:
    // Seconds since the last frame, scaled; inside a physics step it is the fixed step time.
    float deltaTime() const { return _inFixedStep ? static_cast<float>(_fixedDeltaTime) : _deltaTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    float fixedDeltaTime() const { return static_cast<float>(_fixedDeltaTime); }
    double time() const { return _time; }
    double unscaledTime() const { return _unscaledTime; }
    uint64_t frameCount() const { return _frameCount; }
    float timeScale() const { return _timeScale; }
    int targetFrameRate() const { return _targetFrameRate; }
    bool inFixedStep() const { return _inFixedStep; }

    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

private:
    friend class Engine;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _fixedDeltaTime = 1.0 / 60.0;
    double _time = 0;
    double _unscaledTime = 0;
    uint64_t _frameCount = 0;
    float _timeScale = 1;
    int _targetFrameRate = 60;
    bool _inFixedStep = false;
};

} // namespace engine
