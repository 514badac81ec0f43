/*
 * Keeps the cells of the current map and runs what happens to them: numbering, neighbour lookup,
 * step distance, buying, pricing, revealing and the skills tied to cells. Cells are pushed by
 * coordinates and baked into a grid, then OnNewMapCreated prepares them and opens the player's
 * base with its ring. After that, signals drive the work: a tap leads through CheckForBuyingHex
 * and BuyHex to a timed OpeningSequence that offers the next cells. Timed sequences carry the map
 * generation they started with and stop after a wait if it has changed.
 */
#include "Managers/HexManager.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <unordered_map>

#include "HexSkillFxsPool.h"
#include "InGameSkills.h"
#include "Managers/CurrencyManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SkillsManager.h"
#include "Managers/SoundManager.h"
#include "Managers/TouchManager.h"
#include "Managers/TowersManager.h"
#include "Managers/TreasureManager.h"
#include "Managers/TutorManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "PathfindingManager.h"
#include "Platform/Camera.h"
#include "Platform/Log.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Random.h"
#include "Platform/Transform.h"
#include "Platform/World.h"
#include "Utils/Constants.h"
#include "Utils/CoroutineExecutor.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/HapticFeedback.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"
#include "Views/GoldMineView.h"
#include "Views/HexMapView.h"
#include "Views/TowersAndBullets/TowerView.h"
#include "Views/TreasureView.h"

namespace Hexhold {

namespace {
// Shared by every HexManager so that a version never repeats, even for a manager created later
// at the address of an earlier one.
uint64_t nextGridVersion = 1;

// One shared empty list, so that GetNeighbours can return a reference even when it has no answer.
const std::vector<FieldHex*>& NoNeighbours() {
    static const std::vector<FieldHex*> none;
    return none;
}

// How long the opening moments of a level repaint cells without flipping them (real time).
constexpr float BlockHexRotationSeconds = 0.5f;
// Between two enemies coming out of a cell (game time).
constexpr float SpawnFromHexInterval = 0.5f;
// How far a tap's ray reaches into the map.
constexpr float TapRayLength = 100.0f;

bool Contains(const std::vector<FieldHex*>& hexes, const FieldHex* hex) {
    return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
}

// Truncation toward zero that stays defined for prices outside the int range.
int TruncateToInt(float value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // As a float this limit is 2147483648, the first value too large for an int. The next float
    // below it is 2147483520, which fits.
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
}  // namespace

// Offsets for cells in odd columns, whose neighbours in the columns beside them have the same y or
// y + 1. A cell at (3, 4) gets (2, 4), (2, 5), (3, 5), (4, 4), (3, 3) and (4, 5).
const std::array<Platform::Vector2Int, 6> HexManager::directionsOdd = {
    Platform::Vector2Int(-1, 0), Platform::Vector2Int(-1, 1), Platform::Vector2Int(0, 1),
    Platform::Vector2Int(1, 0),  Platform::Vector2Int(0, -1), Platform::Vector2Int(1, 1),
};
// In even columns the side neighbours have y - 1 or the same y: (2, 4) gets (1, 3), (1, 4), (2,
// 5), (3, 3), (3, 4) and (2, 3). The two tables must agree, so that being neighbours holds in both
// directions: (3, 4) lists (2, 4) and the reverse.
const std::array<Platform::Vector2Int, 6> HexManager::directionsEven = {
    Platform::Vector2Int(-1, -1), Platform::Vector2Int(-1, 0), Platform::Vector2Int(0, 1),
    Platform::Vector2Int(1, -1),  Platform::Vector2Int(1, 0),  Platform::Vector2Int(0, -1),
};

void HexManager::PushHexByCoordinates(const Platform::Vector2Int& coordinates, FieldHex* hex) {
    if (hex == nullptr) {
        Platform::Log::Error("HexManager: no cell given for coordinates (" + std::to_string(coordinates.x) + ", " +
                             std::to_string(coordinates.y) + ")");
        return;
    }
    // The first cell pushed for a pair of coordinates keeps it; a later one is ignored without a
    // message.
    hexesByCoordinates.try_emplace(coordinates, hex);
}

void HexManager::BakeGrid(const std::string& source) {
    grid = std::make_unique<FieldHexGrid>(hexesByCoordinates, source);
    // Indexes and positions must describe the cells of the new grid, so they are rebuilt along
    // with it.
    RenumberCells();
}

// Cells keep their old cellIndex here. That does no harm to lookups, because FindCellIndex accepts
// an index only if the table points back to the same cell. The version changes even without a
// grid, so a cleared map also counts as a new numbering.
void HexManager::RenumberCells() {
    indexedHexes.clear();
    indexedPositions.clear();
    gridVersion = nextGridVersion++;
    if (grid == nullptr) return;
    for (FieldHex* hex : grid->Cells()) CellIndex(hex);
}

int HexManager::FindCellIndex(const FieldHex* hex) const {
    if (hex == nullptr) return -1;
    const int index = hex->cellIndex;
    // The number stored in the cell may stem from an earlier numbering. If a cell says 7 but slot
    // 7 holds another cell, or the table is shorter, it counts as not numbered.
    if (index >= 0 && index < CellCount() && indexedHexes[static_cast<size_t>(index)] == hex) return index;
    return -1;
}

// Gives a cell without a valid number the next free one, so cells outside the grid can be numbered
// as well. Both tables grow together and share the index; the position is the one the cell has at
// this moment. A null cell gives -1.
int HexManager::CellIndex(FieldHex* hex) {
    const int found = FindCellIndex(hex);
    if (found >= 0 || hex == nullptr) return found;
    hex->cellIndex = CellCount();
    indexedHexes.push_back(hex);
    indexedPositions.push_back(hex->transform()->position());
    return hex->cellIndex;
}

const std::vector<FieldHex*>& HexManager::GetNeighbours(FieldHex* hex) {
    if (hex == nullptr) {
        Platform::Log::Error("HexManager: neighbours asked for no cell");
        return NoNeighbours();
    }
    // The list is built once per cell and then kept in the cell, so later calls do not look at the
    // grid again. The failures around this line store nothing, so a call made too early can
    // succeed after the grid is baked.
    if (hex->CachedNeighbours != nullptr) return *hex->CachedNeighbours;
    if (grid == nullptr) {
        Platform::Log::Error("HexManager: neighbours asked before the grid was baked");
        return NoNeighbours();
    }
    const auto& directions = HexMapView::IsOddColumn(hex->CoordinatesX) ? directionsOdd : directionsEven;
    auto neighbours = std::make_unique<std::vector<FieldHex*>>();
    neighbours->reserve(6);
    for (const Platform::Vector2Int& delta : directions) {
        // Added in 64 bits, because a coordinate at the edge of the int range would overflow; a
        // sum outside that range has no cell and is skipped.
        const int64_t x = static_cast<int64_t>(hex->CoordinatesX) + delta.x;
        const int64_t y = static_cast<int64_t>(hex->CoordinatesY) + delta.y;
        if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max() ||
            y < std::numeric_limits<int32_t>::min() || y > std::numeric_limits<int32_t>::max())
            continue;
        // Places without a cell are left out, so a cell at the map's edge has fewer than six
        // neighbours.
        if (FieldHex* neighbour = grid->Get(static_cast<int>(x), static_cast<int>(y))) neighbours->push_back(neighbour);
    }
    hex->CachedNeighbours = std::move(neighbours);
    return *hex->CachedNeighbours;
}

// Breadth-first search over the neighbour links, counting steps. The type and visibility of cells
// play no part, so holes and unopened cells are walked through too. Gives 0 for the same cell and
// -1 for a null cell or an unreachable target.
int HexManager::GetHexDistance(FieldHex* startHex, FieldHex* targetHex) {
    if (startHex == nullptr || targetHex == nullptr) {
        Platform::Log::Error("HexManager: step distance asked without a start or a target cell");
        return -1;
    }
    if (startHex == targetHex) return 0;
    // A cell counts as visited when its stamp equals the current one, so raising the number
    // forgets the last search without clearing the arrays. 0 is kept for "not visited".
    if (++currentStamp == 0) {  // the stamp wrapped: forget every old mark
        std::fill(visitStamp.begin(), visitStamp.end(), 0u);
        currentStamp = 1;
    }
    auto mark = [this](int index, int depth) {
        // CellIndex can number new cells in the middle of a search, so the arrays grow on demand.
        // Added entries get stamp 0, which no running search uses.
        if (static_cast<size_t>(index) >= visitStamp.size()) {
            visitStamp.resize(static_cast<size_t>(CellCount()), 0u);
            visitDepth.resize(static_cast<size_t>(CellCount()), 0);
        }
        visitStamp[static_cast<size_t>(index)] = currentStamp;
        visitDepth[static_cast<size_t>(index)] = depth;
    };
    visitQueue.clear();
    const int start = CellIndex(startHex);
    mark(start, 0);
    visitQueue.push_back(start);
    // The queue is read by a moving index and nothing is removed from it, so its memory serves the
    // next search.
    for (size_t head = 0; head < visitQueue.size(); ++head) {
        const int current = visitQueue[head];
        const int depth = visitDepth[static_cast<size_t>(current)] + 1;
        for (FieldHex* neighbour : GetNeighbours(CellAt(current))) {
            const int index = CellIndex(neighbour);
            if (static_cast<size_t>(index) < visitStamp.size() &&
                visitStamp[static_cast<size_t>(index)] == currentStamp)
                continue;
            // Cells are found in order of distance, so the first sighting of the target already
            // gives the shortest count: a direct neighbour of the start returns 1.
            if (neighbour == targetHex) return depth;
            mark(index, depth);
            visitQueue.push_back(index);
        }
    }
    return -1;
}

// Returns two opposite corners, not a minimum and a maximum: first the largest x with the smallest
// z, then the smallest x with the largest z. Cells at x 2, z 5 and x 8, z 1 give (8, 0, 1) and (2,
// 0, 5). Without cells the extreme starting values come back, so callers need a loaded map for a
// usable result.
std::pair<Platform::Vector3, Platform::Vector3> HexManager::GetMapLimits() const {
    float minX = std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max();
    float maxX = -std::numeric_limits<float>::max();
    float maxZ = -std::numeric_limits<float>::max();
    for (const FieldHex* hex : AllHexes) {
        const Platform::Vector3 position = hex->transform()->position();
        minX = std::min(minX, position.x);
        maxX = std::max(maxX, position.x);
        minZ = std::min(minZ, position.z);
        maxZ = std::max(maxZ, position.z);
    }
    return {Platform::Vector3(maxX, 0.0f, minZ), Platform::Vector3(minX, 0.0f, maxZ)};
}

// ---- Level ----

void HexManager::Inject(Platform::Framework::Injector& in) {
    in(config);
    in(commonOptions);
    in(progressManager);
    in(tutorManager);
    in(touchManager);
    in(towersManager);
    in(currencyManager);
    in(pathfindingManager);
    in(treasureManager);
    in(skillsManager);
    in(enemyBarrackDiedSignal);
    in(onTouchEndSignal);
    in(onTowerBuildedSignal);
    in(onCurrencyAmountUpdatedSignal);
    in(onPlayerSkillAcquiredSignal);
    in(onHexSkillAcquiredSignal);
    in(mapVisibilityChangedSignal);
    in(spawnEnemySignal);
}

// Inject must have filled the signal pointers before this. The balance signal makes a payment
// inside BuyHex recolour the offered prices as a side effect.
void HexManager::Init() {
    enemyBarrackDiedSignal->AddListener(this, &HexManager::OnEnemyBaseDestroyed);
    onTouchEndSignal->AddListener(this, &HexManager::CheckForBuyingHex);
    onTowerBuildedSignal->AddListener(this, &HexManager::SetVisibleHexesAroundTower);
    onCurrencyAmountUpdatedSignal->AddListener(this, &HexManager::UpdateAvailabilityToPurchaseHexes);
    onPlayerSkillAcquiredSignal->AddListener(this, &HexManager::CheckAndUpdateHexesIfNeededBySkills);
    onHexSkillAcquiredSignal->AddListener(this, &HexManager::ProcessHexSkillAcquired);
}

// Besides dropping the map, this brings the price of cells back to its starting value; ForgetMap
// alone leaves the count of bought cells as it is.
void HexManager::Reset() {
    ForgetMap();
    BoughtHexesCount = 0;
}

void HexManager::ForgetMap() {
    // Sequences still waiting hold pointers to the old cells; the new number makes them stop when
    // they wake.
    ++mapGeneration;
    hexesByCoordinates.clear();
    grid.reset();
    AllHexes.clear();
    PlayerBaseHex = nullptr;
    TutorsForcedHexToBuild = nullptr;
    BlockHexRotation = false;
    // A drag cut short by the scene change must not keep the next level's taps blocked.
    blockHexBuying = false;
    // Runs after the grid is gone, so it leaves empty tables and a fresh version.
    RenumberCells();
}

float HexManager::WaveTime() const { return config->BalanceConfig().WaveTime; }

// The price grows with the number of paid cells; free openings do not count. A start price of 10,
// an increase of 5 and 3 bought cells give 25 before the discount skill is applied. The sum is
// made in 64 bits so that a long game cannot overflow it.
float HexManager::CurrentHexPrice() const {
    const BalanceConfig& balance = config->BalanceConfig();
    const int64_t price = static_cast<int64_t>(balance.StartPriceForHex) +
                          static_cast<int64_t>(BoughtHexesCount) * balance.IncreasingPriceOfHex;
    const float p = static_cast<float>(price);
    return skillsManager->ModifyValueBySkillsIfPossible(p, typeid(HexUnlockDiscountInfo));
}

void HexManager::StartSequence(Platform::Routine routine) {
    // The shared runner outlives the scene.
    CoroutineExecutor::StartPersistent(std::move(routine));
}

// The order matters: the generation is raised before any sequence takes it along, and
// PrepareHexTypes connects the cells to this manager before BuyHex works on them.
void HexManager::OnNewMapCreated(const std::vector<FieldHex*>& allHexes, FieldHex* playerHex) {
    if (playerHex == nullptr) {
        Platform::Log::Error("HexManager: a map was created without the player base's cell; the level cannot start");
        return;
    }
    ++mapGeneration;
    AllHexes = allHexes;
    PlayerBaseHex = playerHex;
    BlockHexRotationsOnStart();
    PrepareHexTypes();
    BuyHex(playerHex, true);
    // A copy: opening a neighbour must not depend on the shared list staying put.
    const std::vector<FieldHex*> ring = GetNeighbours(playerHex);
    for (FieldHex* neighbour : ring) BuyHex(neighbour, true);
}

void HexManager::BlockHexRotationsOnStart() {
    BlockHexRotation = true;
    // The timer carries this map's number, so one left over from an earlier map cannot lift the
    // block too soon.
    StartSequence(UnblockHexRotation(mapGeneration));
}

Platform::Routine HexManager::UnblockHexRotation(uint64_t level) {
    co_await Platform::WaitForSecondsRealtime(BlockHexRotationSeconds);
    if (level == mapGeneration) BlockHexRotation = false;
}

void HexManager::PrepareHexTypes() {
    // Templates go on the cell's holder, upright whatever the cell's rotation.
    auto place = [](const std::shared_ptr<Platform::Prefab>& prefab, FieldHex* hex) -> Platform::GameObject* {
        if (prefab == nullptr) return nullptr;
        // A cell without a container for towers holds the template itself.
        Platform::Transform* holder = hex->towerContainer != nullptr ? hex->towerContainer : hex->transform();
        Platform::GameObject* placed = prefab->Instantiate(holder);
        if (placed != nullptr) placed->transform()->SetRotation(Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        return placed;
    };
    int treasureCounter = 0;
    for (FieldHex* hex : AllHexes) {
        hex->Init(this);
        if (hex->SpawnHexType() == HexType::GoldMine) {
            Platform::GameObject* mine = place(commonOptions->GoldMineView, hex);
            if (GoldMineView* view = mine != nullptr ? mine->GetComponentInChildren<GoldMineView>(true) : nullptr)
                view->Init(hex);
        } else if (hex->SpawnHexType() == HexType::Treasure) {
            // Local ids follow the order of AllHexes, and a treasure taken before still uses up
            // its number. With three treasures of which 1 is taken, the others stay 0 and 2, so
            // what CanSpawn is asked about does not shift.
            hex->SetLocalTreasureId(treasureCounter++);
            const std::string where = "Treasure " + std::to_string(hex->TreasureId) + " on (" +
                                      std::to_string(hex->CoordinatesX) + ", " + std::to_string(hex->CoordinatesY) +
                                      ")";
            if (!treasureManager->CanSpawn(hex->LocalTreasureId())) {
                Debugger::Log(where + " was taken before", LogsCategory::Log);
                continue;
            }
            Debugger::Log(where + " waits to be found", LogsCategory::Log);
            Platform::GameObject* placed = place(commonOptions->TreasureView, hex);
            if (TreasureView* view = placed != nullptr ? placed->GetComponentInChildren<TreasureView>(true) : nullptr)
                view->Init(hex, treasureManager->FindConfig(hex->TreasureId));
        }
    }
}

void HexManager::CheckForBuyingHex() {
    // The end of a drag is no purchase, and neither is a touch while building places are
    // highlighted.
    if (touchManager->IsDragging() || blockHexBuying) return;
    Platform::Camera* camera = Platform::Camera::main();
    if (camera == nullptr) return;
    const Platform::Vector3 screen = touchManager->ScreenTouchPosition;
    const Platform::Ray ray = camera->ScreenPointToRay(Platform::Vector2(screen.x, screen.y));
    Platform::RaycastHit hit;
    if (!Platform::Physics::Raycast(ray, hit, TapRayLength, Platform::LayerMask::GetMask({Constants::HexString})))
        return;
    // The collider that was hit sits on a child object; FieldHex is looked up on the parent.
    Platform::Transform* parent = hit.transform() != nullptr ? hit.transform()->parent() : nullptr;
    FieldHex* hex = parent != nullptr ? parent->gameObject()->GetComponent<FieldHex>() : nullptr;
    if (hex == nullptr || hex->VisibilityState() != HexVisibilityState::CanBePurchased) return;
    if (!currencyManager->IsEnoughCurrency(CurrencyType::Coin, hex->Price())) return;
    if (!progressManager->IsTutorLevel()) {
        BuyHex(hex, false);
        return;
    }
    // Read once before BuyHex, which reports its own tutorial event, so that the check and the
    // report below speak of the same stage.
    const int stage = tutorManager->CurrentStageInfo.StageNum;
    if (!hex->CanBuyDuringTutorStep(stage)) return;
    BuyHex(hex, false);
    tutorManager->ProcessStageCellBought(stage);
}

// Opens a cell. A free opening offers the neighbours at once and skips payment, count, sound,
// skills and the tutorial event. A paid one expects the caller to have checked the balance, as
// CheckForBuyingHex does. Both end in OpeningSequence, which marks the cells as purchased.
void HexManager::BuyHex(FieldHex* fieldHex, bool free) {
    if (fieldHex == nullptr) return;
    std::vector<FieldHex*> hexesToOpen{fieldHex};
    if (free) {
        UpdateMapOnBuyingHex(fieldHex);
    } else {
        // Counted before the sequence starts, so the price it works out for the next cells
        // includes this purchase. The cell itself costs what it was offered for.
        ++BoughtHexesCount;
        currencyManager->RemoveCurrency(CurrencyType::Coin, fieldHex->Price());
        HapticFeedback::Play(HapticFeedback::HexBought);
        SoundManager::Play(SoundType::BuyHex);
        // RollHexSkill stands last in the condition, so a roll is made just for empty cells
        // outside the tutorial level.
        const bool tutorLevel = progressManager->IsTutorLevel();
        // The skill's own handler below runs inside this draw.
        if (!tutorLevel && fieldHex->SpawnHexType() == HexType::Empty && skillsManager->RollHexSkill())
            fieldHex->AcquireRandomSkill();
        // The skill may have been drawn a moment ago; without one the cast gives null and one cell
        // opens.
        if (const auto* chain = dynamic_cast<const FreeHexesOpen*>(fieldHex->AcquiredSkill())) {
            // Each entry is the percent chance of one more cell, and the first failed roll ends
            // the chain. With {100, 50} the second cell has its 50 percent only once the first was
            // found.
            for (int chance : chain->NextHexesOpenProbability) {
                if (Platform::Random::Range(0, 100) >= chance) break;
                // The chain goes on from the cell added last, so it forms a path. Cells already in
                // the list must be excluded by hand, because they are marked as purchased later,
                // in the sequence.
                std::vector<FieldHex*> candidates;
                for (FieldHex* neighbour : GetNeighbours(hexesToOpen.back()))
                    if (neighbour->SpawnHexType() == HexType::Empty &&
                        neighbour->VisibilityState() != HexVisibilityState::Purchased &&
                        !Contains(hexesToOpen, neighbour))
                        candidates.push_back(neighbour);
                if (candidates.empty()) break;
                hexesToOpen.push_back(
                    candidates[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(candidates.size())))]);
            }
            HexSkillFxsPool::Show(chain, static_cast<int>(chain->NextHexesOpenProbability.size()), fieldHex);
        }
        tutorManager->ProcessEvent(TutorEvent::CellBought);
    }
    // The routine owns its list, since this function returns while the routine still needs it.
    StartSequence(OpeningSequence(std::move(hexesToOpen), mapGeneration));
}

void HexManager::OfferNeighbours(FieldHex* hex, const std::vector<FieldHex*>& opened, float price) {
    // A copy of the shared list: offering a cell raises its signal, whose listeners may ask for
    // neighbours again.
    const std::vector<FieldHex*> neighbours = GetNeighbours(hex);
    for (FieldHex* neighbour : neighbours) {
        // Cells of the same chain will open in their own turn, so they are not put up for sale in
        // between.
        if (Contains(opened, neighbour)) continue;
        // A standing barrack's cell is shown, never sold.
        if (neighbour->SpawnHexType() == HexType::EnemyHex)
            neighbour->SetVisible(false);
        else if (neighbour->SpawnHexType() != HexType::Hole &&
                 neighbour->VisibilityState() != HexVisibilityState::Purchased)
            neighbour->SetAvailableForPurchasing(price);
    }
}

// A price above 0 serves as the mark of a cell that has been offered.
void HexManager::RepriceOfferedHexes(float price) {
    for (FieldHex* hex : AllHexes)
        if (hex->Price() > 0) hex->UpdatePrice(price, 0);
}

// Opens the cells one after another, with a real-time pause between a cell and the offer of its
// neighbours. With two cells and a WaveTime of 0.2, the first opens at once, the second after
// about 0.2 seconds, and the older offers get the new price after about 0.4. The price is taken
// once, so the whole chain offers at the same one.
Platform::Routine HexManager::OpeningSequence(std::vector<FieldHex*> hexes, uint64_t level) {
    const float price = CurrentHexPrice();
    for (FieldHex* hex : hexes) {
        hex->SetPurchased();
        co_await Platform::WaitForSecondsRealtime(WaveTime());
        // Checked straight after the wait, before any cell is touched: the map may have been
        // dropped meanwhile.
        if (level != mapGeneration) co_return;
        OfferNeighbours(hex, hexes, price);
        mapVisibilityChangedSignal->Dispatch();
        // The cells just offered need their price colour set against the present balance.
        UpdateAvailabilityToPurchaseHexes();
    }
    RepriceOfferedHexes(price);
}

// The same steps as in OpeningSequence, but without a pause, so a free cell's neighbours are
// offered before BuyHex returns.
void HexManager::UpdateMapOnBuyingHex(FieldHex* fieldHex) {
    const float price = CurrentHexPrice();
    OfferNeighbours(fieldHex, {fieldHex}, price);
    RepriceOfferedHexes(price);
    mapVisibilityChangedSignal->Dispatch();
    UpdateAvailabilityToPurchaseHexes();
}

void HexManager::UpdateAvailabilityToPurchaseHexes() {
    for (FieldHex* hex : AllHexes)
        if (hex->VisibilityState() == HexVisibilityState::CanBePurchased)
            hex->UpdatePriceColor(currencyManager->IsEnoughCurrency(CurrencyType::Coin, hex->Price()));
}

// Sorts the cells around the tower into rings by step distance and hands them to RevealSequence.
// The reach is the tower's range after the reveal skill, rounded: 2.5 gives 2 and 3.5 gives 4.
void HexManager::SetVisibleHexesAroundTower(TowerView* towerView) {
    if (towerView == nullptr || towerView->fieldHex == nullptr) return;
    const float reach = skillsManager->ModifyValueBySkillsIfPossible(static_cast<float>(towerView->Range()),
                                                                     typeid(TowersRevealExtraRadiusInfo));
    // nearbyint follows the default rounding mode, which rounds halves to the even neighbour.
    const int radius = static_cast<int>(std::nearbyint(reach));
    // One ring more than the radius, because ring 0 is the tower's own cell. A negative radius is
    // held at 0 so that this ring exists.
    std::vector<std::vector<FieldHex*>> rings(static_cast<size_t>(std::max(radius, 0)) + 1);
    std::unordered_map<const FieldHex*, int> ringOf{{towerView->fieldHex, 0}};
    std::deque<FieldHex*> queue{towerView->fieldHex};
    rings[0].push_back(towerView->fieldHex);
    while (!queue.empty()) {
        FieldHex* current = queue.front();
        queue.pop_front();
        const int ring = ringOf[current];
        // Cells on the outermost ring are not expanded, which also keeps the index ring + 1 inside
        // the list.
        if (ring >= radius) continue;
        for (FieldHex* neighbour : GetNeighbours(current)) {
            // A cell that already has a ring keeps it; the search reaches it first by the shortest
            // way.
            if (!ringOf.try_emplace(neighbour, ring + 1).second) continue;
            rings[static_cast<size_t>(ring) + 1].push_back(neighbour);
            queue.push_back(neighbour);
        }
    }
    StartSequence(RevealSequence(std::move(rings), mapGeneration));
}

// Ring 0 and ring 1 appear together, then a pause follows each ring from 1 on. For radius 2, ring
// 2 appears after one WaveTime and the signal is raised after two. Empty rings, beyond the map's
// edge, cost no time.
Platform::Routine HexManager::RevealSequence(std::vector<std::vector<FieldHex*>> rings, uint64_t level) {
    for (size_t ring = 0; ring < rings.size(); ++ring) {
        if (rings[ring].empty()) continue;
        for (FieldHex* hex : rings[ring]) hex->SetVisible(false);
        if (ring == 0) continue;
        co_await Platform::WaitForSecondsRealtime(WaveTime());
        if (level != mapGeneration) co_return;
    }
    mapVisibilityChangedSignal->Dispatch();
}

void HexManager::CheckAndUpdateHexesIfNeededBySkills(std::type_index basicSkillInfoType) {
    if (basicSkillInfoType == typeid(HexUnlockDiscountInfo) ||
        basicSkillInfoType == typeid(BaseTilesOpenDiscountInfo)) {
        // Works from the cell's present price, not from CurrentHexPrice, so a raise this cell has
        // taken stays part of the discounted price.
        for (FieldHex* hex : AllHexes)
            if (hex->Price() > 0)
                hex->UpdatePrice(
                    skillsManager->ModifyValueBySkillsIfPossible(static_cast<float>(hex->Price()), basicSkillInfoType),
                    0);
    } else if (basicSkillInfoType == typeid(TowersRevealExtraRadiusInfo) ||
               basicSkillInfoType == typeid(RangeBoostInfo)) {
        // A copy: the towers list may change while the sequences start.
        const std::vector<TowerView*> towers = towersManager->Towers;
        // A longer reach matters to towers already standing, so their surroundings are revealed
        // again with the new value.
        for (TowerView* tower : towers) SetVisibleHexesAroundTower(tower);
    }
}

void HexManager::ProcessHexSkillAcquired(BasicSkillInfo* info, FieldHex* hex) {
    if (info == nullptr || hex == nullptr) return;
    if (const auto* dearer = dynamic_cast<const IncreasedPriceForHexes*>(info)) {
        std::vector<FieldHex*> offered;
        for (FieldHex* neighbour : GetNeighbours(hex))
            if (neighbour->VisibilityState() == HexVisibilityState::CanBePurchased) offered.push_back(neighbour);
        // A picked cell leaves the list, so one skill cannot raise the same cell twice. With Count
        // 5 and two offered neighbours, two are raised.
        for (int i = 0; i < dearer->Count && !offered.empty(); ++i) {
            const auto picked = offered.begin() + Platform::Random::Range(0, static_cast<int>(offered.size()));
            FieldHex* raised = *picked;
            offered.erase(picked);
            // Percent is added on top: a price of 20 with 50 percent becomes 30. The product is
            // made in 64 bits, as two large ints could overflow.
            const float price = static_cast<float>(static_cast<int64_t>(raised->Price()) * dearer->Percent) * 0.01f +
                                static_cast<float>(raised->Price());
            // The raised price is also the cell's floor from now on.
            raised->UpdatePrice(price, TruncateToInt(price));
        }
        HexSkillFxsPool::Show(dearer, dearer->Percent, hex);
    } else if (const auto* spawn = dynamic_cast<const SpawnEnemiesInfo*>(info)) {
        // Carries the map generation, so an ambush still under way ends with its map.
        StartSequence(SpawnSequence(hex, spawn->UnitType, spawn->Amount, mapGeneration));
        // The ambush says what it is before its units appear.
        HexSkillFxsPool::Show(spawn, spawn->Amount, hex);
    }
}

Platform::Routine HexManager::SpawnSequence(FieldHex* hex, UnitType unitType, int amount, uint64_t level) {
    for (int i = 0; i < amount; ++i) {
        // The wait stands before each enemy, the first included: three enemies come at about 0.5,
        // 1.0 and 1.5 seconds.
        co_await Platform::WaitForSeconds(SpawnFromHexInterval);
        if (level != mapGeneration) co_return;
        // Found anew for each enemy, since the map can change between two of them.
        const std::vector<FieldHex*> path = pathfindingManager->FindPath(hex, PlayerBaseHex);
        spawnEnemySignal->Dispatch(unitType, path, 1.0f, nullptr);
    }
}

void HexManager::OnEnemyBaseDestroyed(EnemyBarracksView* enemyBarracksView) {
    FieldHex* hex = enemyBarracksView != nullptr ? enemyBarracksView->GetFieldHex() : nullptr;
    if (hex == nullptr) return;
    // OfferNeighbours merely shows a cell with a standing barrack; with the barrack gone, the cell
    // goes on sale at the current price.
    hex->SetVisible(true);
    hex->SetAvailableForPurchasing(CurrentHexPrice());
}

// Called with true to show where a tower may stand and with false to end it. While it is on,
// CheckForBuyingHex ignores taps.
void HexManager::HighLightHexAvailableForBuilding(bool highLightStatus) {
    blockHexBuying = highLightStatus;
    // In the tutorial level a cell takes a tower only at its build stage: the others show refused.
    const bool tutorLevel = progressManager->IsTutorLevel();
    const int stage = tutorManager->CurrentStageInfo.StageNum;
    const auto refusedByTutorial = [&](const FieldHex* hex) {
        return tutorLevel && !hex->CanBuildDuringTutorStep(stage);
    };
    if (TutorsForcedHexToBuild != nullptr) {
        // With a forced cell, it alone can show as allowed, and the path to the base is not asked
        // about.
        for (FieldHex* hex : AllHexes)
            if (hex->SpawnHexType() == HexType::Empty && !hex->HasBuildedTower() &&
                hex->VisibilityState() == HexVisibilityState::Purchased)
                hex->HighLight(highLightStatus, hex != TutorsForcedHexToBuild || refusedByTutorial(hex));
        return;
    }
    for (FieldHex* hex : AllHexes) {
        if (hex->SpawnHexType() != HexType::Empty || hex->HasBuildedTower()) continue;
        // The tests run from left to right and stop early, so the path question is asked just for
        // cells that the tutorial allows and that are free.
        bool isBlocked = refusedByTutorial(hex) || !(hex->IsFreeForBuildingTower() &&
                                                     pathfindingManager->IsWillBePathFromEnemiesToPlayerBase(hex));
        if (!isBlocked && hex->SkillForbidsBuilding()) isBlocked = true;
        // A cell not yet purchased gets no highlight, whatever the tests above gave.
        if (hex->VisibilityState() == HexVisibilityState::Purchased) hex->HighLight(highLightStatus, isBlocked);
    }
}

}  // namespace Hexhold
