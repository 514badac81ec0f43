#pragma once
#include "Platform/Component.h"
#include "Platform/Math.h"

namespace Platform {

class GameObject;

// The root of an interface hierarchy drawn over the 3-D scene. The reference screen of
// 1080×1920 canvas units is scaled uniformly to fit the window and centred (letterboxed).
// The root's RectTransform is the whole canvas whatever its own settings. Canvases draw in
// sortingOrder (higher on top); of equal orders, the one created later is on top. A canvas
// nested under another is part of it unless it sets overrideSorting.
class Canvas final : public Component {
public:
    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float ReferenceHeight = 1920.0f;

    int sortingOrder = 0;
    bool overrideSorting = false;

    // Screen pixels per canvas unit: min(screenW / 1080, screenH / 1920).
    static float ScaleFactor();
    // Screen pixels of the canvas's bottom-left corner (the letterbox bars' size).
    static Vector2 LetterboxOffset();
    static Vector2 ScreenToCanvas(Vector2 screenPx);
    static Vector2 CanvasToScreen(Vector2 canvas);

    // The canvas an object draws in: the nearest root canvas (or overriding one) above it, or null.
    static Canvas* FindParentCanvas(const GameObject* go);

    // Whether this canvas starts an interface hierarchy of its own (not nested, or overriding).
    bool IsRootCanvas() const;
    // Creation order among canvases, for the tie of equal sorting orders.
    int CreationSerial() const { return GetInstanceID(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
