#pragma once
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"

namespace Hexhold {

class PositionsHelper;

// A label or bar that turns to look along the camera's view every frame, so that it reads flat
// on the screen wherever it stands. Its mediator drives it with the camera's published view.
class BillboardBehaviorView : public Platform::Framework::View {
public:
    // Rotation = the look rotation along the camera's forward direction.
    void Refresh(const Platform::Vector3& cameraForward);
};

class BillboardBehaviorMediator : public Platform::Framework::MediatorOf<BillboardBehaviorView> {
public:
    void Inject(Platform::Framework::Injector& in) override;

protected:
    // After the camera's Update has published this frame's view.
    void LateUpdate() override;

private:
    PositionsHelper* positionsHelper = nullptr;
};

}  // namespace Hexhold
