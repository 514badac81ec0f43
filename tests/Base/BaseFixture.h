#pragma once
// A level map with the player's base on it, run by the game's context, with a base level table
// and the base's skills written here so that every number of a test is in sight.
#include <memory>
#include <vector>

#include "Components/FloatingCoinsTextView.h"
#include "Components/SpriteHitpointsBar.h"
#include "InGameSkills.h"
#include "Managers/CurrencyManager.h"
#include "MapManager/MapFixture.h"
#include "Platform/Animator.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Time.h"
#include "Platform/Tween/Tweens.h"
#include "Views/PlayerBaseView.h"
#include "Views/TowersAndBullets/BaseTowerView.h"

class BaseFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        Hexhold::BaseUpgradeConfig& table = config->baseUpgradeConfig;
        table.TutorLevelHp = 60;
        table.TutorLevelCoinsStart = 30;
        table.TutorLevelCoinsIncome = 3;
        table.IncomePeriod = 5.0f;
        // Prices, hit points, starting coins, income.
        table.Levels = {{0, 0, 100, 50, 4}, {10, 40, 250, 120, 5}};
        progress->BaseUpgradeLevel = 0;

        shield = std::make_shared<Hexhold::BaseShieldInfo>();
        shield->Name = "Shield";
        shield->ShieldRecoverCooldown = 2.0f;
        shield->ShieldHp = 20.0f;
        shield->ShieldRecoverHpPerSecond = 10.0f;
        heal = std::make_shared<Hexhold::BaseAutoHealInfo>();
        heal->Name = "Heal";
        heal->Percent = 10;
        heal->Time = 2.0f;
        // First in the list: the base takes its numbers from the first configured entry.
        Hexhold::SkillList& all = config->balanceConfig.AllSkills;
        all.insert(all.begin(), {shield, heal});
    }

    Hexhold::PlayerBaseView* LoadBase() {
        LoadMap(CorridorMap());
        return tw->world.FindObjectOfType<Hexhold::PlayerBaseView>();
    }

    void Damage(float damage) { Get<Hexhold::DamagePlayerBaseSignal>()->Dispatch(damage); }
    int CoinsHeld() const { return Get<Hexhold::CurrencyManager>()->GetCurrencyAmount(Hexhold::CurrencyType::Coin); }

    std::shared_ptr<Hexhold::BaseShieldInfo> shield;
    std::shared_ptr<Hexhold::BaseAutoHealInfo> heal;
};
