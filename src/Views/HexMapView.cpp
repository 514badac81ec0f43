/*
 * Converts between world positions and the staggered lattice, and brings a newly started map into
 * play. Start finds the player base's cell, registers every cell under its coordinates, has the
 * manager bake the grid, and only then announces the map and initialises the barracks. OnDestroy
 * undoes the registration through registeredBaseHex, which stays null if Start gave up early.
 */
#include "Views/HexMapView.h"

#include <cmath>
#include <vector>

#include "Managers/HexManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"
#include "Views/PlayerBaseView.h"

namespace Hexhold {

void HexMapView::Inject(Platform::Framework::Injector& in) {
    in(hexManager);
    in(onMapCreatedSignal);
}

Platform::Vector2Int HexMapView::WorldToCoordinates(const Platform::Vector3& worldPosition) {
    // nearbyint follows the default rounding mode, which rounds halves to the even neighbour.
    const int column = static_cast<int>(std::nearbyint(worldPosition.x / HEX_INTERVAL_X));
    // The column must be settled first, because its parity decides the row shift. Position x 0.9,
    // z 2.5 gives column 1, which is odd, so the row is 2.5 - 0.5 = 2.
    const float shift = IsOddColumn(column) ? HEX_SHIFT : 0.0f;
    const int row = static_cast<int>(std::nearbyint(worldPosition.z - shift));
    return {column, row};
}

Platform::Vector3 HexMapView::CoordinatesToWorld(int column, int row) {
    const float shift = IsOddColumn(column) ? HEX_SHIFT : 0.0f;
    return {static_cast<float>(column) * HEX_INTERVAL_X, 0.0f, static_cast<float>(row) + shift};
}

void HexMapView::Start() {
    if (onMapCreatedSignal == nullptr) {
        Platform::Log::Error(gameObject()->name + ": the map cannot start without the map manager");
        return;
    }
    PlayerBaseView* playerBase = gameObject()->GetComponentInChildren<PlayerBaseView>();
    // Init comes before the base is asked for its cell on the next line.
    if (playerBase != nullptr) playerBase->Init();
    FieldHex* baseHex = playerBase != nullptr ? playerBase->GetFieldHex() : nullptr;
    // Covers both a map without a base and a base that has no cell; nothing has been registered
    // yet at this point.
    if (baseHex == nullptr) {
        Platform::Log::Error(gameObject()->name +
                             ": the map has no player base standing on a cell; it cannot be built");
        return;
    }
    const std::vector<FieldHex*> cells = gameObject()->GetComponentsInChildren<FieldHex>();
    for (FieldHex* cell : cells) {
        const Platform::Vector2Int coordinates = WorldToCoordinates(cell->transform()->position());
        hexManager->PushHexByCoordinates(coordinates, cell);
        cell->SetCoordinates(coordinates.x, coordinates.y);
    }
    // Baking follows the loop so that the grid is built from the full set of cells.
    hexManager->BakeGrid(sourceFile);
    // From here on OnDestroy can recognise this map as the one the manager holds.
    registeredBaseHex = baseHex;
    const std::vector<EnemyBarracksView*> barracks = gameObject()->GetComponentsInChildren<EnemyBarracksView>();
    hexManager->OnNewMapCreated(cells, baseHex);
    onMapCreatedSignal->Dispatch();
    // After the base's ring has opened: the barracks plan their paths on the final map.
    for (EnemyBarracksView* barrack : barracks) barrack->Init();
}

void HexMapView::OnDestroy() {
    // Only while the manager still holds this map: a later map is not this one's to forget.
    if (registeredBaseHex != nullptr && hexManager->PlayerBaseHex == registeredBaseHex) hexManager->ForgetMap();
}

}  // namespace Hexhold
