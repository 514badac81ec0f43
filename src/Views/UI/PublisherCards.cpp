/*
 * Builds two full-screen cards in code: an advert placeholder that can be closed after a
 * countdown, and a rating prompt shown once per stored profile. Both start in Create, which makes
 * the root and raises the shared count behind IsShowing, and both end in Close, which logs the
 * outcome and destroys the root; OnDestroy then lowers the count. Update serves only the advert.
 */
#include "Views/UI/PublisherCards.h"

#include <cmath>

#include "Platform/Application.h"
#include "Platform/GameObject.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Log.h"
#include "Platform/Rendering/Sprites.h"
#include "Platform/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/World.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

// A count rather than a flag, so that closing one of two overlapping cards still leaves IsShowing
// true.
int PublisherCards::showing = 0;

namespace {
using Platform::GameObject;
constexpr Platform::Vector2 AdvertCardSize{860.0f, 1240.0f};
constexpr Platform::Vector2 RateCardSize{900.0f, 560.0f};
constexpr Platform::Vector2 CloseButtonSize{400.0f, 130.0f};
constexpr float StarSize = 130.0f;
constexpr float StarGap = 20.0f;
}  // namespace

bool PublisherCards::IsShowing() { return showing > 0; }

PublisherCards* PublisherCards::Create(const std::string& name) {
    GameObject* root = UiStyle::PanelRoot(name, CardsOrder);
    // The card outlives a scene load and stays until it is destroyed.
    Platform::DontDestroyOnLoad(root);
    UiStyle::Backdrop(root);
    ++showing;
    return root->AddComponent<PublisherCards>();
}

void PublisherCards::ShowAdvert(const std::string& placement) {
    if (!Platform::World::HasCurrent()) return;
    PublisherCards* cards = Create("AdvertCard");
    GameObject* root = cards->gameObject();
    GameObject* card = UiStyle::Card(root, "Card", AdvertCardSize);
    UiStyle::Place(UiStyle::Label(card, "Title", "Advert", UiStyle::TitleSize)->gameObject(), {0.0f, 420.0f});
    Platform::Text* where = UiStyle::Label(card, "Placement", placement, UiStyle::SmallPrintSize);
    where->color = Palette::TextMuted;
    UiStyle::Place(where->gameObject(), {0.0f, 320.0f});
    UiStyle::IconImage(card, "Picture", {560.0f, 420.0f}, Palette::SecondaryButton);
    cards->countdownText = UiStyle::Label(card, "Countdown", "", UiStyle::LabelSize);
    UiStyle::Place(cards->countdownText->gameObject(), {0.0f, -400.0f});
    Platform::Button* close = UiStyle::SecondaryButton(card, "AdvertClose", "Close", CloseButtonSize);
    UiStyle::Place(close->gameObject(), {0.0f, -460.0f});
    // The captured pointer belongs to the component on the root under which this button is built.
    close->onClick.AddListener([cards] { cards->Close("Publisher: advert closed"); });
    cards->closeButton = close->gameObject();
    // The hidden button doubles as the countdown's state: Update counts while it is inactive and
    // stops for good once it has switched it on.
    cards->closeButton->SetActive(false);
    cards->countdown = AdvertCountdown;
    UiStyle::AddPanelAppear(root, card);
}

void PublisherCards::ShowRatePrompt() {
    // Returns before the store is touched, so a call without a world doesn't use up the one
    // prompt.
    if (!Platform::World::HasCurrent()) return;
    Platform::KeyValueStore& store = Platform::KeyValueStore::Instance();
    if (store.GetInt(RatePromptShownKey, 0) == 1) return;
    store.SetInt(RatePromptShownKey, 1);  // shown is enough: a player who quits unanswered is not asked again
    store.Save();
    PublisherCards* cards = Create("RatePrompt");
    GameObject* root = cards->gameObject();
    GameObject* card = UiStyle::Card(root, "Card", RateCardSize);
    UiStyle::Place(UiStyle::Label(card, "Title", std::string("Enjoying ") + Platform::Application::ProductName() + "?",
                                  UiStyle::TitleSize)
                       ->gameObject(),
                   {0.0f, 170.0f});
    // Centres the row on x = 0. If Stars is 5, firstX is -(130 + 20) * 4 / 2 = -300, and the stars
    // stand at -300, -150, 0, 150 and 300.
    const float firstX = -(StarSize + StarGap) * (Stars - 1) / 2.0f;
    for (int star = 1; star <= Stars; ++star) {
        const std::string name = "RateStar" + std::to_string(star);
        Platform::Button* button = UiStyle::PrimaryButton(card, name, "", {StarSize, StarSize});
        Platform::RectTransform* starRect = nullptr;
        GameObject* icon = UiStyle::Child(button->gameObject(), "Star", starRect);
        starRect->sizeDelta = {StarSize * 0.7f, StarSize * 0.7f};
        UiStyle::AddImage(icon, Platform::SpriteShape::Star, Palette::PrimaryButtonText, false);
        UiStyle::Place(button->gameObject(), {firstX + (StarSize + StarGap) * float(star - 1), 20.0f});
        // The star number is captured by value, so each button reports its own rating after the
        // loop has moved on.
        button->onClick.AddListener(
            [cards, star] { cards->Close("Publisher: rated " + std::to_string(star) + " stars"); });
    }
    Platform::Button* later = UiStyle::SecondaryButton(card, "RateNotNow", "Not now", CloseButtonSize);
    UiStyle::Place(later->gameObject(), {0.0f, -170.0f});
    later->onClick.AddListener([cards] { cards->Close("Publisher: rating put off"); });
    UiStyle::AddPanelAppear(root, card);
}

// In real time: an advert counts down while the game is paused too.
void PublisherCards::Update() {
    // The rating prompt never sets closeButton, so its card leaves here every frame.
    if (closeButton == nullptr || closeButton->activeSelf()) return;
    countdown -= Platform::Time::unscaledDeltaTime();
    if (countdown > 0.0f) {
        // Rounding up keeps the text from reaching 0 while the button is still hidden: 2.3 seconds
        // left reads 3, and 0.2 reads 1.
        countdownText->text = "Close in " + std::to_string(static_cast<int>(std::ceil(countdown)));
        return;
    }
    countdownText->text = "";
    closeButton->SetActive(true);
}

void PublisherCards::Close(const std::string& line) {
    Platform::Log::Info(line);
    Platform::Destroy(gameObject());
}

// Pairs with the increment in Create. Counting down here rather than in Close also covers a card
// destroyed in some other way.
void PublisherCards::OnDestroy() { --showing; }

}  // namespace Hexhold
