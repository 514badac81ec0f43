#pragma once
#include <typeindex>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Routine.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Utils/Signals.h"

namespace Platform {
class Animator;
class GameObject;
class Transform;
}  // namespace Platform

namespace Hexhold {

class AttackingUnitView;
class BaseTowerView;
class BasicSkillInfo;
class Config;
class CurrencyManager;
class FieldHex;
class FloatingCoinsTextView;
class HexManager;
class ProgressManager;
class ScenesLoader;
class SkillsManager;
class SpriteHitpointsBar;
struct BaseUpgradeLevelInfo;

// The player's base, standing on one cell of the level map: the goal of every enemy path. Units
// that reach it take its hit points, which a regenerating shield may cover and skills heal; it
// pays a passive coin income at a fixed period; and when its hit points run out the level is lost.
// Its numbers come from the base level table at the player's base level (the tutorial values in
// the tutorial level) and from the player's skills.
class PlayerBaseView : public Platform::Framework::View {
public:
    static constexpr const char* WoundTrigger = "wound";
    static constexpr const char* DeathTrigger = "death";
    // The loss, from the moment the hit points run out: the death animation and the camera shake
    // after the first delay, the lose signal after the second (game time).
    static constexpr float DeathAnimationDelay = 1.0f;
    static constexpr float LoseLevelDelay = 1.5f;
    static constexpr float LevelUpEffectDuration = 1.5f;
    // Each income payment pulses the base's mesh to this scale and back.
    static constexpr float IncomePulseScale = 1.2f;
    static constexpr float IncomePulseDuration = 0.3f;
    // Fewer shield points than this hide the shield bar.
    static constexpr float ShieldHiddenBelow = 0.01f;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Template fields ----
    SpriteHitpointsBar* spriteHitpoints = nullptr;
    SpriteHitpointsBar* spriteHitpointsShield = nullptr;
    // The base's turret: an inactive child until the auto-shoot skill arms it.
    Hexhold::BaseTowerView* BaseTowerView = nullptr;
    Platform::Transform* playerMesh = nullptr;  // pulses on each income payment
    FloatingCoinsTextView* floatingCoinsText = nullptr;
    Platform::Animator* baseAnimator = nullptr;  // triggers WoundTrigger and DeathTrigger
    Platform::GameObject* levelUpEffectObject = nullptr;

    // Called by the map view when the level map starts: finds the base's cell among its parent
    // objects and makes it the PlayerBase cell, starts listening and sets the base up for the
    // player's base level. Without such a cell nothing happens.
    void Init();

    // The base's cell; none before Init or when the base stands on no cell.
    FieldHex* GetFieldHex() const { return _fieldHex; }

    // Heals `percent` % of the full hit points, truncated to whole points, never above full.
    void RestoreHp(float percent);
    // The shield takes the hit first; what it cannot hold comes off the hit points. Ignored once
    // the base is destroyed.
    void TakeDamage(float damage);
    // The income loop: every IncomePeriod seconds of game time, the level's income in coins.
    void StartAddingPassiveCoins();
    // Full hit points for the base level (the tutorial's in the tutorial level).
    void CalculateHp();
    // The coins are set (not added) to the level's starting amount.
    void CalculateStartSoft();

    // ---- Listeners ----
    void CheckForActivatingSkillOnEnemyDie(AttackingUnitView* unit);
    void CheckForActivatingSkill(std::type_index skillInfoType);
    void CheckForActivatingHexSkill(BasicSkillInfo* info, FieldHex* hex);
    // Stops the income and heal loops, then sets up hit points, coins and income again.
    void ProcessBaseUpgraded();
    void RevivePlayerBase();
    void ProcessPlayLevelUpEffect();

    // ---- State ----
    float CurrentHp() const { return currentHp; }
    // The hit-point bar's full value: the base level's hit points, in the tutorial level too.
    float MaxHp() const;
    bool IsDead() const { return isDead; }
    bool ShieldIsOn() const { return shieldIsOn; }
    float ShieldHpCurrent() const { return shieldHpCurrent; }
    float ShieldHpMax() const { return shieldHpMax; }
    bool ShieldRecoveryBlocked() const { return shieldRecoveryBlocked; }
    // The shield is filling up again.
    bool ShieldRecovering() const { return shieldRecoverTween.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend struct PlayerBasePrefab;
    void SubscribeToCallbacks(bool subscribe);
    // The base level's row of the level table; none (with one logged error) when the table has
    // no row for the player's base level.
    const BaseUpgradeLevelInfo* LevelValues() const;
    bool IsTutorLevel() const;
    int Income() const;
    void PulseMesh();
    void ShowHitpoints(bool animate);
    void StartShieldCooldown();
    void TryStartShieldRecover();
    void ArmBaseTower();

    Platform::Routine PassiveIncome();
    Platform::Routine AutoHeal(float period, float percent);

    DamagePlayerBaseSignal* damagePlayerBaseSignal = nullptr;
    OnBaseUpgradedSignal* onBaseUpgradedSignal = nullptr;
    OnMapCreatedSignal* onMapCreatedSignal = nullptr;
    OnEnemyDeadSignal* onEnemyDeadSignal = nullptr;
    OnPlayerSkillAcquiredSignal* onPlayerSkillAcquiredSignal = nullptr;
    OnHexSkillAcquiredSignal* onHexSkillAcquiredSignal = nullptr;
    OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;
    LoseLevelSignal* loseLevelSignal = nullptr;
    ReviveSignal* reviveSignal = nullptr;
    PlayLevelUpEffectSignal* playLevelUpEffectSignal = nullptr;
    ShakeCameraSignal* shakeCameraSignal = nullptr;
    PlayerBaseDestroyedSignal* playerBaseDestroyedSignal = nullptr;
    ScenesLoader* scenesLoader = nullptr;
    HexManager* hexManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    SkillsManager* skillsManager = nullptr;
    Config* config = nullptr;
    ProgressManager* progressManager = nullptr;

    FieldHex* _fieldHex = nullptr;
    float currentHp = 0.0f;
    bool isDead = false;
    bool shieldIsOn = false;
    float shieldHpMax = 0.0f;
    float shieldHpCurrent = 0.0f;
    float shieldRecoverCooldown = 0.0f;
    float shieldRecoverHpPerSecond = 0.0f;
    bool shieldRecoveryBlocked = false;
    Platform::Tween shieldRecoverTween;
    Platform::Tween shieldCooldownTween;
    Platform::Sequence deathSequence;
    Platform::Sequence levelUPSequence;
    Platform::Vector3 startScale{1.0f};
    bool subscribed = false;
    mutable bool reportedMissingLevel = false;
};

// The base's mediator: the base registers its listeners itself.
class PlayerBaseMediator : public Platform::Framework::MediatorOf<PlayerBaseView> {};

}  // namespace Hexhold
