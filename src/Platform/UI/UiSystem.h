#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "Platform/FrameSystem.h"
#include "Platform/UI/Rect.h"

namespace Platform {

class Canvas;
class GameObject;
class Graphic;

// The interface's state in one world: the enabled canvases and the safe area. The walk over the
// canvases in draw order is shared by drawing, hit-testing and the script lookups.
class UiSystem final : public FrameSystem {
public:
    static UiSystem* current();
    static UiSystem& Install();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // The enabled canvases that start hierarchies of their own, lowest sorting order first (of
    // equal orders, the earlier created first).
    std::vector<Canvas*> RootCanvasesInOrder() const;

    std::optional<Rect> safeArea;

    // What the walk hands on for each enabled graphic of an active object, in draw order.
    struct VisitedGraphic {
        Graphic* graphic;
        const Canvas* canvas;
        float alpha;          // of the canvas groups above, the graphic's colour not included
        bool interactable;    // canvas groups
        bool blocksRaycasts;  // canvas groups
    };
    // Lays out each canvas's layout groups first when `layout`.
    static void VisitGraphics(const std::function<void(const VisitedGraphic&)>& visit, bool layout = true);

    void OnFrameUpdate() override {}

private:
    std::vector<Canvas*> canvases;
};

}  // namespace Platform
