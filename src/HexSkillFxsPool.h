#pragma once
#include <deque>
#include <memory>

#include "Platform/Component.h"

namespace Platform {
class Prefab;
}

namespace Hexhold {

class BasicSkillInfo;
class FieldHex;
class HexActiveSkillEffectFX;

// The level's hex skill effects: a ring of one-time effect cards, reused in turn so that at most
// initialPoolSize are on the map at once, and the template of the lasting marker cells make.
class HexSkillFxsPool : public Platform::Component {
public:
    static HexSkillFxsPool* Instance;

    // Above the cell's top, where the card starts its rise.
    static constexpr float CardHeight = 1.2f;

    // ---- Template fields ----
    std::shared_ptr<Platform::Prefab> hexActiveSkillEffectFXPrefab;
    int initialPoolSize = 5;
    std::shared_ptr<Platform::Prefab> HexPassiveSkillFxPrefab;

    // The card at the front of the ring shows the skill with `value` over the cell, then goes to
    // the back of the ring.
    void ShowActiveHexSkillFx(const BasicSkillInfo* basicSkillInfo, int value, FieldHex* fieldHex);
    // The same through the level's pool; nothing where the scene has none (a map without effects).
    static void Show(const BasicSkillInfo* basicSkillInfo, int value, FieldHex* fieldHex);
    // The lasting marker's template; none where the scene has no pool.
    static std::shared_ptr<Platform::Prefab> PassiveSkillFxTemplate();

    const std::deque<HexActiveSkillEffectFX*>& Pool() const { return pool; }

protected:
    void Awake() override;
    // The ring is made from the template fields as they stand when the pool starts (or first shows).
    void Start() override;
    void OnDestroy() override;

private:
    void FillPool();

    bool filled = false;
    std::deque<HexActiveSkillEffectFX*> pool;
};

}  // namespace Hexhold
