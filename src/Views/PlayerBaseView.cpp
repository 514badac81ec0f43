/*
 * Runs the player's base on its map cell: hit points, shield, coin income and the skills that
 * affect them. Init finds the cell, subscribes to the signals and calls ProcessBaseUpgraded, which
 * sets hit points and coins and starts the income routine; after that, signals, coroutines and
 * tweens drive the base. Damage drains the shield before the hit points, and once those run out a
 * timed sequence leads to the lose signal unless a revive kills it first. The shield moves between
 * a cooldown tween and a refill tween, which share shieldHpCurrent and shieldRecoveryBlocked.
 * Level numbers come through LevelValues, skill numbers from the config or the held skill.
 */
#include "Views/PlayerBaseView.h"

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>

#include "Components/FloatingCoinsTextView.h"
#include "Components/SpriteHitpointsBar.h"
#include "FXPool.h"
#include "HexSkillFxsPool.h"
#include "InGameSkills.h"
#include "Managers/CurrencyManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SkillsManager.h"
#include "Managers/SoundManager.h"
#include "Options/Config.h"
#include "Platform/Animator.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Random.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Types/ShakeType.h"
#include "Utils/Palette.h"
#include "Views/FieldHex.h"
#include "Views/FieldHexLook.h"
#include "Views/PlayerBaseModel.h"
#include "Views/TowersAndBullets/BaseTowerView.h"

namespace Hexhold {

namespace {

// The first configured skill of exactly the class T: the skills that arm the base take their
// numbers from the configured list, not from the entry the player picked.
template <class T>
const T* FirstConfigured(const Config* config) {
    return FirstSkillOfClass<T>(config->BalanceConfig().AllSkills);
}

// Returns void, so a caller can log and leave in one statement: `return
// ReportMissingConfiguredSkill(...)`.
void ReportMissingConfiguredSkill(const char* skillClass) {
    Platform::Log::Error(std::string("PlayerBaseView: ") + skillClass +
                         " was acquired, but assets/Config/BalanceConfig.json lists no " + skillClass +
                         " in \"all_skills\" to take its values from");
}

}  // namespace

void PlayerBaseView::Inject(Platform::Framework::Injector& in) {
    in(damagePlayerBaseSignal);
    in(onBaseUpgradedSignal);
    in(onMapCreatedSignal);
    in(onEnemyDeadSignal);
    in(onPlayerSkillAcquiredSignal);
    in(onHexSkillAcquiredSignal);
    in(onCurrencyAmountUpdatedSignal);
    in(loseLevelSignal);
    in(reviveSignal);
    in(playLevelUpEffectSignal);
    in(shakeCameraSignal);
    in(playerBaseDestroyedSignal);
    in(scenesLoader);
    in(hexManager);
    in(currencyManager);
    in(skillsManager);
    in(config);
    in(progressManager);
}

void PlayerBaseView::Awake() {
    // The resting scale is taken before any pulse can change it; PulseMesh starts from it and
    // returns to it.
    if (playerMesh != nullptr) startScale = playerMesh->localScale();
}

void PlayerBaseView::Init() {
    FieldHex* hex = gameObject()->GetComponentInParent<FieldHex>();
    if (hex == nullptr) return;
    _fieldHex = hex;
    _fieldHex->SetSpawnHexType(HexType::PlayerBase);
    // Listening starts only once the cell is known, because ArmBaseTower hands _fieldHex on to the
    // turret.
    SubscribeToCallbacks(true);
    ProcessBaseUpgraded();
}

void PlayerBaseView::OnDestroy() {
    SubscribeToCallbacks(false);
    // The callbacks of these tweens and sequences capture `this`, so none may outlive the view.
    // The pulse has no handle of its own and is killed through its target, the mesh.
    shieldRecoverTween.Kill();
    shieldCooldownTween.Kill();
    deathSequence.Kill();
    levelUPSequence.Kill();
    if (playerMesh != nullptr) Platform::Tweens::Kill(playerMesh);
}

void PlayerBaseView::SubscribeToCallbacks(bool subscribe) {
    // Makes repeated calls harmless: a second Init adds no second set of listeners, and OnDestroy
    // without an earlier Init removes nothing.
    if (subscribe == subscribed) return;
    // Without the context's signals (a base outside a level) there is nothing to listen to.
    if (onPlayerSkillAcquiredSignal == nullptr || reviveSignal == nullptr || playLevelUpEffectSignal == nullptr) return;
    // Set only after the null check, so a subscription that was turned away can still be made by a
    // later call.
    subscribed = subscribe;
    if (subscribe) {
        damagePlayerBaseSignal->AddListener(this, &PlayerBaseView::TakeDamage);
        onEnemyDeadSignal->AddListener(this, &PlayerBaseView::CheckForActivatingSkillOnEnemyDie);
        onPlayerSkillAcquiredSignal->AddListener(this, &PlayerBaseView::CheckForActivatingSkill);
        onHexSkillAcquiredSignal->AddListener(this, &PlayerBaseView::CheckForActivatingHexSkill);
        onBaseUpgradedSignal->AddListener(this, &PlayerBaseView::ProcessBaseUpgraded);
        reviveSignal->AddListener(this, &PlayerBaseView::RevivePlayerBase);
        playLevelUpEffectSignal->AddListener(this, &PlayerBaseView::ProcessPlayLevelUpEffect);
    } else {
        damagePlayerBaseSignal->RemoveListener(this, &PlayerBaseView::TakeDamage);
        onEnemyDeadSignal->RemoveListener(this, &PlayerBaseView::CheckForActivatingSkillOnEnemyDie);
        onPlayerSkillAcquiredSignal->RemoveListener(this, &PlayerBaseView::CheckForActivatingSkill);
        onHexSkillAcquiredSignal->RemoveListener(this, &PlayerBaseView::CheckForActivatingHexSkill);
        onBaseUpgradedSignal->RemoveListener(this, &PlayerBaseView::ProcessBaseUpgraded);
        reviveSignal->RemoveListener(this, &PlayerBaseView::RevivePlayerBase);
        playLevelUpEffectSignal->RemoveListener(this, &PlayerBaseView::ProcessPlayLevelUpEffect);
    }
}

// ---- Configuration ----

bool PlayerBaseView::IsTutorLevel() const { return progressManager->IsTutorLevel(); }

const BaseUpgradeLevelInfo* PlayerBaseView::LevelValues() const {
    const auto& levels = config->BaseUpgradeConfig().Levels;
    const int level = progressManager->BaseUpgradeLevel;
    // Levels count from 0: a table of three rows serves levels 0, 1 and 2, and a level of 3 or -1
    // falls through to the error.
    if (level >= 0 && level < static_cast<int>(levels.size())) return &levels[static_cast<size_t>(level)];
    // This method runs on each bar refresh and income payment, so the flag limits the error to one
    // per view. It is mutable because the method is const.
    if (!reportedMissingLevel) {
        reportedMissingLevel = true;
        Platform::Log::Error("PlayerBaseView: assets/Config/BaseUpgradeConfig.json: member \"levels\" has " +
                             std::to_string(levels.size()) + " entries and none for the base level " +
                             std::to_string(level));
    }
    return nullptr;
}

float PlayerBaseView::MaxHp() const {
    const BaseUpgradeLevelInfo* values = LevelValues();
    // Without a level row the full value is 0, which ShowHitpoints turns into an empty bar instead
    // of dividing by it.
    return values != nullptr ? static_cast<float>(values->LevelHp) : 0.0f;
}

int PlayerBaseView::Income() const {
    if (IsTutorLevel()) return config->BaseUpgradeConfig().TutorLevelCoinsIncome;
    const BaseUpgradeLevelInfo* values = LevelValues();
    return values != nullptr ? values->LevelCoinsIncome : 0;
}

// ---- Set-up ----

void PlayerBaseView::ProcessBaseUpgraded() {
    // Ends the running income loop before a new one starts; without this each upgrade would add
    // another loop and the base would pay several times per period.
    StopAllCoroutines();
    CalculateHp();
    CalculateStartSoft();
    StartAddingPassiveCoins();
}

void PlayerBaseView::CalculateHp() {
    if (IsTutorLevel()) {
        // Only the number changes here. The bar and isDead are left to the caller, as
        // RevivePlayerBase shows.
        currentHp = config != nullptr ? static_cast<float>(config->BaseUpgradeConfig().TutorLevelHp) : 0.0f;
        return;
    }
    const BaseUpgradeLevelInfo* values = LevelValues();
    currentHp = values != nullptr ? static_cast<float>(values->LevelHp) : 0.0f;
}

void PlayerBaseView::CalculateStartSoft() {
    int coins = 0;
    if (IsTutorLevel()) {
        coins = config->BaseUpgradeConfig().TutorLevelCoinsStart;
    } else if (const BaseUpgradeLevelInfo* values = LevelValues()) {
        coins = values->LevelCoinsStart;
    } else {
        return;  // reported by LevelValues; the coins stay as they are
    }
    // The amount is written straight into the currency table, so the update signal has to be sent
    // by hand afterwards.
    progressManager->Currencies[CurrencyType::Coin] = coins;
    onCurrencyAmountUpdatedSignal->Dispatch();
}

// ---- Income ----

void PlayerBaseView::StartAddingPassiveCoins() {
    if (!isActiveAndEnabled()) return;
    StartCoroutine(PassiveIncome());
}

Platform::Routine PlayerBaseView::PassiveIncome() {
    const float period = config->BaseUpgradeConfig().IncomePeriod;
    // A period of zero or less would leave the endless loop below without a real pause between
    // payments. The period is read once, so a changed value counts from the next start of the
    // loop.
    if (period <= 0.0f) {
        Platform::Log::Error(
            "PlayerBaseView: assets/Config/BaseUpgradeConfig.json: member \"income_period\" must be "
            "positive for the base to pay its income");
        co_return;
    }
    // The first payment comes after a full period, not at the moment the loop starts.
    co_await Platform::WaitForSeconds(period);
    while (true) {
        PulseMesh();
        // Level and skills are asked again for each payment, so a change counts from the next one
        // without restarting the loop. Skills work on a float and the fraction is dropped: a
        // boosted income of 7.5 pays 7.
        float income = static_cast<float>(Income());
        income = skillsManager->ModifyValueBySkillsIfPossible(income, typeid(InfinitePassiveIncomeBoostInfo));
        const int paid = static_cast<int>(income);  // toward zero
        if (floatingCoinsText != nullptr) floatingCoinsText->Play(paid, false);
        SoundManager::Play(SoundType::Coins);
        currencyManager->AddCurrency(CurrencyType::Coin, paid);
        co_await Platform::WaitForSeconds(period);
    }
}

void PlayerBaseView::PulseMesh() {
    if (playerMesh == nullptr) return;
    // A pulse still running is finished and the scale reset before a new one begins; otherwise the
    // yoyo would start from, and return to, an enlarged mesh. The two loops take 0.3 s out and 0.3
    // s back.
    Platform::Tweens::Complete(playerMesh);
    playerMesh->SetLocalScale(startScale);
    Platform::Tweens::DOScale(playerMesh, startScale * IncomePulseScale, IncomePulseDuration)
        ->SetLoops(2, Platform::LoopType::Yoyo);
}

// ---- Damage and healing ----

void PlayerBaseView::ShowHitpoints(bool animate) {
    if (spriteHitpoints == nullptr) return;
    const float full = MaxHp();
    spriteHitpoints->SetProgress(full > 0.0f ? currentHp / full : 0.0f, animate);
}

void PlayerBaseView::TakeDamage(float damage) {
    if (isDead) return;
    SoundManager::Play(SoundType::BaseHit);
    float remaining = damage;
    if (shieldIsOn && shieldHpCurrent > 0.0f) {
        // The old shield value is needed to find what spills over. With 30 shield points, a hit of
        // 50 empties the shield and leaves 20 for the hit points; a hit of 20 leaves 10 shield
        // points and nothing spills, so no wound animation plays.
        const float shieldBefore = shieldHpCurrent;
        shieldHpCurrent = std::max(0.0f, shieldHpCurrent - damage);
        if (spriteHitpointsShield != nullptr) {
            spriteHitpointsShield->SetProgress(shieldHpMax > 0.0f ? shieldHpCurrent / shieldHpMax : 0.0f, true);
            // TryStartShieldRecover shows the bar again when the refill begins.
            if (shieldHpCurrent < ShieldHiddenBelow) spriteHitpointsShield->gameObject()->SetActive(false);
        }
        // Has to come before the TryStartShieldRecover call at the end, which the blocked flag
        // then turns away. A hit on an already empty shield does not come through here and so does
        // not lengthen the cooldown.
        StartShieldCooldown();
        remaining = std::max(0.0f, damage - shieldBefore);
    }
    if (remaining > 0.0f) {
        if (baseAnimator != nullptr) baseAnimator->SetTrigger(WoundTrigger);
        currentHp -= remaining;
        ShowHitpoints(true);
        if (currentHp <= 0.0f) {
            // Set before the signal goes out, so that damage dealt by a listener, or by units
            // still attacking, returns at the top and cannot start a second loss.
            isDead = true;
            playerBaseDestroyedSignal->Dispatch();
            deathSequence.Kill();
            deathSequence = Platform::Tweens::Sequence();
            // Counted from the fatal hit: death animation, explosion and shake at 1.0 s, the lose
            // signal at 2.5 s. RevivePlayerBase can cancel it up to then by killing the sequence.
            deathSequence->AppendInterval(DeathAnimationDelay)
                ->AppendCallback([this] {
                    if (baseAnimator != nullptr) baseAnimator->SetTrigger(DeathTrigger);
                    if (FXPool::Instance != nullptr) {
                        Platform::GameObject* burst = FXPool::Instance->GetFX(
                            FXType::Explosion, transform()->position(), Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
                        FXPool::Instance->ReturnFX(FXType::Explosion, burst);
                    }
                    shakeCameraSignal->Dispatch(ShakeType::BaseDestroyed);
                })
                ->AppendInterval(LoseLevelDelay)
                ->AppendCallback([this] { loseLevelSignal->Dispatch(LoseReason::PlayerDied); })
                ->SetLink(gameObject());
        }
    }
    TryStartShieldRecover();
}

void PlayerBaseView::RestoreHp(float percent) {
    const float full = MaxHp();
    // Whole points only: 15 % of 250 heals 37.
    const float gain = std::trunc(percent / 100.0f * full);
    const float before = currentHp;
    // Capped at full: at 240 of 250, a gain of 37 ends at 250.
    currentHp = std::min(currentHp + gain, full);
    // The tolerance grows with the values, about 0.00025 at 250 points. A heal that changes
    // nothing, such as one at full hit points, does not animate the bar.
    const float tolerance = 1e-6f * std::max(std::fabs(before), std::fabs(currentHp));
    if (std::fabs(currentHp - before) > tolerance) ShowHitpoints(true);
}

void PlayerBaseView::RevivePlayerBase() {
    isDead = false;
    // Drops a lose signal that is still pending; otherwise the revived base would lose the level
    // moments later.
    deathSequence.Kill();
    CalculateHp();
    // Set directly to full instead of through ShowHitpoints, which measures against the base
    // level's hit points even in the tutorial level.
    if (spriteHitpoints != nullptr) spriteHitpoints->SetProgress(1.0f, true);
}

// ---- Shield ----

void PlayerBaseView::StartShieldCooldown() {
    // Each hit the shield takes starts the cooldown afresh: with a cooldown of 5 s and hits at 0 s
    // and 3 s, the refill begins at 8 s. The refill tween must stop too, since its setter would
    // overwrite the value the hit has just lowered.
    shieldRecoveryBlocked = true;
    shieldRecoverTween.Kill();
    shieldCooldownTween.Kill();
    // Real time: the cooldown runs on while the game is paused.
    shieldCooldownTween = Platform::Tweens::DelayedCall(
                              shieldRecoverCooldown,
                              [this] {
                                  // Cleared first, because TryStartShieldRecover returns at once
                                  // while the flag is set.
                                  shieldRecoveryBlocked = false;
                                  TryStartShieldRecover();
                              },
                              true)
                              ->SetLink(gameObject());
}

void PlayerBaseView::TryStartShieldRecover() {
    if (shieldRecoveryBlocked || !shieldIsOn || shieldHpCurrent >= shieldHpMax) return;
    if (shieldRecoverHpPerSecond <= 0.0f) return;  // a shield that never refills
    shieldRecoverTween.Kill();
    if (spriteHitpointsShield != nullptr) spriteHitpointsShield->gameObject()->SetActive(true);
    // The time follows from the missing points, so the rate stays the same from any start: from 40
    // to 100 at 20 points per second takes 3 s. Linear easing keeps that rate even, and the setter
    // writes shieldHpCurrent as it goes, so a hit in mid-refill meets the points regained so far.
    const float duration = (shieldHpMax - shieldHpCurrent) / shieldRecoverHpPerSecond;
    shieldRecoverTween = Platform::Tweens::To([this] { return shieldHpCurrent; },
                                              [this](float value) {
                                                  shieldHpCurrent = value;
                                                  if (spriteHitpointsShield != nullptr && shieldHpMax > 0.0f)
                                                      spriteHitpointsShield->SetProgress(value / shieldHpMax, false);
                                              },
                                              shieldHpMax, duration)
                             ->SetEase(Platform::Ease::Linear)
                             ->SetLink(gameObject());
}

// ---- Skills ----

void PlayerBaseView::CheckForActivatingSkill(std::type_index skillInfoType) {
    // Types are compared exactly, so a class derived from one of these would not match, and other
    // skills pass through without effect. The instant heal reads the skill the player holds; the
    // other three read the first configured entry of their class.
    if (skillInfoType == typeid(InfiniteRestoreBaseHpInfo)) {
        if (const auto* held = skillsManager->GetPlayerSkill<InfiniteRestoreBaseHpInfo>())
            RestoreHp(static_cast<float>(held->RestorePercent));
    } else if (skillInfoType == typeid(BaseAutoHealInfo)) {
        const auto* heal = FirstConfigured<BaseAutoHealInfo>(config);
        if (heal == nullptr) return ReportMissingConfiguredSkill("BaseAutoHealInfo");
        // AutoHeal loops forever with this wait between heals, so a time of zero or less is
        // refused before the loop can start.
        if (heal->Time <= 0.0f) {
            Platform::Log::Error("PlayerBaseView: assets/Config/BalanceConfig.json: BaseAutoHealInfo \"" + heal->Name +
                                 "\" needs a positive \"time\" to heal the base");
            return;
        }
        if (isActiveAndEnabled()) StartCoroutine(AutoHeal(heal->Time, static_cast<float>(heal->Percent)));
    } else if (skillInfoType == typeid(BaseAutoShootInfo)) {
        ArmBaseTower();
    } else if (skillInfoType == typeid(BaseShieldInfo)) {
        const auto* shield = FirstConfigured<BaseShieldInfo>(config);
        if (shield == nullptr) return ReportMissingConfiguredSkill("BaseShieldInfo");
        // Acquiring the shield again takes the configured values anew and fills it to the maximum.
        shieldIsOn = true;
        shieldRecoverCooldown = shield->ShieldRecoverCooldown;
        shieldHpMax = shield->ShieldHp;
        shieldHpCurrent = shield->ShieldHp;
        shieldRecoverHpPerSecond = shield->ShieldRecoverHpPerSecond;
        if (spriteHitpointsShield != nullptr) {
            spriteHitpointsShield->gameObject()->SetActive(true);
            spriteHitpointsShield->SetProgress(1.0f, false);
        }
    }
}

Platform::Routine PlayerBaseView::AutoHeal(float period, float percent) {
    while (true) {
        // Waits before healing: with 10 s and 5 % of 200 points, the first 10 points arrive after
        // 10 s. The loop ends when ProcessBaseUpgraded stops the coroutines.
        co_await Platform::WaitForSeconds(period);
        RestoreHp(percent);
    }
}

void PlayerBaseView::ArmBaseTower() {
    const auto* shoot = FirstConfigured<BaseAutoShootInfo>(config);
    if (shoot == nullptr) return ReportMissingConfiguredSkill("BaseAutoShootInfo");
    // Inside this class BaseTowerView means the field, which hides the class of the same name; the
    // type has to be written Hexhold::BaseTowerView.
    if (BaseTowerView == nullptr) {
        Platform::Log::Warning("PlayerBaseView: the base has no turret to arm");
        return;
    }
    BaseTowerView->gameObject()->SetActive(true);
    BaseTowerView->Init(shoot, _fieldHex);
}

void PlayerBaseView::CheckForActivatingHexSkill(BasicSkillInfo* info, FieldHex* hex) {
    // The cast gives null for a null info and for other kinds of hex skill, which are ignored
    // here.
    const auto* restore = dynamic_cast<const InfiniteRestoreBaseHpInfo*>(info);
    if (restore == nullptr) return;
    RestoreHp(static_cast<float>(restore->RestorePercent));
    HexSkillFxsPool::Show(restore, restore->RestorePercent, hex);
}

void PlayerBaseView::CheckForActivatingSkillOnEnemyDie(AttackingUnitView*) {
    const auto* chance = skillsManager->GetPlayerSkill<ChanceToRestoreBaseHpOnKillInfo>();
    if (chance == nullptr) return;
    // With a chance of 25, a roll of 24 heals and a roll of 25 does not.
    if (Platform::Random::Range(0, 100) < chance->ChancePercent) RestoreHp(static_cast<float>(chance->RestorePercent));
}

// ---- Level-up ----

void PlayerBaseView::ProcessPlayLevelUpEffect() {
    if (levelUpEffectObject == nullptr) return;
    // Switched off and its old sequence killed first, so a level-up during the effect starts it
    // over and the earlier sequence cannot hide it too soon.
    levelUpEffectObject->SetActive(false);
    levelUPSequence.Kill();
    levelUPSequence = Platform::Tweens::Sequence();
    levelUPSequence->AppendCallback([this] { levelUpEffectObject->SetActive(true); })
        ->AppendInterval(LevelUpEffectDuration)
        ->AppendCallback([this] { levelUpEffectObject->SetActive(false); })
        ->SetLink(gameObject());
}

}  // namespace Hexhold
