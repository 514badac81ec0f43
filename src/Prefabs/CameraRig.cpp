/*
 * Builds three nested objects: the rig, which holds pitch and position, then the shaker, then the
 * camera. With the shaker on a level of its own, an offset there adds to the rig's placement
 * without altering it. The view sits on the rig and gets pointers to the two inner parts.
 */
#include "Prefabs/CameraRig.h"

#include "Platform/Camera.h"
#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Utils/CameraShaker.h"
#include "Utils/Palette.h"
#include "Views/CameraView.h"

namespace Hexhold {

namespace {
constexpr float FarClip = 250.0f;
}  // namespace

CameraView* CameraRig::Create(Platform::Transform* parent) {
    Platform::GameObject* rig = Platform::GameObject::Create("CameraRig", parent);
    rig->transform()->SetLocalEulerAngles(Platform::Vector3(CameraView::Pitch, 0.0f, 0.0f));
    Platform::GameObject* shakerObject = Platform::GameObject::Create("CameraShaker", rig->transform());
    auto* shaker = shakerObject->AddComponent<CameraShaker>();
    Platform::GameObject* cameraObject = Platform::GameObject::Create("Main Camera", shakerObject->transform());
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    camera->fieldOfView = CameraView::FieldOfView;
    camera->farClipPlane = FarClip;
    camera->backgroundColor = Palette::BackgroundTop;
    auto* view = rig->AddComponent<CameraView>();
    view->root = cameraObject->transform();
    view->cameraShaker = shaker;
    // The start position is a field of the view, so this has to wait until the view exists.
    rig->transform()->SetLocalPosition(view->startOfset);
    return view;
}

}  // namespace Hexhold
