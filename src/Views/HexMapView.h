#pragma once
#include <string>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Utils/Signals.h"

namespace Hexhold {

class FieldHex;
class HexManager;

// The map object's root view. It owns the lattice every cell sits on: flat-topped cells in columns
// along +x, rows along +z, odd columns shifted half a row towards +z. When the map object starts
// it registers the cells with the map manager, opens the level and sets up the barracks.
class HexMapView : public Platform::Framework::View {
public:
    static constexpr float HEX_INTERVAL_X = 0.9f;
    static constexpr float HEX_INTERVAL_Y = 1.0f;
    static constexpr float HEX_SHIFT = 0.5f;

    void Inject(Platform::Framework::Injector& in) override;

    std::string sourceFile;  // the map file the map was built from, for messages; empty in a scene

    // (column, row) of the lattice point nearest to a world position. Single precision, halves to
    // the even integer; the row is not divided by HEX_INTERVAL_Y (which is 1).
    static Platform::Vector2Int WorldToCoordinates(const Platform::Vector3& worldPosition);
    // The lattice point of a coordinate pair, at height 0.
    static Platform::Vector3 CoordinatesToWorld(int column, int row);

    // Negative columns count too: -1, -3, … are odd.
    static constexpr bool IsOddColumn(int column) { return (column & 1) != 0; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    HexManager* hexManager = nullptr;
    OnMapCreatedSignal* onMapCreatedSignal = nullptr;
    // The base's cell once this map has been handed to the map manager.
    FieldHex* registeredBaseHex = nullptr;
};

// The map's mediator: the map view does its work itself.
class HexMapMediator : public Platform::Framework::MediatorOf<HexMapView> {};

}  // namespace Hexhold
