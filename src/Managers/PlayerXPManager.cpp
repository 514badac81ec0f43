/*
 * Adds experience to the shared progress total and announces it; before any level is passed it
 * does neither.
 */
#include "Managers/PlayerXPManager.h"

#include "Managers/ProgressManager.h"

namespace Hexhold {

void PlayerXPManager::AddXp(float xpAmount) {
    if (progressManager == nullptr || progressManager->MaxPassedActualLevelNum == 0) return;
    progressManager->CollectedXp += xpAmount;
    if (onPlayerXPUpdatedSignal != nullptr) onPlayerXPUpdatedSignal->Dispatch();
}

}  // namespace Hexhold
