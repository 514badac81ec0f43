#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Resources.h"
#include "Platform/Routine.h"

namespace Platform {
class MeshRenderer;
}

namespace Hexhold {

class CurrencyManager;
class FieldHex;
class FloatingCoinsTextView;

// A gold mine on a gold-mine cell. It shows once its cell is revealed and, once the player has
// bought the cell, pays its income every period; fractions of a coin are carried to later periods.
// Its first payment is logged.
class GoldMineView : public Platform::Framework::View {
public:
    // A payment pulses the mine's gold to this colour and this scale and back.
    static constexpr Platform::Color PulseColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr float PulseScale = 1.2f;
    static constexpr float MaxPulseDuration = 0.3f;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Template fields ----
    float baseGoldMineIncome = 1.5f;  // coins per period
    float cooldownToAddCoins = 3.0f;  // seconds of game time per period
    // The mine's material slots: goldMine itself, then the renderers of the objects below it.
    Platform::MeshRenderer* goldMine = nullptr;
    Platform::MeshRenderer* goldCrap = nullptr;
    FloatingCoinsTextView* floatingCoinsText = nullptr;
    std::vector<std::string> goldmineMaterials;  // slot by slot, once the cell is bought
    std::string goldCrapMaterial;

    // Called right after the mine is placed on its cell.
    void Init(FieldHex* hex);
    // Shows, hides and dresses the mine by its cell's state; starts mining once it is shown.
    void OnHexVisibilityChanged();

    FieldHex* GetFieldHex() const { return fieldHex; }
    // Income earned and not paid yet: less than one coin between payments.
    float CountedCoinsToAdd() const { return countedCoinsToAdd; }
    bool IsMiningStarted() const { return miningStarted; }

    // The renderers that take goldmineMaterials, in slot order.
    std::vector<Platform::MeshRenderer*> MaterialSlots() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend struct GoldMinePrefab;
    Platform::Routine Mining();
    void Pulse();

    CurrencyManager* currencyManager = nullptr;
    FieldHex* fieldHex = nullptr;
    float countedCoinsToAdd = 0.0f;
    Platform::Vector3 startScale{1.0f};
    bool miningStarted = false;
    bool firstPaymentLogged = false;
};

// Adds nothing: the mine does its work itself.
class GoldMineMediator : public Platform::Framework::MediatorOf<GoldMineView> {};

}  // namespace Hexhold
