#pragma once
#include "Platform/Framework/View.h"
#include "Utils/Signals.h"

namespace Platform {
class Camera;
}

namespace Hexhold {

class HexManager;

// Keeps the main camera straight above the level's map, orthographic, with the whole map in view:
// screen right is world +x and screen up world +z. Placed once the map has been created.
class MapOverviewCameraView : public Platform::Framework::View {
public:
    static constexpr float Height = 20.0f;
    // World units kept free around the outermost cells' centres.
    static constexpr float Margin = 1.0f;

    void Inject(Platform::Framework::Injector& in) override;

    // Fits the camera on this object to the map's limits.
    void FitToMap();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    HexManager* hexManager = nullptr;
    OnMapCreatedSignal* onMapCreatedSignal = nullptr;
};

}  // namespace Hexhold
