#include "Views/Panels/SafeAreaHelper.h"

#include <algorithm>

#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Screen.h"

namespace Hexhold {

void SafeAreaHelper::Awake() { rectTransform = GetComponent<Platform::RectTransform>(); }

// Scenes built in code set the constraints after adding the helper, so the one refresh waits for
// the first frame; it does not follow later changes of the screen.
void SafeAreaHelper::Start() { Refresh(); }

void SafeAreaHelper::Refresh() {
    const Platform::Rect safe = Platform::Screen::SafeArea();
    Platform::Rect area = safe;
    if (constraintX) {
        area.x = 0.0f;
        area.width = static_cast<float>(Platform::Input::screenWidth());
    }
    if (constraintY) {
        area.y = 0.0f;
        area.height = static_cast<float>(Platform::Input::screenHeight());
    }
    if (area != lastSafeArea) ApplySafeArea(area);
}

void SafeAreaHelper::ApplySafeArea(Platform::Rect area) {
    if (rectTransform == nullptr) rectTransform = GetComponent<Platform::RectTransform>();
    if (rectTransform == nullptr) return;
    const float W = static_cast<float>(Platform::Input::screenWidth());
    const float H = static_cast<float>(Platform::Input::screenHeight());
    if (W <= 0.0f || H <= 0.0f) return;
    if (useAnchors) {
        rectTransform->anchorMin = {area.x / W, area.y / H};
        rectTransform->anchorMax = {(area.x + area.width) / W, (area.y + area.height) / H};
    } else {
        // Margins already wider than the unsafe band stay as they are.
        const Platform::Rect own = rectTransform->rect();
        const float w = own.width;
        const float h = own.height;
        const float ax = (area.x + area.width) / W;
        const float ay = (area.y + area.height) / H;
        Platform::Vector2 offsetMin = rectTransform->offsetMin();
        Platform::Vector2 offsetMax = rectTransform->offsetMax();
        offsetMin.x = std::max(offsetMin.x, area.x / W * w);
        offsetMin.y = std::max(offsetMin.y, area.y / H * h);
        offsetMax.x = std::min(offsetMax.x, -(1.0f - ax) * w);
        offsetMax.y = std::min(offsetMax.y, -(1.0f - ay) * h);
        rectTransform->SetOffsetMin(offsetMin);
        rectTransform->SetOffsetMax(offsetMax);
    }
    lastSafeArea = area;
}

}  // namespace Hexhold
