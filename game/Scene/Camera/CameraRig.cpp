// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Camera/CameraRig.h"

#include "Code/Camera/CameraFollowPoint.h"
#include "Code/Units/Player/PlayerControler.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/FollowCamera.h"

// Sets up the run's view from the rig's constants: a camera, a followed point and a virtual camera
// that chases the point and steers the camera while a confiner holds it to the street. The player
// must already stand at its starting place, for camera and point are both placed from there. The
// corners run counter-clockwise from the bottom left, a region 41.5 wide and 13.2 high.
std::vector<glm::vec2> CameraRig::StreetRegion() {
    return {{kStreetLeft, kStreetBottom},
            {kStreetRight, kStreetBottom},
            {kStreetRight, kStreetTop},
            {kStreetLeft, kStreetTop}};
}

CameraRig::Built CameraRig::Build(engine::Scene& scene, engine::GameObject& player) {
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    const glm::vec3 start = player.position();
    // The same offset as the virtual camera gets below: a player at (5, 0) puts the view's centre
    // at (7.1, 2.2).
    cameraObject.SetLocalPosition({start.x + kFollowOffset.x, start.y + kFollowOffset.y, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = kRunLens;
    camera.backgroundColor = {0.086f, 0.078f, 0.2f, 1};

    // The followed point keeps the view's height through ordinary jumps ("platform snapping").
    engine::GameObject& point = scene.CreateObject("Camera Follow Point");
    point.SetPosition(start);
    // The controller must be on the player before this runs, as it is looked up once, here.
    point.AddComponent<CameraFollowPoint>().player = player.GetComponent<PlayerControler>();

    engine::GameObject& rig = scene.CreateObject("Virtual Camera");
    auto& follow = rig.AddComponent<engine::FollowCamera>();
    follow.follow = &point;
    follow.lensOrthoSize = kRunLens;
    follow.followOffset = kFollowOffset;
    follow.camera = &camera;
    rig.AddComponent<engine::CameraConfiner>().SetBoundingShape(StreetRegion());
    rig.AddComponent<engine::CameraNoise>();
    return {&cameraObject, &follow, &point};
}
