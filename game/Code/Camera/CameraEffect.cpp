// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Camera/CameraEffect.h"

#include "Code/Ui/FadeScreen.h"
#include "Code/Utilits/EventBus.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "engine/render/CameraConfiner.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/FollowCamera.h"

#include <algorithm>

namespace {

const char* NameOf(CameraEffect::Borders borders) {
    switch (borders) {
    case CameraEffect::Borders::Boss:
        return "boss";
    case CameraEffect::Borders::End:
        return "end";
    case CameraEffect::Borders::Base:
        break;
    }
    return "street";
}

} // namespace

CameraEffect::~CameraEffect() {
    // Destroyed at once, no hook took the handler off the static bus.
    if (_subscribed) EventBus::portal.Remove(this, &CameraEffect::SwitchBorder);
}

void CameraEffect::OnFirstFrame() {
    // Without the fade service the region still switches, in plain sight.
    _fadeScreen = SceneService<FadeScreen>::Find();
    EventBus::portal.Add(this, &CameraEffect::SwitchBorder);
    _subscribed = true;
    if (engine::FollowCamera* camera = virtualCamera.Get()) {
        _confiner = camera->confiner();
        _noise = camera->noise();
    }
}

void CameraEffect::OnDestroy() {
    if (_subscribed) EventBus::portal.Remove(this, &CameraEffect::SwitchBorder);
    _subscribed = false;
}

const std::vector<glm::vec2>& CameraEffect::Border(Borders borders) const {
    switch (borders) {
    case Borders::End:
        return endBorder;
    case Borders::Boss:
        return bossBorder;
    case Borders::Base:
        break;
    }
    return baseBorder;
}

float CameraEffect::Lens(Borders borders) const {
    switch (borders) {
    case Borders::End:
        return endLens;
    case Borders::Boss:
        return bossLens;
    case Borders::Base:
        break;
    }
    return baseLens;
}

void CameraEffect::SwitchBorder(Borders borders) {
    StartRoutine(Switch(borders));
}

// Each portal runs its own switch: two portals close together fade and switch twice.
engine::Routine CameraEffect::Switch(Borders borders) {
    co_await engine::WaitUnscaledSeconds{kFadeOutDelay};
    if (FadeScreen* fade = _fadeScreen.Get()) fade->ActivadeFade();
    co_await engine::WaitUnscaledSeconds{kSwitchDelay};
    if (engine::CameraConfiner* confiner = _confiner.Get()) confiner->SetBoundingShape(Border(borders));
    if (engine::FollowCamera* camera = virtualCamera.Get(); camera && Lens(borders) > 0)
        camera->lensOrthoSize = Lens(borders);
    GameTrace::Line("camera region ", NameOf(borders));
    if (FadeScreen* fade = _fadeScreen.Get()) fade->sceneStarting = true;
}

engine::Routine CameraEffect::Shake() {
    if (Data::reducedMotion) {
        GameTrace::Line("reduced motion: no camera shake");
        co_return;
    }
    ++shakes;
    GameTrace::Line("camera shake");
    // The routine runs on the caller's object, which may outlive this one.
    engine::Handle<CameraEffect> self = this;
    // A shake started during another one starts the shared time again; both count it down.
    _shakeTimeLeft = shakeDuration;
    while (_shakeTimeLeft > 0) {
        co_await engine::WaitEndOfFrame{};
        if (!self.Get()) co_return;
        engine::CameraNoise* noise = _noise.Get();
        if (_shakeTimeLeft > 0) {
            if (noise) {
                noise->amplitudeGain = shakeAmplitude;
                noise->frequencyGain = shakeFrequency;
            }
            // Counted in real time, and also without a camera: a shake always runs out.
            _shakeTimeLeft -= time().unscaledDeltaTime();
        } else {
            _shakeTimeLeft = 0;
        }
    }
    // The frequency keeps its last gain; without amplitude it shows nothing. A jolt still
    // running takes the noise back in its next frame.
    if (engine::CameraNoise* noise = _noise.Get()) noise->amplitudeGain = 0;
}

void CameraEffect::Jolt() {
    if (Data::reducedMotion) {
        GameTrace::Line("reduced motion: no camera jolt");
        return;
    }
    ++jolts;
    GameTrace::Line("camera jolt");
    _joltTimeLeft = joltDuration;
}

void CameraEffect::OnFrame() {
    if (_joltTimeLeft <= 0) return;
    // Real time, as the shake: the jolt of a killing blow runs out while the run stands still.
    _joltTimeLeft = std::max(0.0f, _joltTimeLeft - time().unscaledDeltaTime());
    // The ultimate's shake, the stronger, has the noise while it runs.
    if (_shakeTimeLeft > 0) return;
    engine::CameraNoise* noise = _noise.Get();
    if (!noise) return;
    if (_joltTimeLeft > 0) {
        noise->amplitudeGain = joltAmplitude;
        noise->frequencyGain = joltFrequency;
    } else {
        noise->amplitudeGain = 0;
    }
}
