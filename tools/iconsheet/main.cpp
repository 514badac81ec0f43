// Writes the contact sheet of the icon table: every icon the game draws (each tower kind and
// grade, their parts, the base's parts, the currencies, the chests, the padlock and every skill's
// composition) on a card with its name, in a window, saved as a PNG for a reviewer.
//
//   iconsheet SHEET.png
#include <cstdio>
#include <string>
#include <vector>

#include "../common/WindowCheck.h"

// Lays the icon table out as a grid in one pass. EveryIcon fixes the order, and Run turns each
// index into a column and row, builds a card there, then has WindowCheck::Shoot draw and save the
// result. WindowCheck::Main receives Run as a callback, so the path reaches it from there. Without
// HEXHOLD_HAS_GL the whole sheet is compiled out and a stub main remains.
constexpr const char* Tool = "iconsheet";

#ifdef HEXHOLD_HAS_GL
#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Types/ItemType.h"
#include "Types/TowerType.h"
#include "Utils/Palette.h"
#include "Views/UI/Icons.h"
#include "Views/UI/SkillIcons.h"

namespace {
using namespace Platform;
namespace Palette = Hexhold::Palette;
using Hexhold::Icons;

// Same 9:16 shape as the 1080 by 1920 units the cards are placed in, so 576 / 1080 and 1024 / 1920
// give one scale.
constexpr int WindowWidth = 576, WindowHeight = 1024;
constexpr int Columns = 7;
constexpr float Cell = 150.0f, IconSide = 96.0f, CaptionSize = 17.0f;

// The vector holds addresses, not copies, so the icons must outlive the drawing in Run. Its order
// is the order on the sheet, left to right and then down.
std::vector<const Hexhold::Icon*> EveryIcon() {
    std::vector<const Hexhold::Icon*> icons;
    for (Hexhold::TowerType type : Hexhold::AllTowerTypes)
        if (type != Hexhold::TowerType::BaseNOTUSETHIS) icons.push_back(&Icons::Tower(type));
    for (Hexhold::TowerType type : Hexhold::AllTowerTypes)
        if (type != Hexhold::TowerType::BaseNOTUSETHIS) icons.push_back(&Icons::TowerParts(type));
    icons.push_back(&Icons::BaseParts());
    icons.push_back(&Icons::Currency(Hexhold::CurrencyType::Coin));
    icons.push_back(&Icons::Currency(Hexhold::CurrencyType::Meta));
    for (int chest : {1, 2, 3}) icons.push_back(&Icons::Chest(chest));
    icons.push_back(&Icons::Padlock());
    for (const std::string& skill : Hexhold::SkillIcons::Names()) icons.push_back(&Icons::Skill(skill));
    return icons;
}

// Both anchors sit in the parent's lower left corner, so `at` is measured from there with y going
// up.
RectTransform* Rect(GameObject* go, Vector2 size, Vector2 at) {
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
    return rect;
}

int Run(const std::string& path) {
    // Comes before the window is created, so a machine with no display ends as skipped and not as
    // failed.
    if (!WindowCheck::HasDisplay(Tool)) return WindowCheck::Skipped;
    World world;
    std::string error;
    auto video = GlVideoBackend::Create(WindowWidth, WindowHeight, &error);
    if (!video) return WindowCheck::Fail(Tool, error);

    GameObject* canvas = GameObject::Create("Sheet");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    const std::vector<const Hexhold::Icon*> icons = EveryIcon();
    for (size_t i = 0; i < icons.size(); ++i) {
        const float x = (float(i % Columns) + 0.5f) * (1080.0f / Columns);
        // Rows go down from the top: icon 8 is in column 1, row 1, at y = 1920 - 225 - 10 = 1685.
        // Twelve rows (84 icons) fit; the cards of a thirteenth, centred at y = 35, would run past
        // the bottom edge.
        const float y = 1920.0f - (float(i / Columns) + 0.5f) * Cell - 10.0f;
        GameObject* card = GameObject::Create("Card", canvas->transform());
        Rect(card, {1080.0f / Columns - 8.0f, Cell - 8.0f}, {x, y});
        auto* back = card->AddComponent<Image>();
        back->shape = SpriteShape::RoundedSquare;
        back->cornerRadius = 16.0f;
        back->color = Palette::CardFill;
        GameObject* host = GameObject::Create(icons[i]->name, card->transform());
        auto* hostRect = host->AddComponent<RectTransform>();
        hostRect->sizeDelta = {IconSide, IconSide};
        hostRect->anchoredPosition = {0.0f, 12.0f};
        auto* image = host->AddComponent<Image>();
        image->preserveAspect = true;
        Icons::Show(*icons[i], image);
        GameObject* caption = GameObject::Create("Caption", card->transform());
        auto* captionRect = caption->AddComponent<RectTransform>();
        captionRect->sizeDelta = {1080.0f / Columns - 12.0f, CaptionSize * 1.2f};
        // At -57 the caption's top is near -47, clear of the icon, whose lower edge is at 12 - 48
        // = -36.
        captionRect->anchoredPosition = {0.0f, -Cell * 0.5f + 18.0f};
        auto* text = caption->AddComponent<Text>(icons[i]->name);
        text->fontSize = CaptionSize;
        text->color = Palette::TextMuted;
    }
    PngImage image;
    if (!WindowCheck::Shoot(Tool, world, *video, 2, path, image)) return 1;
    std::printf("%s: %zu icons on a %dx%d sheet %s\n", Tool, icons.size(), image.width, image.height, path.c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) { return WindowCheck::Main(Tool, argc, argv, Run); }

#else

int main() { return WindowCheck::WithoutWindow(Tool); }

#endif
