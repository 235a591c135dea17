// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/FollowCamera.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/RenderSystem.h"

#include <cmath>

namespace engine {

// Places a camera on each UpdateCamera call: it takes a goal from the follow target or its own
// position, eases towards it, confines the result and adds shake last. _centre carries the
// shake-free point into the next call, and _shake the offset just added. OnEnable registers with
// the render system and sets _snap, so the first update jumps instead of easing.
FollowCamera::~FollowCamera() {
    if (_system) _system->Unregister(*this);
}

void FollowCamera::OnEnable() {
    if (!_system) _system = engine().GetSystem<RenderSystem>();
    if (_system) _system->Register(*this);
    _snap = true;
}

void FollowCamera::OnDisable() {
    if (_system) _system->Unregister(*this);
}

CameraConfiner* FollowCamera::confiner() const {
    return GetComponent<CameraConfiner>();
}
CameraNoise* FollowCamera::noise() const {
    return GetComponent<CameraNoise>();
}

void FollowCamera::UpdateCamera(float dt) {
    Camera* cam = camera.Get();
    if (!cam && _system) cam = _system->mainCamera();
    if (!cam) return;
    if (lensOrthoSize > 0 && std::isfinite(lensOrthoSize)) cam->orthographicSize = lensOrthoSize;

    GameObject& self = gameObject();
    GameObject& camObject = cam->gameObject();
    glm::vec2 desired;
    if (GameObject* target = follow.Get()) {
        glm::vec3 p = target->position();
        desired = glm::vec2(p.x, p.y) + followOffset;
    } else {
        glm::vec3 p = self.position();
        desired = {p.x, p.y};
        // On the camera's own object that position carries last frame's shake;
        // left in, the shakes would add up into a drift.
        if (&camObject == &self) desired -= _shake;
    }
    glm::vec2 centre = desired;
    if (!_snap && damping > 0 && dt > 0) {
        // Exponential easing closes the same share of the gap however a span is cut into frames:
        // with damping 0.5 and dt 0.5, k is about 0.63.
        float k = 1.0f - std::exp(-dt / damping);
        centre = _centre + (desired - _centre) * k;
    }
    _snap = false;
    CameraConfiner* bounds = confiner();
    // Confined before it is kept in _centre, so the next easing starts from the bounded point;
    // shake comes after and may pass the bounds.
    if (bounds && bounds->enabled()) centre = bounds->Confine(centre, cam->viewHalfExtents());
    _centre = centre;

    if (&camObject != &self) {
        glm::vec3 own = self.position();
        if (own.x != centre.x || own.y != centre.y) self.SetPosition({centre.x, centre.y, own.z});
    }
    glm::vec2 shake{0, 0};
    CameraNoise* stage = noise();
    if (stage && stage->enabled()) shake = stage->Advance(dt);
    _shake = shake;
    glm::vec3 camPos = camObject.position();
    glm::vec2 shown = centre + shake;
    if (camPos.x != shown.x || camPos.y != shown.y) camObject.SetPosition({shown.x, shown.y, camPos.z});
}

} // namespace engine
