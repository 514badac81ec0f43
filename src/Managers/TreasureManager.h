#pragma once
#include <vector>

#include "Platform/Framework/Context.h"
#include "Types/ItemData.h"

namespace Hexhold {

class Config;
class ItemsManager;
class ProgressManager;
struct RewardConfig;
struct TreasureConfig;

// Which treasures of each configured level are still to be found, kept in
// ProgressManager.TreasuresOnLevels by the treasures' local ids, and what opening one gives.
class TreasureManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(progressManager);
        in(config);
    }

    // Every treasure of every configured level that the record does not hold yet is available
    // (all of them on a fresh record); saved with the first treasure taken or the next full save.
    void Init();
    // Whether the treasure with this local id on the chosen level is still to be found.
    bool CanSpawn(int treasureId) const;
    // Whether the chosen level still has a treasure to be found (the lobby's hint).
    bool HasLevelTreasures() const;
    // The treasure is taken: gone for good on its configured level (also when the loop brings the
    // level back), saved at once.
    void MarkAsOpened(int treasureId);

    // The first treasure definition with this id; none (logged with the level) when there is none,
    // and the treasure then opens with nothing.
    const TreasureConfig* FindConfig(int treasureId) const;
    // Up to the treasure's drop count of different entries, each with its amount drawn.
    std::vector<ItemData> GetItemDatas(const TreasureConfig& treasure, const ItemsManager& itemsManager) const;
    // A treasure's weighted picks: parts of a tower kind only once the player has it or is one won
    // level away from it.
    std::vector<const RewardConfig*> GetRandomWeightedItems(int count, const std::vector<RewardConfig>& rewards) const;

private:
    ProgressManager* progressManager = nullptr;
    Config* config = nullptr;
};

}  // namespace Hexhold
