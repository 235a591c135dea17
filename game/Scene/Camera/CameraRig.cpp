#include "Scene/Camera/CameraRig.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/FollowCamera.h"

CameraRig::Built CameraRig::Build(engine::Scene& scene, engine::GameObject& player) {
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetLocalPosition({10.1f, 2.2f, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = kRunLens;
    camera.backgroundColor = {0.086f, 0.078f, 0.2f, 1};

    engine::GameObject& rig = scene.CreateObject("Virtual Camera");
    auto& follow = rig.AddComponent<engine::FollowCamera>();
    follow.follow = &player;
    follow.lensOrthoSize = kRunLens;
    // The player runs in the left part of the view, with the street ahead in sight.
    follow.followOffset = {2.1f, 2.2f};
    follow.camera = &camera;
    // The street: the view stays right of the recycle line's pieces and left of the placing point.
    rig.AddComponent<engine::CameraConfiner>().SetBoundingShape({{1, -3}, {42.5f, -3}, {42.5f, 9.5f}, {1, 9.5f}});
    rig.AddComponent<engine::CameraNoise>();
    return {&cameraObject, &follow};
}
