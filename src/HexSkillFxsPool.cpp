/*
 * Shows one-time hex skill effects with a ring of cards built once from a prefab. The static Show
 * forwards to the current Instance, which fills the ring if that is still to be done, takes the
 * front card, moves it over the hex, shows it and queues it at the back. Awake sets Instance and
 * OnDestroy clears it; without one the static calls do nothing or return null.
 */
#include "HexSkillFxsPool.h"

#include <string>

#include "Components/HexActiveSkillEffectFX.h"
#include "InGameSkills.h"
#include "Platform/GameObject.h"
#include "Platform/Resources.h"
#include "Platform/Transform.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/FieldHex.h"

namespace Hexhold {

HexSkillFxsPool* HexSkillFxsPool::Instance = nullptr;

void HexSkillFxsPool::Awake() { Instance = this; }

void HexSkillFxsPool::Start() { FillPool(); }

void HexSkillFxsPool::FillPool() {
    // Start and the first show both come here. The flag is set before the prefab check, so a
    // prefab assigned later adds no cards.
    if (filled) return;
    filled = true;
    if (hexActiveSkillEffectFXPrefab == nullptr) return;
    for (int i = 0; i < initialPoolSize; ++i) {
        Platform::GameObject* card = hexActiveSkillEffectFXPrefab->Instantiate(transform());
        card->SetActive(false);
        pool.push_back(card->GetComponent<HexActiveSkillEffectFX>());
    }
}

void HexSkillFxsPool::OnDestroy() {
    // A newer pool may have taken Instance over and must keep it.
    if (Instance == this) Instance = nullptr;
}

void HexSkillFxsPool::ShowActiveHexSkillFx(const BasicSkillInfo* basicSkillInfo, int value, FieldHex* fieldHex) {
    FillPool();
    if (basicSkillInfo == nullptr || fieldHex == nullptr || pool.empty()) return;
    HexActiveSkillEffectFX* card = pool.front();
    pool.pop_front();
    card->transform()->SetPosition(fieldHex->transform()->position() + Platform::Vector3(0.0f, CardHeight, 0.0f));
    card->Show(*basicSkillInfo, value);
    pool.push_back(card);
    Debugger::Log("Hex skill card on (" + std::to_string(fieldHex->CoordinatesX) + ", " +
                      std::to_string(fieldHex->CoordinatesY) + "): " + basicSkillInfo->FormatDescriptionWith(value),
                  LogsCategory::Log);
}

void HexSkillFxsPool::Show(const BasicSkillInfo* basicSkillInfo, int value, FieldHex* fieldHex) {
    if (Instance != nullptr) Instance->ShowActiveHexSkillFx(basicSkillInfo, value, fieldHex);
}

std::shared_ptr<Platform::Prefab> HexSkillFxsPool::PassiveSkillFxTemplate() {
    return Instance != nullptr ? Instance->HexPassiveSkillFxPrefab : nullptr;
}

}  // namespace Hexhold
