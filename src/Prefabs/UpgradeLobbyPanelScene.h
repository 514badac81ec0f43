#pragma once

namespace Platform {
class GameObject;
class Scene;
}  // namespace Platform

namespace Hexhold {

// The upgrade page's scene, "UpgradeLobbyPanel": a canvas holding the page "UpgradePage", built one
// screen width to the left of the lobby's home page so that it keeps its place when the lobby
// takes it onto its strip. The page has the tab buttons "TowersTabButton" and "BaseTabButton",
// the towers tab with one card per tower kind in use, each with its button "TowerUpgrade<Kind>",
// and the base tab with "BaseUpgradeButton".
struct UpgradeLobbyPanelScene {
    static constexpr int CardColumns = 2;

    // The scene builder registered under "UpgradeLobbyPanel".
    static void Build(Platform::Scene& scene);
    // The scene's root, built and awoken as one hierarchy.
    static Platform::GameObject* Create();
};

}  // namespace Hexhold
