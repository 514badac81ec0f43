#pragma once

namespace Platform {
class GameObject;
class Scene;
}  // namespace Platform

namespace Hexhold {

// The lobby's scene, "LobbyPanel": the root with its canvas and LobbyPanelView, the coin and gem
// counters at the top, the page strip with the home page (the level card with its arrows
// "LevelLeftButton" / "LevelRightButton" and its treasure hint, the chest slots "ChestSlot<i>")
// and the bottom bar with "UpgradeButton", "HomeButton" (which plays on the home page) and
// "ShopButton".
struct LobbyPanelScene {
    static constexpr int ChestSlots = 3;
    // The level card's swipe animation: the text leaves at its middle and the card takes moves
    // again at its end.
    static constexpr float SwipeDuration = 0.3f;
    static constexpr float SwipeTextTravel = 260.0f;
    // The home button's press animation.
    static constexpr float PressDuration = 0.2f;
    static constexpr float PressScale = 0.92f;
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* SwipeLeftState = "SwipeLeft";
    static constexpr const char* SwipeRightState = "SwipeRight";
    static constexpr const char* PressedState = "Pressed";

    // The scene builder registered under "LobbyPanel".
    static void Build(Platform::Scene& scene);
    // The lobby's root, built and awoken as one hierarchy.
    static Platform::GameObject* Create();
};

}  // namespace Hexhold
