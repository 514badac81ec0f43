#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Framework/Signal.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Rendering/Meshes.h"
#include "Types/HexType.h"
#include "Types/HexVisibilityState.h"
#include "Utils/Signals.h"
#include "Views/FieldHexLook.h"

namespace Platform {
class GameObject;
class MeshRenderer;
class TextMesh;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Hexhold {

class BasicSkillInfo;
class Config;
class HexManager;
class HexPassiveSkillEffectFX;
class Config;
class SkillsManager;
class TowerView;

// A material with a stamp that is new whenever a material is put in it, so that the cell's look
// can tell a frame without a change of material from its stamp alone.
struct HexMaterialSlot : HexMaterial {
    HexMaterialSlot(const HexMaterial& material) : HexMaterial(material), Stamp(NextStamp()) {}
    HexMaterialSlot(const HexMaterialSlot& other) : HexMaterial(other), Stamp(NextStamp()) {}
    HexMaterialSlot& operator=(const HexMaterial& material) {
        HexMaterial::operator=(material);
        Stamp = NextStamp();
        return *this;
    }
    HexMaterialSlot& operator=(const HexMaterialSlot& other) { return *this = static_cast<const HexMaterial&>(other); }

    uint64_t Stamp;  // never 0

private:
    static uint64_t NextStamp() {
        static uint64_t last = 0;
        return ++last;
    }
};

// What the cell's renderer draws.
struct HexRendererState {
    HexMaterialSlot Material = FieldHexLook::Fog();
    bool Enabled = true;
};

// What the floating price label shows.
struct PriceLabel {
    bool Active = false;
    std::string Text;
    Platform::Color Color = FieldHexLook::PriceAffordable;
    std::string SpriteAsset = FieldHexLook::NormalCoinSprite;
    std::string Font = FieldHexLook::PriceFont;
    Platform::Vector3 LocalPosition{0.0f};
};

// The flip clip as the cell plays it: the "open" trigger starts it, and its event, EventTime
// seconds of real time in, calls back into the cell once per flip.
struct HexFlipAnimator {
    float Length = 0.3f;
    float EventTime = 0.15f;
    int Plays = 0;
    double LastStartTime = -1.0;
};

// The drawn parts of a cell, made when the cell starts (a hole has none). The animated part
// `Look` holds the prism and the state marks; the price label stands beside it, on the cell.
struct HexLookParts {
    Platform::Transform* Look = nullptr;
    Platform::MeshRenderer* Prism = nullptr;
    Platform::GameObject* Rim = nullptr;        // raised edges of an owned cell, made on first need
    Platform::GameObject* Cross = nullptr;      // the white cross of a cell refused for building
    Platform::GameObject* MergeMark = nullptr;  // the gold ring of a cell in the merge a build would make
    Platform::TextMesh* PriceLabel = nullptr;
    Platform::SpriteRenderer* PriceBacking = nullptr;  // the dark pill the price reads on
    // What was last applied, so that a frame without change writes nothing.
    std::string AppliedMaterial;
    // What follows from the renderer's material (and the state, for the material shown), read
    // again only when either changes: a frame compares a stamp and a state, not names.
    uint64_t ReadMaterialStamp = 0;  // 0: not read yet
    HexVisibilityState ReadState = HexVisibilityState::Closed;
    bool FogMaterial = false;
    bool OwnedMaterial = false;    // green, accepting or refusing
    bool RefusedMaterial = false;  // the refusing one
    bool PulsingMaterial = false;  // the accepting one
    bool AppliedLowered = false;
    bool AppliedEnabled = true;
    bool Pulsing = false;
};

// One cell of the level map: its kind, its fog and purchase state, its price, the tower on it,
// the skill it may hold and its lattice coordinates.
class FieldHex : public Platform::Framework::View {
public:
    FieldHex();
    ~FieldHex() override;

    void Inject(Platform::Framework::Injector& in) override;

    // Seconds of game time the warning ring stays on a cell nothing can be built on.
    static constexpr float BlockedWarningTime = 1.0f;

    // ---- Editor fields, set by the level template before the cell wakes ----
    int TreasureId = 0;
    HexRendererState MeshRenderer;
    PriceLabel priceText;
    Platform::Transform* hexPassiveSkillFxContainer = nullptr;
    HexMaterial greyMaterial = FieldHexLook::Grey();
    HexMaterial greenMaterial = FieldHexLook::Green();
    HexMaterial blockedPathMaterial = FieldHexLook::BlockedPath();
    HexMaterial highlightedMaterial = FieldHexLook::Highlighted();
    Platform::Transform* towerContainer = nullptr;
    Platform::Vector3 posOfPriceForGoldMine{0.0f};
    Platform::Vector3 posOfPriceForTreasure{0.0f};
    Platform::Vector3 posOfPriceForPortal{0.0f};
    HexFlipAnimator rotationAnimator;
    int cabBuyOnTutorStep = -1;
    int canBuildOnTutorStep = -1;
    std::string greyCoin = FieldHexLook::GreyCoinSprite;
    std::string normalCoin = FieldHexLook::NormalCoinSprite;
    std::string normalPriceFont = FieldHexLook::PriceFont;
    std::string notEnoughCoinsPriceFont = FieldHexLook::PriceFont;
    Platform::Color greyCoinColor = FieldHexLook::PriceGreyCoin;

    // Raised on every state change and every highlight change; barracks, gold mines and
    // treasures listen to the cell they stand on.
    Platform::Framework::Signal<> OnVisibilityStateChangedSignal;

    // Lattice column and row, stored when the map registers the cell.
    int CoordinatesX = 0;
    int CoordinatesY = 0;
    // Filled by HexManager::GetNeighbours on first request, then reused for the level.
    std::unique_ptr<std::vector<FieldHex*>> CachedNeighbours;

    // ---- State ----
    int Price() const { return price; }
    int BasePrice() const { return basePrice; }
    bool IsHighlightedForBuilding() const { return isHighlightedForBuilding; }
    // Marks the cell (a gold ring on it) as one of the three a tower being placed would merge.
    void ShowMergePreview(bool show);
    bool ShowsMergePreview() const { return lookParts.MergeMark != nullptr && lookParts.MergeMark->activeSelf(); }
    HexType SpawnHexType() const { return spawnHexType; }
    // The designer's kind, and the run-time changes (base, destroyed barrack, collected treasure).
    void SetSpawnHexType(HexType type);
    HexVisibilityState VisibilityState() const { return hexVisibilityState; }
    // The designer's initial state: no signal, no flip.
    void InitVisibilityState(HexVisibilityState state) { hexVisibilityState = state; }
    int LocalTreasureId() const { return localTreasureId; }
    BasicSkillInfo* AcquiredSkill() const { return acquiredSkill.get(); }
    HexPassiveSkillEffectFX* PassiveSkillEffect() const { return hexPassiveSkillEffectFX; }

    bool HasBuildedTower() const { return buildedTowerView != nullptr; }
    Hexhold::TowerView* CurrentTower() const { return buildedTowerView; }
    bool IsFreeForBuildingTower() const {
        return spawnHexType == HexType::Empty && !HasBuildedTower() &&
               hexVisibilityState == HexVisibilityState::Purchased;
    }
    // The cell's skill forbids towers on it (the rocks of a hex skill).
    bool SkillForbidsBuilding() const;
    // Fog plays no part: enemies walk through closed cells.
    bool Walkable() const {
        return (spawnHexType == HexType::Empty && !HasBuildedTower()) || spawnHexType == HexType::PlayerBase;
    }
    bool IsShownToPlayer() const { return hexVisibilityState != HexVisibilityState::Closed; }

    // Changes whenever any cell's walkability may have changed (its kind or its tower), so that
    // tables derived from walkability know to rebuild.
    static uint64_t WalkabilityVersion() { return walkabilityVersion; }

    // ---- Operations ----
    void Init(HexManager* hexManager) { _hexManager = hexManager; }
    void SetVisible(bool ignoreCheck);
    void SetAvailableForPurchasing(float price);
    void SetPurchased();
    // BasePrice rises to basePrice when that is larger; Price = max(trunc(price), BasePrice).
    void UpdatePrice(float price, int basePrice);
    void UpdatePriceColor(bool isEnoughCoins);
    void HighLight(bool highLightStatus, bool isBlocked);
    void OnTowerBuilt(Hexhold::TowerView* towerView);
    void OnTowerRemoved(Hexhold::TowerView* towerView);
    bool CanBuyDuringTutorStep(int stepNum) const { return stepNum == cabBuyOnTutorStep; }
    bool CanBuildDuringTutorStep(int stepNum) const { return stepNum == canBuildOnTutorStep; }
    void SetGoldMinePricePosition() { priceText.LocalPosition = posOfPriceForGoldMine; }
    void SetTreasurePricePosition() { priceText.LocalPosition = posOfPriceForTreasure; }
    void SetChallengePricePosition() { priceText.LocalPosition = posOfPriceForPortal; }
    // Draws the skill a bought cell receives and announces it with OnHexSkillAcquiredSignal.
    void AcquireRandomSkill();
    void SetLocalTreasureId(int n) { localTreasureId = n; }
    void SetCoordinates(int x, int y) {
        CoordinatesX = x;
        CoordinatesY = y;
    }
    // The flip animation's event, part-way through every flip.
    void OnRotationAnimationCallback();

    // The animator's identifier of the trigger "open".
    int OpenTriggerId() const { return openHash; }

    // What the cell draws now (updated after every frame's changes).
    const HexLookParts& LookParts() const { return lookParts; }
    // The material the prism shows for the cell's state: the look's, except that a grey cell
    // offered for sale shows the lighter for-sale material.
    const HexMaterial& ShownMaterial() const;

protected:
    void Start() override;
    // After every change of the frame: the drawn parts follow the cell's state and material.
    void LateUpdate() override;

private:
    friend class HexManager;

    void SetVisibilityState(HexVisibilityState state);
    void Flip();
    Platform::Routine FlipRoutine();
    void Repaint();
    void ShowPassiveSkillEffect();
    Platform::Routine HideNegativeMarkerLater();
    void HidePassiveSkillEffect();
    void BuildLook();
    void UpdateLook();
    void BuildRim();
    static Platform::PrimitiveMesh RimMesh();
    void BuildCross();
    void PlayFlipTurn();
    static void WalkabilityChanged() { ++walkabilityVersion; }

    OnHexSkillAcquiredSignal* onHexSkillAcquiredSignal = nullptr;
    SkillsManager* skillsManager = nullptr;
    Config* config = nullptr;
    int price = 0;
    int basePrice = 0;
    bool isHighlightedForBuilding = false;
    HexType spawnHexType = HexType::Empty;
    HexVisibilityState hexVisibilityState = HexVisibilityState::Closed;
    int localTreasureId = 0;
    Hexhold::TowerView* buildedTowerView = nullptr;
    HexPassiveSkillEffectFX* hexPassiveSkillEffectFX = nullptr;
    int openHash = 0;
    HexManager* _hexManager = nullptr;
    std::shared_ptr<BasicSkillInfo> acquiredSkill;
    // The cell's number in HexManager's dense tables; -1 until it has one.
    int cellIndex = -1;
    HexLookParts lookParts;

    static inline uint64_t walkabilityVersion = 1;
};

}  // namespace Hexhold
