/*
 * Makes the prefab for an on-screen marker: a dark disc, a red disc over it that fills radially,
 * and an arrow on the rim. The build callback creates a fresh tree per call and returns its root.
 * The view sits on the root while the visible parts hang under a separate indicator object, so
 * hiding the marker leaves the view active. The arrow's parent shares the disc's centre, so
 * turning that parent swings the arrow round the rim.
 */
#include "Prefabs/OffscreenIndicatorPrefab.h"

#include "Platform/GameObject.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/World.h"
#include "Utils/Palette.h"
#include "Views/UI/TowerDestroyingOffscreenIndicatorView.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

namespace {
constexpr float RingSize = 132.0f;
constexpr float ArrowSize = 40.0f;

}  // namespace

std::shared_ptr<Platform::Prefab> OffscreenIndicatorPrefab::Template() {
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = "TowerDestroyingIndicator";
    prefab->build = [](Platform::Transform* parent) {
        Platform::GameObject* root = Platform::GameObject::Create("TowerDestroyingIndicator", parent);
        root->AddComponent<Platform::Canvas>()->sortingOrder = UiStyle::HudOrder + 2;
        root->AddComponent<Platform::RectTransform>()->Stretch();
        Platform::GameObject* indicator = Platform::GameObject::Create("Indicator", root->transform());
        auto* rect = indicator->AddComponent<Platform::RectTransform>();
        // Anchored to the canvas's bottom left corner, so anchoredPosition counts from there and
        // not from the centre.
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->sizeDelta = {RingSize, RingSize};
        Platform::Image* ring =
            UiStyle::AddImage(indicator, Platform::SpriteShape::Disc, Palette::Rgb(0x121829, 0.8f), false);
        Platform::GameObject* backObject = Platform::GameObject::Create("Back", indicator->transform());
        backObject->AddComponent<Platform::RectTransform>()->Stretch();
        Platform::Image* back =
            UiStyle::AddImage(backObject, Platform::SpriteShape::Disc, Palette::Rgb(0xF02121, 0.75f), false);
        back->fillMethod = Platform::Image::FillMethod::Radial360;
        back->fillAmount = 0.0f;
        Platform::GameObject* outer = Platform::GameObject::Create("OuterRing", indicator->transform());
        outer->AddComponent<Platform::RectTransform>()->Stretch();
        Platform::GameObject* arrow = Platform::GameObject::Create("Arrow", outer->transform());
        auto* arrowRect = arrow->AddComponent<Platform::RectTransform>();
        arrowRect->sizeDelta = {ArrowSize, ArrowSize};
        // The centre lies at 66 + 12 = 78 units, outside the disc's radius of 66. Turned by 45
        // degrees, the square reaches about 28 units each way, so its inner corner hides over the
        // disc and the outer one points away.
        arrowRect->anchoredPosition = {RingSize * 0.5f + ArrowSize * 0.3f, 0.0f};
        arrow->transform()->SetLocalEulerAngles(Platform::Vector3(0.0f, 0.0f, 45.0f));
        Platform::Image* arrowImage = UiStyle::AddImage(arrow, Platform::SpriteShape::Square, Palette::Danger, false);

        auto* view = root->AddComponent<TowerDestroyingOffscreenIndicatorView>();
        view->indicator = indicator;
        view->indicatorImages = {ring, back, arrowImage};
        view->outerRingTrans = outer->transform();
        view->backForIndicator = back;
        indicator->SetActive(false);
        return root;
    };
    return prefab;
}

}  // namespace Hexhold
