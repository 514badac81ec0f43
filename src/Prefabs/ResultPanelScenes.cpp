/*
 * Builds the win, lose, pause and new-tower panels as trees of interface objects, then hands the
 * pieces to each panel's view. A builder makes the root, backdrop, card and title with Frame, adds
 * its own contents, gets the view from Finish and fills in that view's fields. The win and lose
 * panels share BuildResult, which ends by attaching a ResultCardFit to the card. That component
 * restacks the card every frame from the tiles and plaque that are active, while the other two
 * cards have fixed sizes and hand-placed contents.
 */
#include "Prefabs/ResultPanelScenes.h"

#include <algorithm>
#include <vector>

#include "Components/ButtonClickSound.h"
#include "Platform/Component.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/Sprites.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Prefabs/PanelFinish.h"
#include "Types/SceneType.h"
#include "Utils/Palette.h"
#include "Views/Panels/LosePanelView.h"
#include "Views/Panels/NewGridLayoutGroup.h"
#include "Views/Panels/NewTowerPanelView.h"
#include "Views/Panels/PausePanelView.h"
#include "Views/Panels/WinPanelView.h"
#include "Views/UI/ReceiveItemView.h"
#include "Views/UI/SoundSwitchesView.h"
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
// The bar and the arrow each have a plain and a filled sprite, and the two plain ones share a
// colour, as do the two filled ones, so the view should swap both together.
constexpr const char* BarSprite = "RewardBar";
constexpr const char* FilledBarSprite = "RewardBarFilled";
constexpr const char* ArrowSprite = "RewardArrow";
constexpr const char* FilledArrowSprite = "RewardArrowFilled";

// Sizes of the result cards and their reward tiles, in canvas units. A result card is as tall as
// its contents: it grows by a row of tiles when the rewards fill a second one.
constexpr float ResultCardWidth = 940.0f;
// Three tiles and two gaps take 3 * 260 + 2 * 24 = 828 units, which leaves 56 on each side of a
// 940 wide result card. A larger tile, gap or column count has to fit in that margin.
constexpr Vector2 TileSize{260.0f, 300.0f};
constexpr Vector2 TileSpacing{24.0f, 28.0f};
constexpr Vector2 MainButtonSize{600.0f, 140.0f};
constexpr float TileCorner = 24.0f;
// The height also enters the card's fit, which reads it back from the plaque's sizeDelta.
constexpr Vector2 PlaqueSize{460.0f, 96.0f};
// The gaps down a result card: above the plaque, above the caption, above the tiles, above the button.
constexpr float PlaqueGap = 24.0f;
constexpr float CaptionGap = 28.0f;
constexpr float TilesGap = 16.0f;
// This gap is not in the list of stacked parts, because the button hangs from the card's bottom
// edge; Fit adds it when it sizes the card.
constexpr float ButtonGap = 64.0f;
// The reward tile's bar of parts, with the arrow beside it inside the tile.
constexpr Vector2 BarSize{196.0f, 36.0f};
constexpr float BarY = -120.0f;
constexpr float ArrowSize = 30.0f;
constexpr float ArrowGap = 6.0f;
constexpr float BarTextSize = 28.0f;

float LabelHeight(float fontSize) { return fontSize * 1.25f; }  // as UiStyle::Label makes it
// Distance from the card's top to the lower edge of the title. It holds because Frame pins the
// title CardPadding down, so a change to that placement must be made here too.
float TitleBottom() { return UiStyle::CardPadding + LabelHeight(UiStyle::TitleSize); }

// Anchors an interface object at its parent's top edge, centred; `fromTop` canvas units down.
void PinToTop(GameObject* go, float fromTop) {
    auto* rect = go->GetComponent<RectTransform>();
    rect->anchorMin.y = rect->anchorMax.y = 1.0f;
    // With the pivot on the top edge the offset is measured to that edge, so a later change of
    // height grows the object downwards and leaves its top in place.
    rect->pivot.y = 1.0f;
    rect->anchoredPosition = {0.0f, -fromTop};
}

// The same at the bottom edge, `fromBottom` canvas units up.
void PinToBottom(GameObject* go, float fromBottom) {
    auto* rect = go->GetComponent<RectTransform>();
    rect->anchorMin.y = rect->anchorMax.y = 0.0f;
    rect->pivot.y = 0.0f;
    // The whole position is overwritten, so an earlier sideways offset is lost.
    rect->anchoredPosition = {0.0f, fromBottom};
}

// Stacks a result card's parts from the top (a hidden plaque leaves no gap) and sizes the card
// and its grid to the rows of tiles in use, keeping the button at the bottom.
class ResultCardFit : public Platform::Component {
public:
    // One stacked object and the space to leave over it when it is shown.
    struct Part {
        RectTransform* rect;
        float gapAbove;
    };
    // Until both pointers are set, Fit returns without touching anything.
    RectTransform* card = nullptr;
    RectTransform* grid = nullptr;
    std::vector<Part> parts;  // below the title, in order; the grid is the last
    // Only read to count the active ones; placing them is left to the grid's layout group.
    std::vector<GameObject*> tiles;

    void Fit() {
        if (card == nullptr || grid == nullptr) return;
        int shown = 0;
        // Null entries and tiles that are switched off do not count.
        for (GameObject* tile : tiles) shown += tile != nullptr && tile->activeSelf() ? 1 : 0;
        const int columns = ResultPanelScenes::RewardColumns;
        // Rounds up to whole rows and never goes below one: 4 tiles give (4 + 2) / 3 = 2 rows, 3
        // give 1, and none would give 0 but is raised to 1, so an empty grid keeps the height of
        // one row.
        const int rows = std::max(1, (shown + columns - 1) / columns);
        // Two rows make 300 * 2 + 28 = 628 units, one row 300. This must come before the loop,
        // which reads the grid's height back from sizeDelta.
        grid->sizeDelta.y = TileSize.y * float(rows) + TileSpacing.y * float(rows - 1);
        // y runs downwards from the card's top and is negated when written, as anchored positions
        // grow upwards. This relies on each part being pinned to the top edge, which FitCard does.
        float y = TitleBottom();
        for (const Part& part : parts) {
            // Skipping before the gap is added is what closes the space of a hidden part: without
            // the plaque, the caption moves up by 24 + 96 = 120 units and the card gets that much
            // shorter.
            if (part.rect == nullptr || !part.rect->gameObject()->activeSelf()) continue;
            y += part.gapAbove;
            part.rect->anchoredPosition.y = -y;
            y += part.rect->sizeDelta.y;
        }
        // Reserves the button's space under the last part. The button itself is not moved: it is
        // pinned to the bottom and follows the card's lower edge.
        card->sizeDelta.y = y + ButtonGap + MainButtonSize.y + UiStyle::CardPadding;
    }

protected:
    // Fitting again every frame picks up tiles or a plaque that were shown or hidden since, so a
    // view can switch them without telling this component.
    void LateUpdate() override { Fit(); }
};

// Registers the sprites that the reward tiles refer to by name. It can be called repeatedly, since
// a name that is already defined is left as it is; both BuildResult and BuildRewardTile call it,
// so a tile built on its own has its sprites too.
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

// Adds the RectTransform, so it is for newly created objects without one. The pin functions look
// the component up without a null check and have to come after it.
RectTransform* Rect(GameObject* go, Vector2 size, Vector2 position = {0.0f, 0.0f}) {
    auto* rect = go->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return rect;
}

// Adds a rounded background that ignores taps, so it does not catch those meant for something
// else.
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

PanelFrame Frame(SceneType type, int sortingOrder, Vector2 cardSize, const std::string& title) {
    GameObject* root = UiStyle::PanelRoot(ToString(type), sortingOrder);
    UiStyle::Backdrop(root);
    GameObject* card = UiStyle::Card(root, "Card", cardSize);
    Platform::Text* heading = UiStyle::Label(card, "Title", title, UiStyle::TitleSize);
    PinToTop(heading->gameObject(), UiStyle::CardPadding);
    return {root, card};
}

// Returns the panel's view so that the builder can fill in its fields. The builders call it after
// creating the card's contents.
template <class View>
View* Finish(const PanelFrame& frame, SceneType type) {
    return FinishPanel<View>(frame.root, frame.card, type);
}

// "Stage N" on a plaque under the title.
Platform::Text* StagePlaque(GameObject* card, GameObject*& plaque) {
    // The plaque is passed back separately from its text, because hiding the stage means switching
    // off the whole plaque, which is also the object Fit checks.
    plaque = GameObject::Create("LevelTextPlaque", card->transform());
    Rect(plaque, PlaqueSize);
    Panel(plaque, Palette::SecondaryButton, UiStyle::CornerRadius);
    Platform::Text* text = UiStyle::Label(plaque, "LevelText", "Stage", UiStyle::LabelSize);
    text->bold = true;
    return text;
}

// The two result panels share their layout: title, stage plaque, the reward grid, one button.
struct ResultLayout {
    PanelFrame frame;
    Platform::Text* levelText;
    GameObject* plaque;
    std::vector<ReceiveItemView*> tiles;
    Platform::Button* button;
};

// Creates the objects in the order plaque, caption, grid, button, and returns the pieces that the
// win and lose views need. The view is not added here, as its type differs between the two.
ResultLayout BuildResult(SceneType type, const std::string& title, const std::string& rewardsTitle,
                         const std::string& buttonName, const std::string& buttonLabel) {
    DefineTileSprites();
    // The card starts with no height; the FitCard call at the end sets it from the contents.
    ResultLayout layout{
        Frame(type, UiStyle::ResultPanelOrder, {ResultCardWidth, 0.0f}, title), nullptr, nullptr, {}, nullptr};
    GameObject* card = layout.frame.card;
    layout.levelText = StagePlaque(card, layout.plaque);
    Platform::Text* caption = UiStyle::Label(card, "RewardsTitle", rewardsTitle, UiStyle::LabelSize);
    caption->color = Palette::TextMuted;
    GameObject* grid = nullptr;
    layout.tiles = ResultPanelScenes::BuildRewardGrid(card, grid);
    layout.button = UiStyle::PrimaryButton(card, buttonName, buttonLabel, MainButtonSize);
    PinToBottom(layout.button->gameObject(), UiStyle::CardPadding);

    // The order of this list is the order down the card, and the grid has to stay last because
    // FitCard takes the last entry as the grid.
    ResultPanelScenes::FitCard(
        card, {{layout.plaque, PlaqueGap}, {caption->gameObject(), CaptionGap}, {grid, TilesGap}}, layout.tiles);
    return layout;
}
}  // namespace

// Builds the tile's objects from back to front, then adds the view and wires them to it. A null
// parent gives a tile without a parent.
ReceiveItemView* ResultPanelScenes::BuildRewardTile(GameObject* parent, const std::string& name) {
    DefineTileSprites();
    GameObject* tile = GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
    Rect(tile, TileSize);
    // White, because the card's colour comes from the named sprite, which differs between parts
    // and currency.
    Platform::Image* card = Panel(tile, Platform::Color::White(), TileCorner);
    card->sprite = CurrencyCardSprite;

    // Makes a soft disc behind the icon. It is centred 60 units above the tile's middle, like the
    // icon, and reaches up to 60 + 85 = 145, just inside the tile's half height of 150.
    auto backdrop = [tile](const char* objectName, Platform::Color color) {
        GameObject* go = GameObject::Create(objectName, tile->transform());
        Rect(go, {170.0f, 170.0f}, {0.0f, 60.0f});
        auto* image = go->AddComponent<Platform::Image>();
        image->shape = SpriteShape::SoftDisc;
        image->color = color;
        image->raycastTarget = false;
        return go;
    };
    GameObject* currencyBackground = backdrop("CurrencyBackground", Palette::RewardIconGlow);
    // Same look and place as the currency one, but a separate object, so the view can switch each
    // by itself.
    GameObject* partsBackground = backdrop("PartsBackground", Palette::RewardIconGlow);

    Platform::Image* icon = UiStyle::IconImage(tile, "Icon", {120.0f, 120.0f});
    UiStyle::Place(icon->gameObject(), {0.0f, 60.0f});

    Platform::Text* count = UiStyle::Label(tile, "Count", "+0", UiStyle::ButtonTextSize);
    count->color = Palette::Gold;
    UiStyle::Place(count->gameObject(), {0.0f, -28.0f});
    Platform::Text* itemName = UiStyle::Label(tile, "Name", "", UiStyle::SmallPrintSize);
    itemName->color = Palette::TextMuted;
    UiStyle::Place(itemName->gameObject(), {0.0f, -76.0f});

    // The bar and its arrow, side by side, centred in the tile.
    GameObject* bar = GameObject::Create("Progressbar", tile->transform());
    // Bar, gap and arrow take 196 + 6 + 30 = 232 of the tile's 260 units. Moving the bar left by
    // half of 36, that is 18, centres the pair rather than the bar alone.
    Rect(bar, BarSize, {-(ArrowGap + ArrowSize) * 0.5f, BarY});
    Panel(bar, Palette::RewardBarTrack, 8.0f);
    GameObject* fillObject = GameObject::Create("Fill", bar->transform());
    fillObject->AddComponent<RectTransform>()->Stretch();
    auto* fill = fillObject->AddComponent<Platform::Image>();
    fill->sprite = BarSprite;
    fill->fillMethod = Platform::Image::FillMethod::Horizontal;
    // Starts empty; the amount is the share of the width that is drawn, from 0 to 1.
    fill->fillAmount = 0.0f;
    fill->raycastTarget = false;
    // A child of the bar, like the fill and the text, so hiding the bar hides all of them.
    GameObject* arrowObject = GameObject::Create("Arrow", bar->transform());
    auto* arrowRect = Rect(arrowObject, {ArrowSize, ArrowSize});
    arrowRect->SetAnchorPoint({1.0f, 0.5f});
    arrowRect->anchoredPosition = {ArrowGap + ArrowSize, 0.0f};
    auto* arrow = arrowObject->AddComponent<Platform::Image>();
    arrow->sprite = ArrowSprite;
    arrow->raycastTarget = false;
    Platform::Text* barText = UiStyle::Label(bar, "ProgressText", "0/0", BarTextSize);
    barText->GetComponent<RectTransform>()->Stretch();
    barText->bold = true;

    auto* view = tile->AddComponent<ReceiveItemView>();
    view->iconImage = icon;
    view->cardImage = card;
    view->progressbarFill = fill;
    view->arrowImage = arrow;
    view->partsCardSprite = PartsCardSprite;
    view->currencyCardSprite = CurrencyCardSprite;
    // Only the filled names are handed over for the bar and arrow, as their plain sprites are
    // already set on the images above.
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

// Creates the grid and its tiles. The card must already have the width for a full row.
std::vector<ReceiveItemView*> ResultPanelScenes::BuildRewardGrid(GameObject* card, GameObject*& grid) {
    grid = GameObject::Create("Rewards", card->transform());
    const float width =
        TileSize.x * ResultPanelScenes::RewardColumns + TileSpacing.x * (ResultPanelScenes::RewardColumns - 1);
    // Room for both rows, 628 units, which suits RewardTiles / RewardColumns = 6 / 3. Once FitCard
    // has run, the height follows the active tiles instead.
    const float height = TileSize.y * 2.0f + TileSpacing.y;
    Rect(grid, {width, height});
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

// Attaches the fitting component and fills it in. `parts` must not be empty, each part needs a
// RectTransform and no tile may be null, since none of this is checked.
void ResultPanelScenes::FitCard(GameObject* card, const std::vector<std::pair<GameObject*, float>>& parts,
                                const std::vector<ReceiveItemView*>& tiles) {
    auto* fit = card->AddComponent<ResultCardFit>();
    fit->card = card->GetComponent<RectTransform>();
    for (const auto& [part, gap] : parts) {
        // Sets the top anchor and pivot that Fit depends on; the zero offset is replaced when Fit
        // runs.
        PinToTop(part, 0.0f);
        fit->parts.push_back({part->GetComponent<RectTransform>(), gap});
    }
    fit->grid = fit->parts.back().rect;
    for (ReceiveItemView* tile : tiles) fit->tiles.push_back(tile->gameObject());
    // Fits once right away, so the card has its proper height before the first LateUpdate.
    fit->Fit();
}

void ResultPanelScenes::BuildWinPanel(Platform::Scene&) {
    ResultLayout layout = BuildResult(SceneType::WinPanel, "Victory!", "Rewards", "ContinueButton", "Continue");
    // Finish supplies the view, so the fields can only be wired after it.
    auto* view = Finish<WinPanelView>(layout.frame, SceneType::WinPanel);
    view->receiveItems = layout.tiles;
    view->levelText = layout.levelText;
    view->levelTextPlaque = layout.plaque;
    view->continueButton = layout.button;
}

// Same layout as the win panel; the texts, the view and the field that takes the button differ.
void ResultPanelScenes::BuildLosePanel(Platform::Scene&) {
    ResultLayout layout = BuildResult(SceneType::LosePanel, "Defeat", "You still get", "NoThanksButton", "Continue");
    auto* view = Finish<LosePanelView>(layout.frame, SceneType::LosePanel);
    view->receiveItems = layout.tiles;
    view->levelText = layout.levelText;
    view->levelTextPlaque = layout.plaque;
    view->noThanksButton = layout.button;
}

void ResultPanelScenes::BuildPausePanel(Platform::Scene&) {
    // The title, then the two buttons, with the same air between them as under the title.
    constexpr float buttonGap = 60.0f;
    // Fixed, so adding a row or enlarging the buttons means raising the height by hand.
    constexpr Vector2 cardSize{820.0f, 800.0f};
    PanelFrame frame = Frame(SceneType::PausePanel, UiStyle::ResultPanelOrder, cardSize, "Paused");
    Platform::Button* continueButton = UiStyle::PrimaryButton(frame.card, "ContinueButton", "Continue", MainButtonSize);
    PinToTop(continueButton->gameObject(), TitleBottom() + buttonGap);
    Platform::Button* exitButton = UiStyle::SecondaryButton(frame.card, "ExitButton", "Leave level", MainButtonSize);
    // Each row starts one button and one gap below the last, 140 + 60 = 200 units: the rows begin
    // 60, 260 and 460 units under the title.
    PinToTop(exitButton->gameObject(), TitleBottom() + 2.0f * buttonGap + MainButtonSize.y);
    SoundSwitchesView* switches =
        SoundSwitchesView::Create(frame.card, {330.0f, 120.0f}, 40.0f, UiStyle::ButtonTextSize * 0.85f);
    PinToTop(switches->gameObject(), TitleBottom() + 3.0f * buttonGap + 2.0f * MainButtonSize.y);
    auto* view = Finish<PausePanelView>(frame, SceneType::PausePanel);
    view->continueButton = continueButton;
    view->exitButton = exitButton;
}

// Contents are placed around the card's centre, apart from the title at the top and the button at
// the bottom.
void ResultPanelScenes::BuildNewTowerPanel(Platform::Scene&) {
    constexpr Vector2 cardSize{820.0f, 1000.0f};
    PanelFrame frame = Frame(SceneType::NewTowerPanel, UiStyle::NewTowerPanelOrder, cardSize, "New tower!");
    // A tap anywhere around the card closes the panel too.
    GameObject* backdrop = frame.root->transform()->Find("Backdrop")->gameObject();
    auto* backgroundButton = backdrop->AddComponent<Platform::Button>();
    backgroundButton->targetGraphic = backdrop->GetComponent<Platform::Image>();
    backdrop->AddComponent<ButtonClickSound>();

    GameObject* glow = GameObject::Create("TowerGlow", frame.card->transform());
    // Shares its centre with the tower image and is 80 units wider, so a soft rim of 40 shows all
    // round.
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
    // The tower image ends at 120 - 150 = -30 and the glow at -70, so the name sits below both.
    UiStyle::Place(towerName->gameObject(), {0.0f, -140.0f});

    Platform::Button* exitButton = UiStyle::PrimaryButton(frame.card, "ExitButton", "Great!", MainButtonSize);
    PinToBottom(exitButton->gameObject(), UiStyle::CardPadding);

    auto* view = Finish<NewTowerPanelView>(frame, SceneType::NewTowerPanel);
    view->towerImage = towerImage;
    view->towerNameText = towerName;
    view->exitButton = exitButton;
    // The two buttons are handed over separately, so the view has to listen to both for either to
    // close the panel.
    view->backgroundButton = backgroundButton;
}

}  // namespace Hexhold
