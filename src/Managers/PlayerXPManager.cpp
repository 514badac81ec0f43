/*
 * Adds experience to the shared total and turns each threshold it reaches into a level-up.
 * Experience cells arrive through a signal and go through AddXp, which starts the LevelUp routine;
 * that routine queues its effects and panels on one tween sequence. CanLevelUp guards the start of
 * the routine, while the total and the level themselves live in ProgressManager.
 */
#include "Managers/PlayerXPManager.h"

#include <memory>
#include <string>

#include "HexSkillFxsPool.h"
#include "InGameSkills.h"
#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/SoundManager.h"
#include "Options/Config.h"
#include "Platform/Tween/Tweens.h"
#include "Utils/CoroutineExecutor.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/HapticFeedback.h"

namespace Hexhold {

void PlayerXPManager::Init() { onHexSkillAcquiredSignal->AddListener(this, &PlayerXPManager::ProcessHexSkillAcquired); }

void PlayerXPManager::AddXp(float xpAmount) {
    if (progressManager->MaxPassedActualLevelNum == 0) return;
    progressManager->CollectedXp += xpAmount;
    if (!CanLevelUp) return;
    // Cleared before the routine starts, so that experience arriving while it runs is added to the
    // total without starting a second routine.
    CanLevelUp = false;
    CoroutineExecutor::StartPersistent(LevelUp());
}

void PlayerXPManager::AddPlayerLevel() {
    const std::vector<int>& needed = config->BalanceConfig().NeededXpToUpLevel;
    const int level = progressManager->PlayerLevel;
    if (level < 0 || level >= static_cast<int>(needed.size())) return;
    // The thresholds are running totals, so a step is the difference of two neighbours: with 10
    // and 25, level 0 adds 10 and level 1 adds 15.
    const int previous = level > 0 ? needed[static_cast<size_t>(level) - 1] : 0;
    AddXp(static_cast<float>(needed[static_cast<size_t>(level)] - previous));
}

void PlayerXPManager::ProcessHexSkillAcquired(BasicSkillInfo* info, FieldHex* hex) {
    const auto* experience = dynamic_cast<const InfiniteReceiveExpInfo*>(info);
    if (experience == nullptr) return;
    AddXp(static_cast<float>(experience->ExpAmount));
    HexSkillFxsPool::Show(info, experience->ExpAmount, hex);
}

Platform::Routine PlayerXPManager::LevelUpHapticNextFrame() {
    co_await Platform::NextFrame();
    HapticFeedback::Play(HapticFeedback::LevelUp);
    SoundManager::Play(SoundType::LevelUp);
}

Platform::Routine PlayerXPManager::LevelUp() {
    const std::vector<int>& needed = config->BalanceConfig().NeededXpToUpLevel;
    // Shared with the callbacks: the first of them already raises the level by every level gained.
    auto pending = std::make_shared<int>(progressManager->PlayerLevel);
    Platform::Sequence sequence = Platform::Tweens::Sequence();
    while (*pending < static_cast<int>(needed.size()) &&
           progressManager->CollectedXp >= static_cast<float>(needed[static_cast<size_t>(*pending)])) {
        // Counting finishes before the queued callbacks run: from level 0 with thresholds 10 and
        // 25 and 30 experience, two level-ups are queued and both callbacks read 2.
        ++*pending;
        sequence
            .AppendCallback([this, pending] {
                progressManager->PlayerLevel = *pending;
                Debugger::Log("Player level " + std::to_string(progressManager->PlayerLevel + 1) + " reached",
                              LogsCategory::Log);
                onPlayerXPUpdatedSignal->Dispatch();
                CoroutineExecutor::StartPersistent(LevelUpHapticNextFrame());
                playLevelUpEffectSignal->Dispatch();
            })
            .AppendInterval(PanelDelay)
            .AppendCallback([this] { scenesLoader->LoadScene(SceneType::LevelUpPanel, {}, true); })
            .AppendInterval(NextLevelDelay);
    }
    co_await Platform::WaitUntil([sequence] { return !sequence.IsActive(); });
    onPlayerXPUpdatedSignal->Dispatch();
    CanLevelUp = true;
}

}  // namespace Hexhold
