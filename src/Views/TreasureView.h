#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/Signal.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Resources.h"
#include "Platform/Routine.h"
#include "Types/ItemData.h"

namespace Platform {
class GameObject;
class MeshRenderer;
class TextMesh;
class Transform;
}  // namespace Platform

namespace Hexhold {

class CommonOptions;
class CurrencyManager;
class FieldHex;
class ItemsManager;
class ProgressManager;
class TipView;
class TreasureManager;
struct TreasureConfig;

// One reward line over an opened treasure: "+amount" beside the reward's icon.
struct TreasureReward {
    Platform::GameObject* root = nullptr;
    Platform::TextMesh* text = nullptr;
    // Shows "+amount".
    void Init(int amount) const;
};

// A treasure chest on a treasure cell. It comes out of the fog with its cell and opens when the
// player buys the cell: it grants its rewards at once (coins a second later), is gone for good on
// this level, shows what it gave as lines over the cell, and then sinks away.
class TreasureView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Template fields ----
    Platform::Transform* model = nullptr;  // the chest: grows in on appearing, shrinks away on hiding
    Platform::Transform* lid = nullptr;    // swings open on its hinge
    Platform::MeshRenderer* bottomRenderer = nullptr;
    Platform::MeshRenderer* topRenderer = nullptr;
    std::string bottomMaterials, topMaterials;  // the opened look
    TreasureReward TreasureRewardCoins, TreasureRewardMeta, TreasureRewardParts, TreasureRewardTowerParts,
        TreasureRewardChest;
    float lineSpacing = 0.7f;   // world units between reward lines, the first at its own height
    float initialDelay = 1.0f;  // game seconds from the opening to the first line
    float betweenLinesDelay = 0.1f;
    float hideDelay = 2.0f;
    float coinsDelay = 1.0f;

    // The treasure's one-time tip, told when the treasure first comes into view; may be missing.
    TipView* tip = nullptr;
    // Dispatched when the treasure comes out of the fog.
    Platform::Framework::Signal<> BecameVisibleSignal;

    // Called by the map manager right after placing the treasure; `config` may be none.
    void Init(FieldHex* hex, const TreasureConfig* config);
    void ProcessHexStateChange();
    void OnPurchase();

    bool Purchased() const { return purchased; }
    // What the opening granted: one item of each of coins, meta, base parts and chest at most, and
    // every tower-parts item (with the kind they went to).
    const std::vector<ItemData>& GrantedItems() const { return grantedItems; }

protected:
    void OnDestroy() override;

private:
    Platform::Routine GrantCoinsLater(int amount);
    Platform::Routine Reveal(std::vector<std::pair<const TreasureReward*, int>> lines);
    void Appear();

    ProgressManager* progressManager = nullptr;
    TreasureManager* treasureManager = nullptr;
    ItemsManager* itemsManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    CommonOptions* commonOptions = nullptr;

    const TreasureConfig* treasureConfig = nullptr;
    FieldHex* fieldHex = nullptr;
    bool purchased = false;
    bool appeared = false;
    std::vector<ItemData> itemDatas;
    std::vector<ItemData> grantedItems;
};

// Adds nothing: the treasure does its work itself.
class TreasureMediator : public Platform::Framework::MediatorOf<TreasureView> {};

}  // namespace Hexhold
