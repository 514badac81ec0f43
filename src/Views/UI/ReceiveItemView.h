#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Rendering/Sprites.h"
#include "Platform/Tween/Tween.h"
#include "Types/ItemData.h"

namespace Platform {
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Platform

namespace Hexhold {

class CommonOptions;
class Config;
class ItemsManager;
class ProgressManager;

// One reward tile of the chest, win and lose panels: the item's icon, "+amount" and name, and
// for parts a bar of how close the player comes to the next upgrade with them.
class ReceiveItemView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override {
        in(itemsManager);
        in(commonOptions);
        in(progressManager);
        in(config);
    }

    Platform::Image* iconImage = nullptr;
    Platform::Image* cardImage = nullptr;
    Platform::Image* progressbarFill = nullptr;
    Platform::Image* arrowImage = nullptr;
    // Sprite names; an empty one leaves the image as it is.
    std::string partsCardSprite;
    std::string currencyCardSprite;
    std::string filledProgressbarSprite;
    std::string filledArrowSprite;
    Platform::Text* countText = nullptr;
    Platform::Text* nameText = nullptr;
    Platform::Text* progressbarText = nullptr;
    Platform::GameObject* progressbar = nullptr;
    Platform::GameObject* partsBackground = nullptr;
    Platform::GameObject* currencyBackground = nullptr;
    int iconCount = 10;
    float duration = 0.6f;
    float randomXRange = 100.0f;

    // How an item is drawn where no interface icon can go (the reward lines over a treasure's
    // cell are sprites in the world): a shape and colour per kind, tower parts in the tower's colour.
    struct IconLook {
        Platform::SpriteShape shape = Platform::SpriteShape::Square;
        Platform::Color color = Platform::Color::White();
    };
    static IconLook LookOf(const ItemData& item);

    // Shows the tile for the item.
    void Init(const ItemData& item);
    // Grants the tile's item.
    void AddReward();
    // Icons fly from the tile to the counter of the item's kind, then the item is granted.
    void SendToDestination();
    void Hide();

    const std::optional<ItemData>& Item() const { return itemData; }
    // The next upgrade's price of parts the bar counts against; 0 for other kinds.
    int PartsPrice(const ItemData& item) const;

protected:
    void OnDestroy() override;

private:
    void SetVisuals(bool isParts);
    void SetProgressbar();
    // Where a reward of the kind flies to; none for chests and for anchors not set.
    Platform::Transform* GetDestinationByType(ItemType type) const;
    void FlyIcon(Platform::Vector2 start, Platform::Vector2 end, float delay);

    ItemsManager* itemsManager = nullptr;
    CommonOptions* commonOptions = nullptr;
    ProgressManager* progressManager = nullptr;
    Config* config = nullptr;

    std::optional<ItemData> itemData;
    Platform::Canvas* canvas = nullptr;
    std::vector<Platform::Tween> tweens;
};

// Adds nothing to the tile.
class ReceiveItemMediator : public Platform::Framework::MediatorOf<ReceiveItemView> {};

}  // namespace Hexhold
