#pragma once
// Enemy units on small inline maps, in the game's context: units are copies of the game's unit
// templates, set up as the spawner sets them up, without the spawner and its pools.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AttackingUnitView.h"
#include "InlineMap.h"
#include "MapManager/MapFixture.h"
#include "Platform/Animator.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Prefabs/UnitTemplates.h"
#include "ScriptableObjects/LevelInfo.h"
#include "ScriptableObjects/UnitInfo.h"
#include "Views/EnemyBarracksView.h"
#include "Views/HexMapView.h"
#include "Views/TowerDestroyingUnitView.h"

namespace UnitTesting {

using Hexhold::AttackingUnitView;
using Hexhold::FieldHex;
using Hexhold::UnitInfo;
using Hexhold::UnitType;

inline UnitInfo Stats(UnitType type, int hp = 20, float speed = 3.0f, int attackDamage = 10) {
    UnitInfo info;
    info.UnitType = type;
    info.HP = hp;
    info.Speed = speed;
    info.AttackDamage = attackDamage;
    return info;
}

// A corridor up column 0, rows 0 to `rows` - 1, with the base at its foot; rows `firstClosed` to
// `lastClosed` start under fog, the others start revealed.
inline std::string CorridorWithFog(int rows, int firstClosed, int lastClosed) {
    return HexholdTesting::InlineMap::Rectangle(1, rows)
        .EachCell([](int, int) { return "Empty"; },
                  [=](int, int r) { return r >= firstClosed && r <= lastClosed ? "Closed" : "Visible"; })
        .Text();
}

class UnitFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        unitsRoot = Platform::GameObject::Create("Units")->transform();
    }

    // The level being played, whose multipliers the units take.
    Hexhold::LevelInfo& Level() {
        return config->levelsConfig.Levels[static_cast<size_t>(progress->ChosenLoopedLevelNumToPlay())];
    }

    std::vector<FieldHex*> Cells(std::initializer_list<std::pair<int, int>> points) const {
        std::vector<FieldHex*> cells;
        for (auto [c, r] : points) cells.push_back(Cell(c, r));
        return cells;
    }
    // Column 0 from `fromRow` down to `toRow`.
    std::vector<FieldHex*> Column(int fromRow, int toRow, int column = 0) const {
        std::vector<FieldHex*> cells;
        for (int r = fromRow; fromRow >= toRow ? r >= toRow : r <= toRow; r += fromRow >= toRow ? -1 : 1)
            cells.push_back(Cell(column, r));
        return cells;
    }

    // A unit of the kind's template, given a new life on `path` and placed on its first cell, as
    // the spawner does it.
    template <class T = AttackingUnitView>
    T* Spawn(const UnitInfo& info, const std::vector<FieldHex*>& path, Hexhold::EnemyBarracksView* origin = nullptr,
             float hpMultiplier = 1.0f) {
        Platform::GameObject* go = Hexhold::UnitTemplates::Get(info.UnitType)->Instantiate(unitsRoot);
        T* unit = dynamic_cast<T*>(go->GetComponent<AttackingUnitView>());
        EXPECT_NE(unit, nullptr);
        if (unit == nullptr) return nullptr;
        unit->Init(info, path, hpMultiplier, origin);
        if (!path.empty()) go->transform()->SetPosition(path.front()->transform()->position());
        return unit;
    }

    static Platform::Vector3 Position(const AttackingUnitView* unit) { return unit->transform()->position(); }
    static float AnimatorSpeed(const AttackingUnitView* unit) {
        return unit->animator->GetFloat(AttackingUnitView::SpeedParameter);
    }
    static int CountTrigger(const Platform::Animator* animator, const std::string& trigger) {
        int n = 0;
        for (const std::string& t : animator->TriggerHistory()) n += t == trigger ? 1 : 0;
        return n;
    }

    // The regular barrack the map holds.
    Hexhold::EnemyBarracksView* Barrack(size_t index = 0) {
        auto& barracks = Get<Hexhold::EnemiesManager>()->EnemyBarracks;
        return index < barracks.size() ? barracks[index] : nullptr;
    }

    // Runs frames until `done` holds or `seconds` have passed; true when it held.
    template <class Done>
    bool RunUntil(Done done, double seconds) {
        const double end = tw->world.GetClock().unscaledTime + seconds;
        while (!done()) {
            if (tw->world.GetClock().unscaledTime >= end) return false;
            tw->Frames(1);
        }
        return true;
    }

    Platform::Transform* unitsRoot = nullptr;
};

// Records the deaths a unit reports, as the spawner listens to them.
struct DeathRecorder {
    std::vector<std::pair<AttackingUnitView*, bool>> deaths;
    void OnUnitDied(AttackingUnitView* unit, bool atBase) { deaths.emplace_back(unit, atBase); }
    void Watch(AttackingUnitView* unit) { unit->OnUnitDiedSignal.AddListener(this, &DeathRecorder::OnUnitDied); }
};

// Records the damage dealt to the base.
struct BaseDamageRecorder {
    std::vector<float> hits;
    void OnDamage(float damage) { hits.push_back(damage); }
};

}  // namespace UnitTesting
