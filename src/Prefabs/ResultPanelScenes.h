#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Platform {
class GameObject;
class Scene;
}  // namespace Platform

namespace Hexhold {

class ReceiveItemView;

// The builders of the win, lose, pause and new-tower panel scenes. Each scene holds one root named
// after its SceneType with a Canvas, a full-screen RectTransform, a CanvasGroup and the panel's
// view: a dimmed backdrop, a card that scales in, and the buttons the play scripts press
// ("ContinueButton", "NoThanksButton", "ExitButton").
struct ResultPanelScenes {
    // Reward tiles on the win and lose panels.
    static constexpr int RewardTiles = 6;
    static constexpr int RewardColumns = 3;

    static void BuildWinPanel(Platform::Scene& scene);
    static void BuildLosePanel(Platform::Scene& scene);
    static void BuildPausePanel(Platform::Scene& scene);
    static void BuildNewTowerPanel(Platform::Scene& scene);

    // One reward tile, hidden until a panel gives it an item.
    static ReceiveItemView* BuildRewardTile(Platform::GameObject* parent, const std::string& name);
    // RewardTiles tiles in rows of RewardColumns, in an object "Rewards" (returned in `grid`)
    // two rows high.
    static std::vector<ReceiveItemView*> BuildRewardGrid(Platform::GameObject* card, Platform::GameObject*& grid);
    // Keeps `card` as tall as what it shows: `parts` (each with the gap above it) stacked down from
    // under its title, a hidden one leaving no gap, the last the reward grid, whose rows follow the
    // tiles shown; the card's main button (pinned to its bottom) stays there.
    static void FitCard(Platform::GameObject* card, const std::vector<std::pair<Platform::GameObject*, float>>& parts,
                        const std::vector<ReceiveItemView*>& tiles);
};

}  // namespace Hexhold
