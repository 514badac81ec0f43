/*
 * Keeps the state of one map cell and draws it in two stages. A state change raises the cell's
 * signal and starts a flip, and the repaint part-way through the flip writes the new material and
 * price visibility into plain data fields. LateUpdate then compares those fields with what was
 * last applied and touches the drawn parts only where they differ, so the setters here leave the
 * prism, label, rim and cross alone. Changes of kind or tower also advance a version number shared
 * by all cells, which tables derived from walkability compare.
 */
#include "Views/FieldHex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Components/HexPassiveSkillEffectFX.h"
#include "HexSkillFxsPool.h"
#include "InGameSkills.h"
#include "Managers/HexManager.h"
#include "Managers/SkillsManager.h"
#include "Options/Config.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/RenderList.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Resources.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/ModelBuilder.h"
#include "Views/RotationAnimationCallback.h"

namespace Hexhold {

namespace {
// The animator identifies parameters by a hash of their name (FNV-1a, folded to an int).
int AnimatorParameterId(const char* name) {
    // Unsigned arithmetic makes the multiplication wrap as the hash requires, and the cast to
    // unsigned char keeps bytes above 127 from being sign-extended.
    uint32_t hash = 2166136261u;
    for (const char* c = name; *c != '\0'; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
    return static_cast<int>(hash);
}

// Truncation toward zero that stays defined for prices outside the int range.
int TruncateToInt(float value) {
    // NaN fails both range comparisons below, so without this line it would reach the cast, which
    // is undefined for it.
    if (std::isnan(value)) return 0;
    // As a float this constant rounds up to 2147483648, the first value that no longer fits an
    // int, so the test must be >= and not >.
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
    in(config);
}

void FieldHex::SetSpawnHexType(HexType type) {
    // Setting the same kind again leaves the version alone, so tables built from walkability are
    // not rebuilt for nothing.
    if (type == spawnHexType) return;
    spawnHexType = type;
    WalkabilityChanged();
}

// Listeners are told before the flip begins, so they read the new state while the material is
// still the old one. Setting the current state again does nothing: no signal and no second flip.
void FieldHex::SetVisibilityState(HexVisibilityState state) {
    if (state == hexVisibilityState) return;
    hexVisibilityState = state;
    OnVisibilityStateChangedSignal.Dispatch();
    Flip();
}

// Without ignoreCheck only a closed cell is uncovered, so a cell already for sale or purchased
// keeps its state. With it, any state goes to Visible.
void FieldHex::SetVisible(bool ignoreCheck) {
    if (hexVisibilityState == HexVisibilityState::Closed || ignoreCheck)
        SetVisibilityState(HexVisibilityState::Visible);
}

// The price is set first so that signal listeners already read the new one. A closed cell passes
// through Visible on its way, which raises the signal twice and restarts the flip; a cell already
// for sale only gets its new price.
void FieldHex::SetAvailableForPurchasing(float newPrice) {
    UpdatePrice(newPrice, 0);
    if (hexVisibilityState == HexVisibilityState::Closed) SetVisibilityState(HexVisibilityState::Visible);
    priceText.Active = true;
    SetVisibilityState(HexVisibilityState::CanBePurchased);
}

void FieldHex::SetPurchased() { SetVisibilityState(HexVisibilityState::Purchased); }

// The base price is a floor that never falls. With a base of 50, UpdatePrice(42.9, 0) truncates to
// 42 and yields 50; UpdatePrice(72.9, 60) then raises the base to 60 and yields 72.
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

// Switching the highlight off puts the green material back whatever was shown before, and
// isBlocked is then ignored. The signal goes out on every call, even when nothing changed. A
// refused cell is drawn as such but does not count as highlighted for building.
void FieldHex::HighLight(bool highLightStatus, bool isBlocked) {
    MeshRenderer.Material = !highLightStatus ? greenMaterial : isBlocked ? blockedPathMaterial : highlightedMaterial;
    isHighlightedForBuilding = highLightStatus && !isBlocked;
    OnVisibilityStateChangedSignal.Dispatch();
}

// The tower is stored before HighLight raises the signal, so listeners already find the cell
// occupied.
void FieldHex::OnTowerBuilt(Hexhold::TowerView* towerView) {
    buildedTowerView = towerView;
    WalkabilityChanged();
    HighLight(false, false);
    HidePassiveSkillEffect();
}

// The cell is emptied whichever tower is passed. A skill marker hidden when the tower was built
// stays hidden.
void FieldHex::OnTowerRemoved(Hexhold::TowerView*) {
    buildedTowerView = nullptr;
    WalkabilityChanged();
}

// A cell without a skill gives a null pointer, which dynamic_cast passes through as null, so the
// answer is false.
bool FieldHex::SkillForbidsBuilding() const {
    return dynamic_cast<const BlockedForBuildingInfo*>(acquiredSkill.get()) != nullptr;
}

// The cooldown lives in the skills manager and so spans cells. If the balance sets it to 2, a
// negative draw is followed by two draws from positive skills alone, and the third may be negative
// again.
void FieldHex::AcquireRandomSkill() {
    const BalanceConfig& balance = config->BalanceConfig();
    // A copy, because the filter below erases from it and the configured list must stay whole.
    SkillList pool = balance.HexSkills;
    if (skillsManager->NegativeHexCooldown > 0) {
        std::erase_if(pool, [](const std::shared_ptr<BasicSkillInfo>& skill) { return !skill->Positive; });
        --skillsManager->NegativeHexCooldown;
    }
    // Checked after the filter, since a list of negative skills alone becomes empty during a
    // cooldown. The cooldown has already been counted down by then.
    if (pool.empty()) {
        Platform::Log::Error(
            "BalanceConfig: \"hex_skills\" holds no skill a bought cell can draw (at least one positive skill is "
            "needed)");
        return;
    }
    acquiredSkill = skillsManager->GetWeightedRandomSkill(pool);
    if (acquiredSkill == nullptr) return;
    // Set after the draw, so the cell that drew the negative skill does not use up one of the
    // protected draws itself.
    if (!acquiredSkill->Positive) skillsManager->NegativeHexCooldown = balance.NegativeHexCooldown;
    Debugger::Log("Hex (" + std::to_string(CoordinatesX) + ", " + std::to_string(CoordinatesY) +
                      ") holds a skill: " + acquiredSkill->Name + " (" + acquiredSkill->TypeName() + ")",
                  LogsCategory::Log);
    // Sent last, when the cell already holds the skill and the cooldown is up to date. The marker
    // is not made here: the callback of a flip makes it, so a skill acquired before that moment
    // appears with the new look.
    onHexSkillAcquiredSignal->Dispatch(acquiredSkill.get(), this);
}

void FieldHex::Flip() {
    // The opening moments of a level change many cells at once: they repaint without flipping.
    if (_hexManager != nullptr && _hexManager->BlockHexRotation) {
        // This path skips the flip callback, so it changes the material but makes no skill marker.
        Repaint();
        return;
    }
    ++rotationAnimator.Plays;
    rotationAnimator.LastStartTime = Platform::Time::timeAsDouble();
    // An inactive cell plays no animation, so it repaints at once instead.
    if (!StartCoroutine(FlipRoutine())) {
        Repaint();
        return;
    }
    PlayFlipTurn();
}

Platform::Routine FieldHex::FlipRoutine() {
    // Real time, as the opening and reveal sequences that change cells: a cell bought while the
    // game stands still (the tutorial's first stages) shows as owned at once.
    co_await Platform::WaitForSecondsRealtime(rotationAnimator.EventTime);
    // The clip's event reaches the cell through the component on its animated part.
    auto* callback =
        lookParts.Look != nullptr ? lookParts.Look->gameObject()->GetComponent<RotationAnimationCallback>() : nullptr;
    // A hole, or a cell flipped before its look was built, has no such component. Calling the cell
    // directly keeps its repaint from being lost.
    if (callback != nullptr)
        callback->OnRotationCallback();
    else
        OnRotationAnimationCallback();
}

// The null check on the marker keeps later flips from making a second one. When flips overlap,
// each callback paints the state the cell has by then, so an earlier flip cannot bring back an
// outdated look.
void FieldHex::OnRotationAnimationCallback() {
    if (acquiredSkill != nullptr && !acquiredSkill->IsActive && hexPassiveSkillEffectFX == nullptr)
        ShowPassiveSkillEffect();
    Repaint();
}

// Writes only the material and the label's visibility, for UpdateLook to pick up. Cells merely
// visible and cells for sale get the same grey here; ShownMaterial makes the difference between
// them. A closed cell keeps the material it has.
void FieldHex::Repaint() {
    switch (hexVisibilityState) {
        case HexVisibilityState::Visible:
        case HexVisibilityState::CanBePurchased:
            // A barrack's cell keeps the barrack's look.
            if (spawnHexType != HexType::EnemyHex) MeshRenderer.Material = greyMaterial;
            break;
        case HexVisibilityState::Purchased:
            // The price goes here rather than at the purchase itself, so it disappears together
            // with the old material.
            priceText.Active = false;
            MeshRenderer.Material = greenMaterial;
            break;
        case HexVisibilityState::Closed: break;
    }
}

// The caller must have checked that a skill is held, since it is dereferenced here. Without a
// template the marker stays null, and the next flip tries again.
void FieldHex::ShowPassiveSkillEffect() {
    Platform::Transform* container = hexPassiveSkillFxContainer != nullptr ? hexPassiveSkillFxContainer : transform();
    const std::shared_ptr<Platform::Prefab> markerTemplate = HexSkillFxsPool::PassiveSkillFxTemplate();
    if (markerTemplate == nullptr) return;
    Platform::GameObject* marker = markerTemplate->Instantiate(container);
    hexPassiveSkillEffectFX = marker->GetComponent<HexPassiveSkillEffectFX>();
    hexPassiveSkillEffectFX->Show(*acquiredSkill);
    // The rocks stand on the cell, whose own prism keeps showing its state under them; the
    // warning ring goes after a moment, the rocks stay.
    if (ClassOf(*acquiredSkill) == typeid(BlockedForBuildingInfo)) StartCoroutine(HideNegativeMarkerLater());
}

Platform::Routine FieldHex::HideNegativeMarkerLater() {
    co_await Platform::WaitForSeconds(BlockedWarningTime);
    if (hexPassiveSkillEffectFX != nullptr) hexPassiveSkillEffectFX->HideNegativeHexSkillFx();
}

// The marker is deactivated and its pointer kept, which also stops later flips from making a new
// one.
void FieldHex::HidePassiveSkillEffect() {
    if (hexPassiveSkillEffectFX != nullptr) hexPassiveSkillEffectFX->gameObject()->SetActive(false);
}

// ---- The drawn cell ----

void FieldHex::Start() { BuildLook(); }

void FieldHex::LateUpdate() { UpdateLook(); }

// The comparison with grey leaves out cells with another look, such as a barrack's cell offered
// for sale. The returned reference is to a static or to the cell's own slot, so it must not
// outlive the cell.
const HexMaterial& FieldHex::ShownMaterial() const {
    static const HexMaterial forSale = FieldHexLook::ForSale();
    if (hexVisibilityState == HexVisibilityState::CanBePurchased && MeshRenderer.Material == greyMaterial)
        return forSale;
    return MeshRenderer.Material;
}

// The kind must be settled before Start: a cell that is a hole then gets no parts, and
// SetSpawnHexType does not build them later.
void FieldHex::BuildLook() {
    // A hole is a gap in the map: nothing is drawn there.
    if (lookParts.Look != nullptr || spawnHexType == HexType::Hole) return;
    Platform::RenderList& list = Platform::RenderList::Current();
    FieldHexLook::DefineLooks(list.materials, list.sprites);

    Platform::GameObject* look = Platform::GameObject::Create("Look", transform());
    look->AddComponent<RotationAnimationCallback>()->hex = this;
    lookParts.Look = look->transform();
    Platform::GameObject* prism = Platform::GameObject::Create("Prism", lookParts.Look);
    // The stretch is on the prism alone. Its parent stays unscaled, so the rim, cross and merge
    // mark are not distorted; the rim works the stretch into its own corners.
    prism->transform()->SetLocalScale(Platform::Vector3(FieldHexLook::LatticeStretchX, 1.0f, 1.0f));
    // Seen from above the bottom never shows; the flip turns it to the camera (see UpdateLook).
    lookParts.Prism = prism->AddComponent<Platform::MeshRenderer>(Platform::PrimitiveMesh::HexPrismTop, "");
    lookParts.Prism->circumradius = FieldHexLook::PrismCircumradius;
    lookParts.Prism->height = FieldHexLook::PrismHeight;
    lookParts.Prism->ground = true;

    Platform::GameObject* label = Platform::GameObject::Create("Price", transform());
    lookParts.PriceLabel = label->AddComponent<Platform::TextMesh>();
    lookParts.PriceLabel->fontSize = FieldHexLook::PriceFontSize;
    lookParts.PriceLabel->bold = true;
    lookParts.PriceLabel->billboard = true;
    lookParts.PriceBacking = label->AddComponent<Platform::SpriteRenderer>("RoundedSquare");
    lookParts.PriceBacking->billboard = true;
    lookParts.PriceBacking->color = FieldHexLook::PriceBacking;
    // With an empty name here and a read stamp of 0, which no slot ever carries, the update below
    // is certain to read the material and give it to the prism, which was created without one.
    lookParts.AppliedMaterial.clear();
    lookParts.AppliedLowered = !lookParts.AppliedLowered;  // so that the first update places the prism
    UpdateLook();
}

void FieldHex::BuildRim() {
    Platform::GameObject* rim = Platform::GameObject::Create("Rim", lookParts.Look);
    lookParts.Rim = rim;
    ModelBuilder::AddRenderer(rim, RimMesh(), FieldHexLook::OwnedRim().Name, Platform::Color::White())->ground = true;
}

Platform::PrimitiveMesh FieldHex::RimMesh() {
    // One raised bar along each of the six edges of the stretched hexagon, inset by half its width,
    // as one mesh: a renderer a cell rather than six. The bars' undersides lie on the prism's top.
    static const Platform::PrimitiveMesh mesh = [] {
        const float r = FieldHexLook::PrismCircumradius;
        const auto corner = [r](int k) {
            // Corners lie at 0, 60, 120 degrees and so on. The last edge asks for corner 6, at 360
            // degrees, which closes the ring at corner 0.
            const float angle = glm::radians(60.0f * static_cast<float>(k));
            return Platform::Vector2(r * FieldHexLook::LatticeStretchX * std::cos(angle), r * std::sin(angle));
        };
        ModelBuilder bars;
        for (int k = 0; k < 6; ++k) {
            const Platform::Vector2 a = corner(k), b = corner(k + 1);
            const Platform::Vector2 edge = b - a, middle = (a + b) * 0.5f;
            const float length = glm::length(edge);
            Platform::Vector2 inward(-edge.y / length, edge.x / length);
            // A normal pointing the same way as the edge's middle points away from the centre, so
            // it is turned round. The result does not depend on the direction in which the corners
            // run.
            if (glm::dot(inward, middle) > 0.0f) inward = -inward;
            const Platform::Vector2 at = middle + inward * (FieldHexLook::RimWidth * 0.5f);
            // The flat y coordinate becomes z in the world. The bar is long along x, and the minus
            // in its yaw is there because a positive turn about y takes x towards negative z.
            bars.Box(Platform::Vector3(at.x, FieldHexLook::TopHeight + FieldHexLook::RimHeight * 0.5f, at.y),
                     Platform::Vector3(length, FieldHexLook::RimHeight, FieldHexLook::RimWidth),
                     Platform::Vector3(0.0f, glm::degrees(std::atan2(-edge.y, edge.x)), 0.0f));
        }
        return bars.HideUndersides().Register("Cell rim");
    }();
    return mesh;
}

// Hiding a mark that was never shown creates nothing, and once made the mark is only switched on
// and off. UpdateLook does not touch it, so whoever shows it must also hide it.
void FieldHex::ShowMergePreview(bool show) {
    if (lookParts.Look == nullptr) return;
    if (lookParts.MergeMark == nullptr) {
        if (!show) return;
        Platform::GameObject* mark = Platform::GameObject::Create("MergeMark", lookParts.Look);
        mark->transform()->SetLocalPosition(
            Platform::Vector3(0.0f, FieldHexLook::TopHeight + FieldHexLook::MergeMarkLift, 0.0f));
        // The quad's face (-z) turned up.
        mark->transform()->SetLocalEulerAngles(Platform::Vector3(90.0f, 0.0f, 0.0f));
        auto* ring = mark->AddComponent<Platform::SpriteRenderer>("Ring");
        ring->size = Platform::Vector2(FieldHexLook::MergeMarkDiameter);
        ring->color = FieldHexLook::MergeMark;
        lookParts.MergeMark = mark;
    }
    if (lookParts.MergeMark->activeSelf() != show) lookParts.MergeMark->SetActive(show);
}

// Two bars at right angles, each raised by half its height so that its underside lies on the
// cell's top. They hang on the animated part and turn with the flip.
void FieldHex::BuildCross() {
    Platform::GameObject* cross = Platform::GameObject::Create("Cross", lookParts.Look);
    lookParts.Cross = cross;
    for (float yaw : {45.0f, -45.0f}) {
        Platform::GameObject* bar = Platform::GameObject::Create("CrossBar", cross->transform());
        bar->transform()->SetLocalPosition(
            Platform::Vector3(0.0f, FieldHexLook::TopHeight + FieldHexLook::CrossHeight * 0.5f, 0.0f));
        bar->transform()->SetLocalEulerAngles(Platform::Vector3(0.0f, yaw, 0.0f));
        bar->transform()->SetLocalScale(
            Platform::Vector3(FieldHexLook::CrossLength, FieldHexLook::CrossHeight, FieldHexLook::CrossWidth));
        auto* renderer =
            bar->AddComponent<Platform::MeshRenderer>(Platform::PrimitiveMesh::Box, FieldHexLook::BlockedCross().Name);
        renderer->ground = true;
    }
}

void FieldHex::UpdateLook() {
    HexLookParts& parts = lookParts;
    if (parts.Look == nullptr) return;
    // The state is checked too because the for-sale look depends on it. Editing one of the cell's
    // designer materials is not noticed by itself; it takes effect once a material is next put in
    // the slot or the state changes.
    if (MeshRenderer.Material.Stamp != parts.ReadMaterialStamp || hexVisibilityState != parts.ReadState) {
        const HexMaterial& material = MeshRenderer.Material;
        const HexMaterial& shown = ShownMaterial();
        if (shown.Name != parts.AppliedMaterial) {
            Platform::Materials& materials = Platform::RenderList::Current().materials;
            // A material the designer named but never defined takes the colour it carries.
            if (!shown.Name.empty() && !materials.Has(shown.Name)) materials.Define(shown.Name, shown.Color);
            parts.Prism->material = shown.Name;
            parts.AppliedMaterial = shown.Name;
        }
        static const std::string fogName = FieldHexLook::Fog().Name;
        parts.FogMaterial = material.Name == fogName;
        parts.RefusedMaterial = material == blockedPathMaterial;
        parts.PulsingMaterial = material == highlightedMaterial;
        // Highlighted and refused count as owned, so the rim does not vanish while the player is
        // choosing where to build.
        parts.OwnedMaterial = material == greenMaterial || parts.PulsingMaterial || parts.RefusedMaterial;
        parts.ReadMaterialStamp = MeshRenderer.Material.Stamp;
        parts.ReadState = hexVisibilityState;
    }
    const bool lowered = parts.FogMaterial;
    if (lowered != parts.AppliedLowered) {
        // The prism is placed by its centre, so half its height is subtracted to bring its top to
        // TopHeight, or to FogDrop below that in fog.
        const float drop = lowered ? FieldHexLook::FogDrop : 0.0f;
        parts.Prism->transform()->SetLocalPosition(
            Platform::Vector3(0.0f, FieldHexLook::TopHeight - FieldHexLook::PrismHeight * 0.5f - drop, 0.0f));
        parts.AppliedLowered = lowered;
    }
    // Turned by the flip, the prism can show its bottom to the camera; level, it cannot.
    const bool level = glm::angle(parts.Look->localRotation()) < glm::radians(1.0f);
    const Platform::PrimitiveMesh prismMesh =
        level ? Platform::PrimitiveMesh::HexPrismTop : Platform::PrimitiveMesh::HexPrism;
    if (parts.Prism->mesh != prismMesh) parts.Prism->mesh = prismMesh;
    if (MeshRenderer.Enabled != parts.AppliedEnabled) {
        parts.Prism->SetEnabled(MeshRenderer.Enabled);
        parts.AppliedEnabled = MeshRenderer.Enabled;
    }

    // Marks follow the material, so they change with the repaint half-way through a flip.
    const bool owned =
        !lowered && MeshRenderer.Enabled && hexVisibilityState == HexVisibilityState::Purchased && parts.OwnedMaterial;
    // Ownership needs both the state and the material. A bought cell is Purchased at once but
    // still grey, so it has no rim; with the default clip the green arrives 0.15 seconds later and
    // the rim with it.
    if (owned && parts.Rim == nullptr) BuildRim();
    if (parts.Rim != nullptr && parts.Rim->activeSelf() != owned) parts.Rim->SetActive(owned);
    const bool refused = MeshRenderer.Enabled && parts.RefusedMaterial;
    if (refused && parts.Cross == nullptr) BuildCross();
    if (parts.Cross != nullptr && parts.Cross->activeSelf() != refused) parts.Cross->SetActive(refused);

    const bool pulsing = parts.PulsingMaterial;
    if (pulsing) {
        // Real time keeps the pulse going while the game stands still, and the shared clock keeps
        // all highlighted cells in step.
        const float tint = FieldHexLook::PulseTint(Platform::Time::realtimeSinceStartupAsDouble());
        parts.Prism->color = Platform::Color(tint, tint, tint, 1.0f);
    } else if (parts.Pulsing) {
        // Runs once, in the first frame after the pulse ends; otherwise the prism would keep the
        // last tint.
        parts.Prism->color = Platform::Color::White();
    }
    parts.Pulsing = pulsing;

    // The label is made together with Look, so the check at the top of this method covers it as
    // well.
    Platform::TextMesh& label = *parts.PriceLabel;
    if (label.enabled() != priceText.Active) label.SetEnabled(priceText.Active);
    if (parts.PriceBacking != nullptr && parts.PriceBacking->enabled() != priceText.Active)
        parts.PriceBacking->SetEnabled(priceText.Active);
    if (priceText.Active) {
        if (label.text != priceText.Text) {
            label.text = priceText.Text;
            // The backing is sized by the digits of the price and not by the text, which also
            // holds the coin's tag: a price of 125 adds three digit widths to the fixed part.
            if (parts.PriceBacking != nullptr)
                parts.PriceBacking->size = {FieldHexLook::PriceBackingWidth + FieldHexLook::PriceBackingDigitWidth *
                                                                                  float(std::to_string(price).size()),
                                            FieldHexLook::PriceBackingHeight};
        }
        label.color = priceText.Color;
        if (label.spriteSheet != priceText.SpriteAsset) label.spriteSheet = priceText.SpriteAsset;
        label.transform()->SetLocalPosition(
            Platform::Vector3(0.0f, FieldHexLook::TopHeight + FieldHexLook::PriceLabelHeight, 0.0f) +
            priceText.LocalPosition);
    }
}

// The cell turns edge-on about its x axis and back, the new look coming in from the other side
// at the moment the clip's event repaints it (the progress is linear in time so the two meet).
void FieldHex::PlayFlipTurn() {
    Platform::Transform* look = lookParts.Look;
    if (look == nullptr) return;
    // A turn still running would write the same rotation as the new one, so it is stopped first.
    // The cell then starts again from level, wherever the old turn had left it.
    Platform::Tweens::Kill(look);
    look->SetLocalRotation(Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // The share of the clip before the repaint: 0.15 / 0.3 = 0.5 by default. The bounds keep both
    // divisions in the lambda away from zero, and the floor on the length does the same here.
    const float half = std::clamp(rotationAnimator.EventTime / std::max(rotationAnimator.Length, 1e-4f), 0.05f, 0.95f);
    Platform::Tweens::Virtual(
        0.0f, 1.0f, rotationAnimator.Length,
        [look, half](float t) {
            // Speeding up into the edge-on moment, slowing down out of it.
            const float in = t / half, out = (1.0f - t) / (1.0f - half);
            // With half at 0.5, t = 0.25 gives a quarter of FlipAngle, and just before 0.5 almost
            // all of it. At 0.5 the sign switches to minus the full angle, t = 0.75 gives minus a
            // quarter, and t = 1 ends level.
            const float angle = t < half ? FieldHexLook::FlipAngle * in * in : -FieldHexLook::FlipAngle * out * out;
            look->SetLocalRotation(glm::angleAxis(glm::radians(angle), Platform::Vector3(1.0f, 0.0f, 0.0f)));
        })
        .SetEase(Platform::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(look);
}

}  // namespace Hexhold
