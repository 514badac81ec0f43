#pragma once

namespace Platform {
class GameObject;
class Scene;
}  // namespace Platform

namespace Hexhold {

// The in-level HUD's scene, "GamePanel": the root with its canvas and GamePanelView, the red
// damage alarm, the read-outs of the top bar, the pause button in the top-right corner and the
// build panel along the bottom, one slot "TowerSlot<i>" per tower kind in use.
struct GamePanelScene {
    // Slot cards (canvas units), up to SlotsPerRow in a row.
    static constexpr float SlotWidth = 200.0f;
    static constexpr float SlotHeight = 240.0f;
    static constexpr int SlotsPerRow = 5;
    static constexpr float SlotSpacing = 12.0f;
    static constexpr float PauseButtonSize = 128.0f;
    // The alarm's state on the damage animator, and the red's strongest opacity.
    static constexpr const char* AlarmState = "Alarm";
    // The damage alarm: a red glow along the screen's edges, under the HUD's controls.
    static constexpr float AlarmDuration = 0.4f;
    static constexpr float AlarmPeakAlpha = 0.55f;
    static constexpr float AlarmEdgeWidth = 36.0f;  // each of its two bands, canvas units

    // The scene builder registered under "GamePanel".
    static void Build(Platform::Scene& scene);
    // The HUD's root, built and awoken as one hierarchy.
    static Platform::GameObject* Create();
};

}  // namespace Hexhold
