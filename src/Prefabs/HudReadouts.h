#pragma once
#include <string>

#include "Types/CurrencyType.h"

namespace Platform {
class GameObject;
}

namespace Hexhold {

class CurrencyPanelView;

// The level HUD's read-outs, built in code: the top bar (coins on the left, the experience bar
// with the player's level in the centre, the barracks counter on the right, leaving the top-right
// corner to the pause button), the wave countdown under the bar's centre and the wave alert.
// Every read-out lets touches through to the map.
struct HudReadouts {
    // Canvas units kept free at the top-right corner for the pause button.
    static constexpr float PauseButtonReserve = 170.0f;
    static constexpr float TopBarHeight = 160.0f;
    // How far the barracks counter drops for its intro.
    static constexpr float BarracksIntroDrop = 640.0f;

    // Builds the read-outs under `hudRoot` (the HUD's canvas root), inside the screen's safe area.
    static void Build(Platform::GameObject* hudRoot);

    // A currency counter (icon and number) for either currency, a child of `parent`, centred; the
    // lobby's counters are made the same way. Place it with its RectTransform.
    static CurrencyPanelView* BuildCurrencyCounter(Platform::GameObject* parent, const std::string& name,
                                                   CurrencyType type);
};

}  // namespace Hexhold
