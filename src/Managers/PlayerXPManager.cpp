#include "Managers/PlayerXPManager.h"

#include "Managers/ProgressManager.h"

namespace Hexhold {

void PlayerXPManager::AddXp(float xpAmount) {
    if (progressManager->MaxPassedActualLevelNum == 0) return;
    progressManager->CollectedXp += xpAmount;
    onPlayerXPUpdatedSignal->Dispatch();
}

}  // namespace Hexhold
