#include "AttackingUnitView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "InGameSkills.h"
#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SkillsManager.h"
#include "PathfindingManager.h"
#include "Platform/Animator.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Random.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/World.h"
#include "ScriptableObjects/LevelInfo.h"
#include "Views/AnimationEventsCaller.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"
#include "Views/TowersAndBullets/TowerView.h"

namespace Hexhold {

namespace {

// The hit flash starts from pure red whatever the body's colour.
constexpr Platform::Color HitColor{1.0f, 0.0f, 0.0f, 1.0f};

// Directions shorter than this count as none, as the engine's normalisation has it.
constexpr float MinDirectionLength = 1e-5f;

// Straight up or down (or no direction) gives no heading about the vertical.
bool Turnable(const Platform::Vector3& direction) {
    return direction.x * direction.x + direction.z * direction.z >= MinDirectionLength * MinDirectionLength;
}

// Whether local and world coordinates agree for the children of `parent`: every transform above
// them stands at the origin, unturned and unscaled. Units live under the spawner, which does, so
// they walk in local coordinates, where no sum with the parent's zeros can turn a -0 into a 0.
bool IsIdentityChain(const Platform::Transform* parent) {
    for (const Platform::Transform* t = parent; t != nullptr; t = t->parent())
        if (t->localPosition() != Platform::Vector3(0.0f) || t->localRotation() != Platform::Quaternion(1, 0, 0, 0) ||
            t->localScale() != Platform::Vector3(1.0f))
            return false;
    return true;
}

// The re-join searches shared by the units of a barrack. An answer is a function of the unit's cell,
// the barrack's path and the map (its cells, their links and what can be walked), so it is kept
// while the map is the same bake and nothing walkable has changed, and is looked up by the path's
// contents and the cell: a stale answer cannot be handed out, whichever objects come and go.
class SharedRejoinSearches {
public:
    static SharedRejoinSearches& Instance() {
        static SharedRejoinSearches instance;
        return instance;
    }

    std::vector<FieldHex*> Plan(HexManager& hexManager, PathfindingManager& pathfinding, FieldHex* current,
                                const std::vector<FieldHex*>& originPath) {
        if (current == nullptr || originPath.empty()) return {};
        if (cachedFor != &hexManager || gridVersion != hexManager.GridVersion() ||
            walkabilityVersion != FieldHex::WalkabilityVersion())
            Clear(&hexManager);
        Entry& entry = EntryFor(originPath);
        auto found = entry.byCell.find(current);
        if (found != entry.byCell.end()) return found->second;
        std::vector<FieldHex*> plan = Compute(hexManager, pathfinding, current, originPath);
        // The search may have numbered cells or met a change of the map; only an answer taken on
        // the state it was keyed by is kept.
        if (gridVersion == hexManager.GridVersion() && walkabilityVersion == FieldHex::WalkabilityVersion())
            entry.byCell.emplace(current, plan);
        return plan;
    }

    // Keeps nothing; the answers to come are for `hexManager` (none: for whichever asks next).
    void Clear(const HexManager* hexManager) {
        entries.clear();
        cachedFor = hexManager;
        gridVersion = hexManager != nullptr ? hexManager->GridVersion() : 0;
        walkabilityVersion = FieldHex::WalkabilityVersion();
    }

private:
    // More barracks than this at once is not a level; past it the table starts again.
    static constexpr size_t MaxEntries = 32;

    struct Entry {
        std::vector<FieldHex*> originPath;
        std::unordered_map<FieldHex*, std::vector<FieldHex*>> byCell;
    };

    Entry& EntryFor(const std::vector<FieldHex*>& originPath) {
        for (Entry& entry : entries)
            if (entry.originPath == originPath) return entry;
        if (entries.size() >= MaxEntries) entries.clear();
        entries.push_back(Entry{originPath, {}});
        return entries.back();
    }

    std::vector<FieldHex*> Compute(HexManager& hexManager, PathfindingManager& pathfinding, FieldHex* current,
                                   const std::vector<FieldHex*>& originPath) {
        const int picked = NearestPoint(hexManager, current, originPath);
        if (picked < 0) return {};
        std::vector<FieldHex*> path = pathfinding.FindPathSafe(current, originPath[static_cast<size_t>(picked)]);
        if (path.empty()) return {};
        auto tail = originPath.begin() + picked;
        if (tail != originPath.end() && *tail == path.back()) ++tail;
        path.insert(path.end(), tail, originPath.end());
        return path;
    }

    // The index of the path point fewest of the map manager's cell steps from `start` (counted
    // over every cell, whatever its kind), the highest index among equals; -1 when no point is
    // connected to the start. The breadth-first walk goes ring by ring and stops at the end of the
    // first ring that holds a point: every point of that ring, and none nearer, has then been seen.
    int NearestPoint(HexManager& hexManager, FieldHex* start, const std::vector<FieldHex*>& points) {
        if (++stamp == 0) {
            std::fill(visited.begin(), visited.end(), 0u);
            std::fill(pointStamp.begin(), pointStamp.end(), 0u);
            stamp = 1;
        }
        auto fit = [this](int index) {
            const size_t need = static_cast<size_t>(index) + 1;
            if (visited.size() < need) {
                visited.resize(need, 0u);
                pointStamp.resize(need, 0u);
                pointIndex.resize(need, -1);
            }
        };
        // Each cell's highest index on the path (a path holds a cell once, but nothing relies on it).
        for (size_t i = 0; i < points.size(); ++i) {
            if (points[i] == nullptr) continue;
            const int cell = hexManager.CellIndex(points[i]);
            fit(cell);
            pointStamp[static_cast<size_t>(cell)] = stamp;
            pointIndex[static_cast<size_t>(cell)] = static_cast<int>(i);
        }
        auto pointAt = [this](int cell) {
            return pointStamp[static_cast<size_t>(cell)] == stamp ? pointIndex[static_cast<size_t>(cell)] : -1;
        };
        const int first = hexManager.CellIndex(start);
        fit(first);
        if (const int here = pointAt(first); here >= 0) return here;
        visited[static_cast<size_t>(first)] = stamp;
        ring.assign(1, first);
        int picked = -1;
        while (!ring.empty() && picked < 0) {
            nextRing.clear();
            for (int cell : ring)
                for (FieldHex* neighbour : hexManager.GetNeighbours(hexManager.CellAt(cell))) {
                    const int index = hexManager.CellIndex(neighbour);
                    fit(index);
                    if (visited[static_cast<size_t>(index)] == stamp) continue;
                    visited[static_cast<size_t>(index)] = stamp;
                    nextRing.push_back(index);
                    picked = std::max(picked, pointAt(index));
                }
            ring.swap(nextRing);
        }
        return picked;
    }

    const HexManager* cachedFor = nullptr;
    uint64_t gridVersion = 0;
    uint64_t walkabilityVersion = 0;
    std::vector<Entry> entries;

    std::vector<uint32_t> visited;
    std::vector<uint32_t> pointStamp;
    std::vector<int> pointIndex;
    std::vector<int> ring;
    std::vector<int> nextRing;
    uint32_t stamp = 0;
};

}  // namespace

AttackingUnitView::AttackingUnitView() = default;

AttackingUnitView::~AttackingUnitView() = default;

void AttackingUnitView::Inject(Platform::Framework::Injector& in) {
    in(pathfindingManager);
    in(hexManager);
    in(enemiesManager);
    in(skillsManager);
    in(progressManager);
    in(damagePlayerBaseSignal);
    in(onTowerBuildedSignal);
    in(onTowerDestroyedSignal);
}

// ---- Creation ----

void AttackingUnitView::Awake() {
    if (meshRenderer != nullptr) originalColor = meshRenderer->color;
    startLocalScale = transform()->localScale().x;
    if (AnimationEventsCaller != nullptr) {
        AnimationEventsCaller->OnFirstAnimationEventCalledSignal.AddListener(this, &AttackingUnitView::ProcessDeath);
        AnimationEventsCaller->OnDisableMeshesInDeathAnimationEventCalledSignal.AddListener(
            this, &AttackingUnitView::DisableMeshesOnDeathAnimation);
    }
}

void AttackingUnitView::OnDestroy() {
    ListenToPathSignals(false);
    damageTween.Kill();
    scalingByVisibilityOfHexTween.Kill();
}

// ---- A new life ----

void AttackingUnitView::Init(const UnitInfo& info, const std::vector<FieldHex*>& path, float hpMultiplier,
                             EnemyBarracksView* originBarrack) {
    // A unit handed out again without dying first must not keep its old listeners.
    ListenToPathSignals(false);

    SetEnabled(true);
    if (mesh != nullptr) mesh->SetActive(true);
    if (shadow != nullptr) shadow->SetActive(true);

    origin = originBarrack;
    originObjectId = originBarrack != nullptr ? originBarrack->gameObject()->GetInstanceID() : 0;
    unitType = info.UnitType;

    // Without the progress manager (tools) the level's multipliers are the defaults.
    static const LevelInfo noLevel;
    const LevelInfo& level = progressManager->CurrentLevel();
    startHP = level.HPMultiplier * (static_cast<float>(info.HP) * hpMultiplier);
    currentHP = startHP;
    currentSpeed = info.Speed * level.EnemySpeedMultiplier;
    currentDamage = level.BaseDamageMultiplier * static_cast<float>(info.AttackDamage);

    isDying = false;
    deathByAttackingBase = false;
    stunningTime = 0;
    enableSpeedOnEndingStun = false;
    HideStunFx();
    damageTween.Kill();
    if (meshRenderer != nullptr) meshRenderer->color = originalColor;

    if (path.empty())
        Platform::Log::Warning("AttackingUnitView: " + gameObject()->name +
                               " was given no path; it stands where it is placed");
    // A new life may reuse the place in the list of the unit that went before, unseen by its length.
    enemiesManager->Units().Invalidate();
    currentFieldHex = path.empty() ? nullptr : path.front();
    SetPath(path);

    scalingByVisibilityOfHexTween.Kill();
    if (animator != nullptr) animator->SetBool(DeathParameter, false);
    SetAnimatorSpeed(1);

    isVisible = currentFieldHex != nullptr && currentFieldHex->IsShownToPlayer();
    ScaleToVisibility(isVisible, false);

    ListenToPathSignals(true);
}

void AttackingUnitView::SetPath(std::vector<FieldHex*> path) {
    currentPath = std::move(path);
    currentPoint = 0;
    hasPrevious = false;
    if (!currentPath.empty()) targetPosition = currentPath.front()->transform()->position();
}

// ---- Per frame ----

void AttackingUnitView::Update() {
    if (ProcessStun()) return;
    Moving();
}

bool AttackingUnitView::ProcessStun() {
    if (stunningTime <= 0) return false;
    stunningTime -= Platform::Time::deltaTime();
    if (stunningTime <= 0) OnStunEnded();
    return true;
}

void AttackingUnitView::Moving() {
    if (currentPath.empty() || isDying) return;
    const float dt = Platform::Time::deltaTime();
    Platform::Transform* t = transform();
    const bool local = IsIdentityChain(t->parent());
    const Platform::Quaternion rotation = local ? t->localRotation() : t->rotation();

    Platform::Vector3 position = local ? t->localPosition() : t->position();
    const Platform::Vector3 toTarget = targetPosition - position;
    const float length = glm::length(toTarget);
    const Platform::Vector3 direction = length < MinDirectionLength ? Platform::Vector3(0.0f) : toTarget / length;
    // A long frame stops the unit on its point rather than carrying it past, where it would swing
    // around the point without ever coming within arrival distance.
    const float step = std::min(currentSpeed * dt, length);
    position += direction * step;
    if (local)
        t->SetLocalPosition(position);
    else
        t->SetPosition(position);

    if (Turnable(direction)) {
        const Platform::Quaternion turned = RotateTowards(rotation, HeadingRotation(direction), rotateSpeed * dt);
        if (local)
            t->SetLocalRotation(turned);
        else
            t->SetRotation(turned);
    }

    const float d = glm::distance(targetPosition, position);
    const float c = hasPrevious ? glm::distance(previousPosition, position) : std::numeric_limits<float>::max();
    FieldHex* target = currentPath[static_cast<size_t>(currentPoint)];
    StandOnCell(d < c ? target : currentPath[static_cast<size_t>(currentPoint - 1)]);

    if (currentFieldHex->IsShownToPlayer() != isVisible) {
        isVisible = !isVisible;
        ScaleToVisibility(isVisible, true);
    }

    if (d < ArrivalDistance) {
        if (static_cast<size_t>(currentPoint) + 1 >= currentPath.size()) {
            damagePlayerBaseSignal->Dispatch(currentDamage);
            CallDeath(true);
        } else {
            ++currentPoint;
            previousPosition = targetPosition;
            hasPrevious = true;
            targetPosition = currentPath[static_cast<size_t>(currentPoint)]->transform()->position();
        }
    }
}

void AttackingUnitView::StandOnCell(FieldHex* hex) {
    if (hex == currentFieldHex) return;
    currentFieldHex = hex;
    enemiesManager->Units().OnUnitMoved(*this);
}

Platform::Quaternion AttackingUnitView::HeadingRotation(const Platform::Vector3& direction) {
    const Platform::Vector3 forward = -direction;
    if (forward.y == 0.0f) {
        // Level ground: the look rotation is a turn about the vertical, the shortest arc from +z
        // to the heading, without building the look matrix.
        const float w = 1.0f + forward.z;
        if (w > 1e-6f) return glm::normalize(Platform::Quaternion(w, 0.0f, forward.x, 0.0f));
        return {0.0f, 0.0f, 1.0f, 0.0f};  // half a turn
    }
    return glm::quatLookAtLH(forward, Platform::Vector3(0.0f, 1.0f, 0.0f));
}

Platform::Quaternion AttackingUnitView::RotateTowards(const Platform::Quaternion& from,
                                                      const Platform::Quaternion& wanted, float maxDegrees) {
    const float dot = std::fabs(glm::dot(from, wanted));
    if (dot > 0.999999f) return wanted;
    const float angle = glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
    return glm::slerp(from, wanted, std::min(1.0f, maxDegrees / angle));
}

void AttackingUnitView::TurnTowards(const Platform::Vector3& direction, float dt) {
    if (!Turnable(direction)) return;
    Platform::Transform* t = transform();
    t->SetRotation(RotateTowards(t->rotation(), HeadingRotation(direction), rotateSpeed * dt));
}

void AttackingUnitView::ScaleToVisibility(bool visible, bool animate) {
    scalingByVisibilityOfHexTween.Kill();
    const float scale = visible ? startLocalScale : 0.0f;
    if (animate)
        scalingByVisibilityOfHexTween = Platform::Tweens::DOScale(transform(), scale, ScaleByVisibilityDuration);
    else
        transform()->SetLocalScale(Platform::Vector3(scale));
}

// ---- Re-planning ----

void AttackingUnitView::RebuildPath() {
    if (origin == nullptr || currentFieldHex == nullptr) {
        SetPath({});
        return;
    }
    SetPath(PlanRejoin(*hexManager, *pathfindingManager, currentFieldHex, origin->PathToPlayerBase));
}

std::vector<FieldHex*> AttackingUnitView::PlanRejoin(HexManager& hexManager, PathfindingManager& pathfinding,
                                                     FieldHex* current, const std::vector<FieldHex*>& originPath) {
    return SharedRejoinSearches::Instance().Plan(hexManager, pathfinding, current, originPath);
}

void AttackingUnitView::ClearSharedRejoinSearches() { SharedRejoinSearches::Instance().Clear(nullptr); }

void AttackingUnitView::ProcessTowerBuilded(TowerView* tower) {
    if (tower == nullptr || tower->fieldHex == nullptr) return;
    if (std::find(currentPath.begin(), currentPath.end(), tower->fieldHex) == currentPath.end()) return;
    ReplanFreeUnit();
}

void AttackingUnitView::ProcessTowerDestroyed(TowerView*) { ReplanFreeUnit(); }

void AttackingUnitView::ReplanFreeUnit() {
    if (currentFieldHex == nullptr) {
        SetPath({});
        return;
    }
    SetPath(pathfindingManager->FindPath(currentFieldHex, hexManager->PlayerBaseHex));
}

bool AttackingUnitView::OriginStillExists() const {
    return originObjectId != 0 && Platform::World::HasCurrent() &&
           Platform::World::Current().FindObject(originObjectId) != nullptr;
}

void AttackingUnitView::ListenToPathSignals(bool listen) {
    if (listen) {
        if (origin != nullptr) {
            origin->OnPathChangedSignal.AddListener(this, &AttackingUnitView::RebuildPath);
            listeningToOrigin = true;
        } else {
            onTowerBuildedSignal->AddListener(this, &AttackingUnitView::ProcessTowerBuilded);
            onTowerDestroyedSignal->AddListener(this, &AttackingUnitView::ProcessTowerDestroyed);
            listeningToTowers = true;
        }
        return;
    }
    // A barrack already gone took its signal with it.
    if (listeningToOrigin && origin != nullptr && OriginStillExists())
        origin->OnPathChangedSignal.RemoveListener(this, &AttackingUnitView::RebuildPath);
    listeningToOrigin = false;
    if (listeningToTowers) {
        onTowerBuildedSignal->RemoveListener(this, &AttackingUnitView::ProcessTowerBuilded);
        onTowerDestroyedSignal->RemoveListener(this, &AttackingUnitView::ProcessTowerDestroyed);
    }
    listeningToTowers = false;
}

// ---- Damage ----

void AttackingUnitView::ApplyDamage(float damage) {
    // Shots still in flight when the unit died reach a body that is already falling.
    if (isDying) return;

    if (const auto* bonus = skillsManager->GetPlayerSkill<BonusDamageToFullHPEnemiesInfo>();
        bonus != nullptr && startHP - currentHP <= std::numeric_limits<float>::denorm_min())
        damage = static_cast<float>(bonus->Percent) / 100.0f * damage + damage;

    if (const auto* stun = skillsManager->GetPlayerSkill<StunChanceInfo>(); stun != nullptr) {
        // A stun of no time would never end.
        if (Platform::Random::Range(0, 100) < stun->Percent && stun->Time > 0) {
            stunningTime = stun->Time;
            OnStunStarted();
        }
    }

    if (animator != nullptr) animator->SetTrigger(WoundTrigger);

    currentHP = std::clamp(currentHP - damage, 0.0f, currentHP);

    damageTween.Kill();
    if (meshRenderer != nullptr) {
        meshRenderer->color = HitColor;
        damageTween = Platform::Tweens::DOColor(meshRenderer, originalColor, DamageFlashDuration);
    }

    if (currentHP == 0) CallDeath(false);
}

// ---- Stun ----

void AttackingUnitView::OnStunStarted() {
    HideStunFx();
    if (stunFxTemplate != nullptr) {
        stunFx = stunFxTemplate;
        if (stunFxPoint != nullptr) stunFx->transform()->SetPosition(stunFxPoint->position());
        stunFx->SetActive(true);
    }
    if (AnimatorSpeed() > 0) enableSpeedOnEndingStun = true;
    SetAnimatorSpeed(0);
}

void AttackingUnitView::OnStunEnded() {
    if (enableSpeedOnEndingStun) {
        SetAnimatorSpeed(1);
        enableSpeedOnEndingStun = false;
    }
    HideStunFx();
}

void AttackingUnitView::HideStunFx() {
    if (stunFx != nullptr) stunFx->SetActive(false);
    stunFx = nullptr;
}

void AttackingUnitView::SetAnimatorSpeed(float value) {
    if (animator != nullptr) animator->SetFloat(SpeedParameter, value);
}

float AttackingUnitView::AnimatorSpeed() const {
    return animator != nullptr ? animator->GetFloat(SpeedParameter) : 0.0f;
}

// ---- Death ----

void AttackingUnitView::CallDeath(bool byAttackingBase) {
    isDying = true;
    if (animator != nullptr) {
        animator->SetBool(DeathParameter, true);
        animator->SetTrigger(DieTrigger);
    }
    SetAnimatorSpeed(0);
    HideStunFx();
    stunningTime = 0;
    deathByAttackingBase = byAttackingBase;
    SetEnabled(false);
    ListenToPathSignals(false);
}

void AttackingUnitView::ProcessDeath() { OnUnitDiedSignal.Dispatch(this, deathByAttackingBase); }

void AttackingUnitView::DisableMeshesOnDeathAnimation() {
    if (mesh != nullptr) mesh->SetActive(false);
    if (shadow != nullptr) shadow->SetActive(false);
}

}  // namespace Hexhold
