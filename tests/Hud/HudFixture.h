#pragma once
// A level's context with the block map of the placement tests and the in-level HUD built over it,
// and fingers on the real input: taps and drags go through the event system and the touch manager
// exactly as a player's would.
#include <algorithm>
#include <string>

#include "Managers/CurrencyManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/TutorManager.h"
#include "Placement/PlacementFixture.h"
#include "Platform/EventSystem.h"
#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiLookup.h"
#include "Prefabs/GamePanelScene.h"
#include "ScriptableObjects/TowerConfig.h"
#include "Views/Panels/GamePanelView.h"
#include "Views/UI/TowerSlotView.h"
#include "Views/UI/TowersPanelView.h"

class HudFixture : public PlacementFixture {
protected:
    // MachineGun costs BasePrice plus PriceStep per MachineGun built; the player holds StartCoins.
    static constexpr int BasePrice = 20;
    static constexpr int PriceStep = 5;
    static constexpr int StartCoins = 1000;

    void SetUp() override {
        PlacementFixture::SetUp();
        if (HasFatalFailure()) return;
        currency = Get<Hexhold::CurrencyManager>();
        TowerConfigOf(Hexhold::TowerType::MachineGun).PriceIncreaserForEachTower = PriceStep;
        for (Hexhold::TowerInfo& level : TowerConfigOf(Hexhold::TowerType::MachineGun).LevelsInfo)
            level.TowerPrice = BasePrice;
        progress->Currencies[Hexhold::CurrencyType::Coin] = StartCoins;
    }

    Hexhold::TowerConfig& TowerConfigOf(Hexhold::TowerType type) {
        for (Hexhold::TowerConfig& tower : config->balanceConfig.TowerLevels)
            if (tower.ItemType == type) return tower;
        ADD_FAILURE() << "no tower configuration for " << ToString(type);
        return config->balanceConfig.TowerLevels.front();
    }

    // The HUD over the map, shown and laid out (its appear effects take a quarter of a second).
    void ShowHud() {
        hud = Hexhold::GamePanelScene::Create();
        panel = hud->GetComponentInChildren<Hexhold::TowersPanelView>(true);
        view = hud->GetComponent<Hexhold::GamePanelView>();
        tw->Seconds(1.0);
        Platform::LayoutGroup::ForceRebuild(hud);
    }

    Hexhold::TowerSlotView* Slot(int index) const { return panel->slots.at(static_cast<size_t>(index)); }

    Platform::Vector2 SlotCenter(int index) const { return Center(Slot(index)->gameObject()); }
    static Platform::Vector2 Center(const Platform::GameObject* go) {
        Platform::Vector2 point{0.0f};
        EXPECT_TRUE(Platform::UiLookup::ScreenCenter(go, point));
        return point;
    }
    Platform::Vector2 CellPoint(int column, int row) const {
        const Platform::Vector3 screen = camera->WorldToScreenPoint(Cell(column, row)->transform()->position());
        return {screen.x, screen.y};
    }

    void Tap(Platform::Vector2 at) {
        Platform::Input::FeedPointerDown(at);
        tw->Frames(1);
        Platform::Input::FeedPointerUp(at);
        tw->Frames(1);
    }
    void TapSlot(int index) { Tap(SlotCenter(index)); }
    void TapCellPoint(int column, int row) { Tap(CellPoint(column, row)); }
    // Down at `from`, moved in even steps to `to`, released there. `beforeRelease` runs with the
    // finger still down at `to`.
    template <class F>
    void Drag(Platform::Vector2 from, Platform::Vector2 to, F beforeRelease, int steps = 12) {
        Platform::Input::FeedPointerDown(from);
        tw->Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Platform::Input::FeedPointerMove(from + (to - from) * (static_cast<float>(i) / steps));
            tw->Frames(1);
        }
        beforeRelease();
        Platform::Input::FeedPointerUp(to);
        tw->Frames(1);
    }
    void Drag(Platform::Vector2 from, Platform::Vector2 to) {
        Drag(from, to, [] {});
    }

    int LitHexes() const {
        return static_cast<int>(std::count_if(hexManager->AllHexes.begin(), hexManager->AllHexes.end(),
                                              [](Hexhold::FieldHex* hex) { return hex->IsHighlightedForBuilding(); }));
    }
    std::string CostText(int index) const { return Slot(index)->costText->text; }

    Hexhold::CurrencyManager* currency = nullptr;
    Platform::GameObject* hud = nullptr;
    Hexhold::TowersPanelView* panel = nullptr;
    Hexhold::GamePanelView* view = nullptr;
};
