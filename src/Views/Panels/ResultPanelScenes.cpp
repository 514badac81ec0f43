/*
 * Builds the win, lose, pause and new tower panels in code, as object trees with a view wired on
 * top. Each builder gets its root, backdrop, card and title from Frame, adds its own contents,
 * attaches the view through Finish and last hands the view its controls. Win and lose share
 * BuildResult, whose reward tiles use sprites that DefineTileSprites registers by name. Since the
 * controls are assigned after the view is added, the view's Start has to run later than the
 * builder: PausePanelView, for one, skips a button that is still null.
 */
#include "Views/Panels/ResultPanelScenes.h"

#include <vector>

#include "Platform/GameObject.h"
#include "Platform/Rendering/Sprites.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Startup/SceneType.h"
#include "Utils/Palette.h"
#include "Views/Panels/LosePanelView.h"
#include "Views/Panels/NewGridLayoutGroup.h"
#include "Views/Panels/NewTowerPanelView.h"
#include "Views/Panels/PausePanelView.h"
#include "Views/Panels/WinPanelView.h"
#include "Views/UI/ReceiveItemView.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

namespace {
using Platform::GameObject;
using Platform::RectTransform;
using Platform::SpriteShape;
using Platform::Vector2;

// The tile's looks that change with the reward, as sprites the tile swaps between.
constexpr const char* PartsCardSprite = "RewardCardParts";
constexpr const char* CurrencyCardSprite = "RewardCardCurrency";
constexpr const char* BarSprite = "RewardBar";
constexpr const char* FilledBarSprite = "RewardBarFilled";
constexpr const char* ArrowSprite = "RewardArrow";
constexpr const char* FilledArrowSprite = "RewardArrowFilled";

// Sizes of the result cards and their reward tiles, in canvas units.
constexpr Vector2 ResultCardSize{940.0f, 1300.0f};
constexpr Vector2 TileSize{260.0f, 300.0f};
constexpr Vector2 TileSpacing{24.0f, 28.0f};
constexpr Vector2 MainButtonSize{600.0f, 140.0f};
constexpr float TileCorner = 24.0f;

// Both BuildResult and BuildRewardTile call this, so a tile built on its own has its looks too.
// Names already present are skipped, which makes repeated calls cheap and leaves an earlier
// definition in place.
void DefineTileSprites() {
    Platform::Sprites& sprites = Platform::Sprites::Current();
    const std::pair<const char*, Platform::Sprite> looks[] = {
        {PartsCardSprite, {SpriteShape::RoundedSquare, Palette::RewardTileParts}},
        {CurrencyCardSprite, {SpriteShape::RoundedSquare, Palette::RewardTileCurrency}},
        {BarSprite, {SpriteShape::Square, Palette::RewardBarFill}},
        {FilledBarSprite, {SpriteShape::Square, Palette::RewardBarFull}},
        {ArrowSprite, {SpriteShape::Triangle, Palette::RewardBarFill}},
        {FilledArrowSprite, {SpriteShape::Triangle, Palette::RewardBarFull}},
    };
    for (const auto& [name, sprite] : looks)
        if (!sprites.Has(name)) sprites.Define(name, sprite);
}

// The position is an offset from the anchor, so a caller that moves the anchor sets the position
// again afterwards, as the tile's arrow does.
RectTransform* Rect(GameObject* go, Vector2 size, Vector2 position = {0.0f, 0.0f}) {
    auto* rect = go->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return rect;
}

Platform::Image* Panel(GameObject* go, Platform::Color color, float corner) {
    auto* image = go->AddComponent<Platform::Image>();
    image->shape = SpriteShape::RoundedSquare;
    image->cornerRadius = corner;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// The panel's root with its backdrop and card; the card's motion is added by Finish.
struct PanelFrame {
    GameObject* root;
    GameObject* card;
};

// The title hangs from the card's top edge: on the 1300 high result card its centre is at 650
// minus CardPadding minus 0.6 of the title size.
PanelFrame Frame(SceneType type, int sortingOrder, Vector2 cardSize, const std::string& title) {
    GameObject* root = UiStyle::PanelRoot(ToString(type), sortingOrder);
    UiStyle::Backdrop(root);
    GameObject* card = UiStyle::Card(root, "Card", cardSize);
    Platform::Text* heading = UiStyle::Label(card, "Title", title, UiStyle::TitleSize);
    UiStyle::Place(heading->gameObject(), {0.0f, cardSize.y * 0.5f - UiStyle::CardPadding - UiStyle::TitleSize * 0.6f});
    return {root, card};
}

// Turns a built frame into a panel with its View. The order counts: AddPanelAppear comes first so
// that the motion is in place when CollectAppearEffects runs. The caller still has to fill in the
// fields particular to its View.
template <class View>
View* Finish(const PanelFrame& frame, SceneType type) {
    UiStyle::AddPanelAppear(frame.root, frame.card);
    auto* view = frame.root->AddComponent<View>();
    view->sceneType = type;
    view->canvasGroup = frame.root->GetComponent<Platform::CanvasGroup>();
    view->CollectAppearEffects();
    return view;
}

// "Stage N" on a plaque under the title.
Platform::Text* StagePlaque(GameObject* card, float y, GameObject*& plaque) {
    // Handed back by reference because the label is its child: WinPanelView switches the plaque
    // off for the tutorial level, and the text goes with it.
    plaque = GameObject::Create("LevelTextPlaque", card->transform());
    Rect(plaque, {460.0f, 96.0f}, {0.0f, y});
    Panel(plaque, Palette::SecondaryButton, UiStyle::CornerRadius);
    Platform::Text* text = UiStyle::Label(plaque, "LevelText", "Stage", UiStyle::LabelSize);
    text->bold = true;
    return text;
}

// Returns the tiles in creation order, which matters because WinPanelView gives reward i to tile
// i. RewardTiles therefore caps how many rewards a win can grant.
std::vector<ReceiveItemView*> RewardGrid(GameObject* card, float y) {
    GameObject* grid = GameObject::Create("Rewards", card->transform());
    // One gap fewer than there are columns: three columns, for example, would take 260 × 3 + 24 ×
    // 2 = 828.
    const float width = TileSize.x * ResultPanelScenes::RewardColumns + TileSpacing.x * (ResultPanelScenes::RewardColumns - 1);
    // Room for two rows, 300 × 2 + 28 = 628, whatever RewardTiles is.
    const float height = TileSize.y * 2.0f + TileSpacing.y;
    Rect(grid, {width, height}, {0.0f, y});
    auto* layout = grid->AddComponent<NewGridLayoutGroup>();
    layout->cellSize = TileSize;
    layout->spacing = TileSpacing;
    layout->constraint = Platform::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = ResultPanelScenes::RewardColumns;
    layout->childAlignment = Platform::TextAnchor::UpperCenter;
    std::vector<ReceiveItemView*> tiles;
    for (int i = 0; i < ResultPanelScenes::RewardTiles; ++i)
        tiles.push_back(ResultPanelScenes::BuildRewardTile(grid, "RewardTile" + std::to_string(i)));
    return tiles;
}

// The two result panels share their layout: title, stage plaque, the reward grid, one button.
struct ResultLayout {
    PanelFrame frame;
    Platform::Text* levelText;
    GameObject* plaque;
    std::vector<ReceiveItemView*> tiles;
    Platform::Button* button;
};

ResultLayout BuildResult(SceneType type, const std::string& title, const std::string& rewardsTitle,
                         const std::string& buttonName, const std::string& buttonLabel) {
    DefineTileSprites();
    // The values follow the members' declaration order; the nulls and the empty list are filled in
    // below as the parts get built.
    ResultLayout layout{Frame(type, UiStyle::ResultPanelOrder, ResultCardSize, title), nullptr, nullptr, {}, nullptr};
    GameObject* card = layout.frame.card;
    // Heights are measured from the card's centre: the 96 high plaque spans 448 to 352, the
    // caption sits at 300, and the 628 high grid around -40 runs from 274 down to -354.
    layout.levelText = StagePlaque(card, 400.0f, layout.plaque);
    Platform::Text* caption = UiStyle::Label(card, "RewardsTitle", rewardsTitle, UiStyle::LabelSize);
    caption->color = Palette::TextMuted;
    UiStyle::Place(caption->gameObject(), {0.0f, 300.0f});
    layout.tiles = RewardGrid(card, -40.0f);
    layout.button = UiStyle::PrimaryButton(card, buttonName, buttonLabel, MainButtonSize);
    // Stands the button on the bottom padding: its centre is at -650 + CardPadding + 70, half a
    // button height above the padding.
    UiStyle::Place(layout.button->gameObject(), {0.0f, -ResultCardSize.y * 0.5f + UiStyle::CardPadding + MainButtonSize.y * 0.5f});
    return layout;
}
}  // namespace

// Builds one tile and a ReceiveItemView holding its parts; filling in a reward is left to the
// view's Init. A null parent gives a tile without a parent. Parts are placed around the centre of
// the 260 × 300 tile, so y runs from 150 at the top to -150 at the bottom.
ReceiveItemView* ResultPanelScenes::BuildRewardTile(GameObject* parent, const std::string& name) {
    DefineTileSprites();
    GameObject* tile = GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
    Rect(tile, TileSize);
    // White because the card's colour is held by its sprite; the tile starts with the currency
    // look.
    Platform::Image* card = Panel(tile, Platform::Color::White(), TileCorner);
    card->sprite = CurrencyCardSprite;

    auto backdrop = [tile](const char* objectName, Platform::Color color) {
        GameObject* go = GameObject::Create(objectName, tile->transform());
        Rect(go, {170.0f, 170.0f}, {0.0f, 60.0f});
        auto* image = go->AddComponent<Platform::Image>();
        image->shape = SpriteShape::SoftDisc;
        image->color = color;
        image->raycastTarget = false;
        return go;
    };
    // Two discs alike in size, place and colour, which the view receives under separate fields. At
    // 170 across around y 60 they reach from 145 to -25, leaving 25 units visible around the 120
    // wide icon.
    GameObject* currencyBackground = backdrop("CurrencyBackground", Palette::RewardIconGlow);
    GameObject* partsBackground = backdrop("PartsBackground", Palette::RewardIconGlow);

    Platform::Image* icon = UiStyle::IconImage(tile, "Icon", {120.0f, 120.0f});
    UiStyle::Place(icon->gameObject(), {0.0f, 60.0f});

    Platform::Text* count = UiStyle::Label(tile, "Count", "+0", UiStyle::ButtonTextSize);
    count->color = Palette::Gold;
    UiStyle::Place(count->gameObject(), {0.0f, -28.0f});
    Platform::Text* itemName = UiStyle::Label(tile, "Name", "", UiStyle::SmallPrintSize);
    itemName->color = Palette::TextMuted;
    UiStyle::Place(itemName->gameObject(), {0.0f, -76.0f});

    GameObject* bar = GameObject::Create("Progressbar", tile->transform());
    // Spans -103 to -137, so the bar ends 13 units above the tile's lower edge.
    Rect(bar, {212.0f, 34.0f}, {0.0f, -120.0f});
    Panel(bar, Palette::RewardBarTrack, 8.0f);
    GameObject* fillObject = GameObject::Create("Fill", bar->transform());
    // The fill covers the whole track and shows progress through fillAmount, not through its
    // width.
    fillObject->AddComponent<RectTransform>()->Stretch();
    auto* fill = fillObject->AddComponent<Platform::Image>();
    fill->sprite = BarSprite;
    fill->fillMethod = Platform::Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    fill->raycastTarget = false;
    GameObject* arrowObject = GameObject::Create("Arrow", bar->transform());
    auto* arrowRect = Rect(arrowObject, {30.0f, 30.0f});
    // Anchored to the middle of the bar's right end and then moved out by 24. From the tile's
    // centre that is 106 + 24 = 130, exactly the tile's half width.
    arrowRect->SetAnchorPoint({1.0f, 0.5f});
    arrowRect->anchoredPosition = {24.0f, 0.0f};
    auto* arrow = arrowObject->AddComponent<Platform::Image>();
    arrow->sprite = ArrowSprite;
    arrow->raycastTarget = false;
    Platform::Text* barText = UiStyle::Label(bar, "ProgressText", "0/0", 26.0f);
    barText->GetComponent<RectTransform>()->Stretch();

    auto* view = tile->AddComponent<ReceiveItemView>();
    view->iconImage = icon;
    view->cardImage = card;
    view->progressbarFill = fill;
    view->arrowImage = arrow;
    // The view gets names of sprites to switch to. For the bar and the arrow only the filled looks
    // are passed, as the unfilled ones are already set on the images above.
    view->partsCardSprite = PartsCardSprite;
    view->currencyCardSprite = CurrencyCardSprite;
    view->filledProgressbarSprite = FilledBarSprite;
    view->filledArrowSprite = FilledArrowSprite;
    view->countText = count;
    view->nameText = itemName;
    view->progressbarText = barText;
    view->progressbar = bar;
    view->partsBackground = partsBackground;
    view->currencyBackground = currencyBackground;
    return view;
}

void ResultPanelScenes::BuildWinPanel(Platform::Scene&) {
    ResultLayout layout = BuildResult(SceneType::WinPanel, "Victory!", "Rewards", "ContinueButton", "Continue");
    auto* view = Finish<WinPanelView>(layout.frame, SceneType::WinPanel);
    view->receiveItems = layout.tiles;
    view->levelText = layout.levelText;
    view->levelTextPlaque = layout.plaque;
    view->continueButton = layout.button;
}

void ResultPanelScenes::BuildLosePanel(Platform::Scene&) {
    ResultLayout layout = BuildResult(SceneType::LosePanel, "Defeat", "You still get", "NoThanksButton", "Continue");
    auto* view = Finish<LosePanelView>(layout.frame, SceneType::LosePanel);
    view->receiveItems = layout.tiles;
    view->levelText = layout.levelText;
    view->levelTextPlaque = layout.plaque;
    view->noThanksButton = layout.button;
}

// A smaller card without rewards. The 140 high buttons at 20 and -180 span 90 to -50 and -110 to
// -250, which leaves 60 between them.
void ResultPanelScenes::BuildPausePanel(Platform::Scene&) {
    constexpr Vector2 cardSize{820.0f, 720.0f};
    PanelFrame frame = Frame(SceneType::PausePanel, UiStyle::ResultPanelOrder, cardSize, "Paused");
    Platform::Button* continueButton = UiStyle::PrimaryButton(frame.card, "ContinueButton", "Continue", MainButtonSize);
    UiStyle::Place(continueButton->gameObject(), {0.0f, 20.0f});
    Platform::Button* exitButton = UiStyle::SecondaryButton(frame.card, "ExitButton", "Leave level", MainButtonSize);
    UiStyle::Place(exitButton->gameObject(), {0.0f, -180.0f});
    auto* view = Finish<PausePanelView>(frame, SceneType::PausePanel);
    view->continueButton = continueButton;
    view->exitButton = exitButton;
}

void ResultPanelScenes::BuildNewTowerPanel(Platform::Scene&) {
    constexpr Vector2 cardSize{820.0f, 1000.0f};
    PanelFrame frame = Frame(SceneType::NewTowerPanel, UiStyle::NewTowerPanelOrder, cardSize, "New tower!");
    // A tap anywhere around the card closes the panel too.
    GameObject* backdrop = frame.root->transform()->Find("Backdrop")->gameObject();
    // Put on the backdrop that Frame made, with that object's own image as the button's graphic.
    auto* backgroundButton = backdrop->AddComponent<Platform::Button>();
    backgroundButton->targetGraphic = backdrop->GetComponent<Platform::Image>();

    GameObject* glow = GameObject::Create("TowerGlow", frame.card->transform());
    // Shares its centre with the 300 wide picture and is 80 wider, so a ring of 40 units shows
    // around it.
    Rect(glow, {380.0f, 380.0f}, {0.0f, 120.0f});
    auto* glowImage = glow->AddComponent<Platform::Image>();
    glowImage->shape = SpriteShape::SoftDisc;
    glowImage->color = Palette::RewardIconGlow;
    glowImage->raycastTarget = false;
    Platform::Image* towerImage = UiStyle::IconImage(frame.card, "TowerImage", {300.0f, 300.0f});
    towerImage->shape = SpriteShape::Disc;
    towerImage->borderColor = Palette::Text;
    towerImage->borderWidth = 6.0f;
    UiStyle::Place(towerImage->gameObject(), {0.0f, 120.0f});
    Platform::Text* towerName = UiStyle::Label(frame.card, "TowerName", "", UiStyle::HudNumberSize);
    towerName->bold = true;
    UiStyle::Place(towerName->gameObject(), {0.0f, -140.0f});

    Platform::Button* exitButton = UiStyle::PrimaryButton(frame.card, "ExitButton", "Great!", MainButtonSize);
    // Rests on the bottom padding as on the result cards, here at -500 + CardPadding + 70.
    UiStyle::Place(exitButton->gameObject(), {0.0f, -cardSize.y * 0.5f + UiStyle::CardPadding + MainButtonSize.y * 0.5f});

    auto* view = Finish<NewTowerPanelView>(frame, SceneType::NewTowerPanel);
    view->towerImage = towerImage;
    view->towerNameText = towerName;
    view->exitButton = exitButton;
    view->backgroundButton = backgroundButton;
}

}  // namespace Hexhold
