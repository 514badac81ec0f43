#include "Views/FieldHex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "InGameSkills.h"
#include "Managers/HexManager.h"
#include "Managers/SkillsManager.h"
#include "Options/Config.h"
#include "Platform/Framework/Context.h"
#include "Platform/Log.h"
#include "Platform/Time.h"

namespace Hexhold {

namespace {
// The animator identifies parameters by a hash of their name (FNV-1a, folded to an int).
int AnimatorParameterId(const char* name) {
    uint32_t hash = 2166136261u;
    for (const char* c = name; *c != '\0'; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
    return static_cast<int>(hash);
}

// Truncation toward zero that stays defined for prices outside the int range.
int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
}  // namespace

FieldHex::FieldHex() : openHash(AnimatorParameterId("open")) {}

FieldHex::~FieldHex() {
    // A cell that goes takes its walkable ground with it.
    WalkabilityChanged();
}

void FieldHex::Inject(Platform::Framework::Injector& in) {
    in(onHexSkillAcquiredSignal);
    in(skillsManager);
}

void FieldHex::SetSpawnHexType(HexType type) {
    if (type == spawnHexType) return;
    spawnHexType = type;
    WalkabilityChanged();
}

void FieldHex::SetVisibilityState(HexVisibilityState state) {
    if (state == hexVisibilityState) return;
    hexVisibilityState = state;
    OnVisibilityStateChangedSignal.Dispatch();
    Flip();
}

void FieldHex::SetVisible(bool ignoreCheck) {
    if (hexVisibilityState == HexVisibilityState::Closed || ignoreCheck) SetVisibilityState(HexVisibilityState::Visible);
}

void FieldHex::SetAvailableForPurchasing(float newPrice) {
    UpdatePrice(newPrice, 0);
    if (hexVisibilityState == HexVisibilityState::Closed) SetVisibilityState(HexVisibilityState::Visible);
    priceText.Active = true;
    SetVisibilityState(HexVisibilityState::CanBePurchased);
}

void FieldHex::SetPurchased() { SetVisibilityState(HexVisibilityState::Purchased); }

void FieldHex::UpdatePrice(float newPrice, int newBasePrice) {
    basePrice = std::max(basePrice, newBasePrice);
    price = std::max(TruncateToInt(newPrice), basePrice);
    // Sprite 0 of the label's sprite asset is the coin, shown before the number.
    priceText.Text = "<sprite index=0>" + std::to_string(price);
}

void FieldHex::UpdatePriceColor(bool isEnoughCoins) {
    priceText.Color = isEnoughCoins ? FieldHexLook::PriceAffordable : greyCoinColor;
    priceText.SpriteAsset = isEnoughCoins ? normalCoin : greyCoin;
    priceText.Font = isEnoughCoins ? normalPriceFont : notEnoughCoinsPriceFont;
}

void FieldHex::HighLight(bool highLightStatus, bool isBlocked) {
    MeshRenderer.Material = !highLightStatus ? greenMaterial : isBlocked ? blockedPathMaterial : highlightedMaterial;
    isHighlightedForBuilding = highLightStatus && !isBlocked;
    OnVisibilityStateChangedSignal.Dispatch();
}

void FieldHex::OnTowerBuilt(Hexhold::TowerView* towerView) {
    buildedTowerView = towerView;
    WalkabilityChanged();
    HighLight(false, false);
    HidePassiveSkillEffect();
}

void FieldHex::OnTowerRemoved(Hexhold::TowerView*) {
    buildedTowerView = nullptr;
    WalkabilityChanged();
}

void FieldHex::AcquireRandomSkill() {
    if (skillsManager == nullptr || Config::Instance == nullptr) {
        Platform::Log::Error("FieldHex: a cell cannot draw a skill without the skills manager and the configuration");
        return;
    }
    const BalanceConfig& balance = Config::Instance->BalanceConfig();
    SkillList pool = balance.HexSkills;
    if (skillsManager->NegativeHexCooldown > 0) {
        std::erase_if(pool, [](const std::shared_ptr<BasicSkillInfo>& skill) { return !skill->Positive; });
        --skillsManager->NegativeHexCooldown;
    }
    if (pool.empty()) {
        Platform::Log::Error("BalanceConfig: \"hex_skills\" holds no skill a bought cell can draw (at least one positive skill is needed)");
        return;
    }
    acquiredSkill = skillsManager->GetWeightedRandomSkill(pool);
    if (acquiredSkill == nullptr) return;
    if (!acquiredSkill->Positive) skillsManager->NegativeHexCooldown = balance.NegativeHexCooldown;
    if (onHexSkillAcquiredSignal != nullptr) onHexSkillAcquiredSignal->Dispatch(acquiredSkill.get(), this);
}

void FieldHex::Flip() {
    // The opening moments of a level change many cells at once: they repaint without flipping.
    if (_hexManager != nullptr && _hexManager->BlockHexRotation) {
        Repaint();
        return;
    }
    ++rotationAnimator.Plays;
    rotationAnimator.LastStartTime = Platform::Time::timeAsDouble();
    // An inactive cell plays no animation, so it repaints at once instead.
    if (!StartCoroutine(FlipRoutine())) Repaint();
}

Platform::Routine FieldHex::FlipRoutine() {
    co_await Platform::WaitForSeconds(rotationAnimator.EventTime);
    OnRotationAnimationCallback();
}

void FieldHex::OnRotationAnimationCallback() {
    if (acquiredSkill != nullptr && !acquiredSkill->IsActive && hexPassiveSkillEffectFX == nullptr)
        ShowPassiveSkillEffect();
    Repaint();
}

void FieldHex::Repaint() {
    switch (hexVisibilityState) {
        case HexVisibilityState::Visible:
        case HexVisibilityState::CanBePurchased:
            // A barrack's cell keeps the barrack's look.
            if (spawnHexType != HexType::EnemyHex) MeshRenderer.Material = greyMaterial;
            break;
        case HexVisibilityState::Purchased:
            priceText.Active = false;
            MeshRenderer.Material = greenMaterial;
            break;
        case HexVisibilityState::Closed:
            break;
    }
}

// The lasting skill marker (and the blocked-cell mesh it lends a cell) comes with the hex skill
// effects; until they exist, a cell holding a lasting skill shows it through its state alone.
void FieldHex::ShowPassiveSkillEffect() {}

void FieldHex::HidePassiveSkillEffect() {}

}  // namespace Hexhold
