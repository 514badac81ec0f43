#pragma once
// The game's context on a small map, with the skill lists, the experience thresholds and the
// level-up panel's scene set up here, so that every number of a test is in sight.
#include <memory>
#include <string>
#include <vector>

#include "InGameSkills.h"
#include "Managers/PlayerXPManager.h"
#include "Managers/ScenesLoader.h"
#include "MapManager/MapFixture.h"
#include "Platform/SceneManager.h"
#include "Platform/UI/UiLookup.h"
#include "Prefabs/LevelUpPanelScene.h"
#include "Types/SceneType.h"
#include "Views/Panels/LevelUpPanelView.h"

class SkillsFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        if (HasFatalFailure()) return;
        auto& scenes = Platform::SceneManager::Instance();
        const std::string panel = Hexhold::ToString(Hexhold::SceneType::LevelUpPanel);
        if (!scenes.IsRegistered(panel)) scenes.Register(panel, &Hexhold::LevelUpPanelScene::Build);
        config->balanceConfig.NeededXpToUpLevel = {10, 25, 45};
        config->balanceConfig.AllSkills.clear();
        xp = Get<Hexhold::PlayerXPManager>();
    }

    // A skill of class T named `name`, of `rarity` and `weight`.
    template <class T>
    static std::shared_ptr<T> Skill(const std::string& name, Hexhold::Rarity rarity = Hexhold::Rarity::Common,
                                    int weight = 1) {
        auto skill = std::make_shared<T>();
        skill->Name = name;
        skill->Rarity = rarity;
        skill->WeightOfDropping = weight;
        return skill;
    }

    // The level-up panel loaded as a level-up loads it, with its cards shown.
    Hexhold::LevelUpPanelView* OpenPanel() {
        Get<Hexhold::ScenesLoader>()->LoadScene(Hexhold::SceneType::LevelUpPanel, {}, true);
        tw->Seconds(0.5);
        return Panel();
    }
    // A tap on the named interface object as a player's; false when none can be pressed.
    bool Press(const std::string& name) {
        Platform::GameObject* target = Platform::UiLookup::FindPressable(name);
        Platform::Vector2 point{0.0f};
        if (target == nullptr || !Platform::UiLookup::ScreenCenter(target, point)) return false;
        Platform::Input::FeedPointerDown(point);
        tw->Frames(1);
        Platform::Input::FeedPointerUp(point);
        tw->Frames(1);
        return true;
    }

    // The level-up panel on screen, or none.
    Hexhold::LevelUpPanelView* Panel() const { return tw->world.FindObjectOfType<Hexhold::LevelUpPanelView>(); }
    bool Paused() const { return Platform::Time::timeScale() == 0.0f; }

    Hexhold::PlayerXPManager* xp = nullptr;
};
