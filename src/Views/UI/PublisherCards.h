#pragma once
#include <string>

#include "Platform/Component.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace Hexhold {

// The publisher's own screens, stood in for by the game's interface: an interstitial advert card
// ("Advert", its close button after a short countdown) and the rate prompt (five stars and
// "Not now"). Each lies over everything and survives scene loads, and nothing waits for it: the
// game asks and goes on at once. The rate prompt shows once per player ever.
class PublisherCards : public Platform::Component {
public:
    static constexpr float AdvertCountdown = 3.0f;  // real seconds before the advert can be closed
    static constexpr int CardsOrder = 100;          // above every panel
    static constexpr int Stars = 5;
    // Kept in the key/value store (the publisher's own entry): 1 once the prompt has been shown.
    static constexpr const char* RatePromptShownKey = "RATE_PROMPT_SHOWN";

    // The publisher's interstitial and rate calls (the game's executable plugs them in).
    static void ShowAdvert(const std::string& placement);
    static void ShowRatePrompt();
    // An advert card or the rate prompt is on the screen: who plays for the player closes it first.
    static bool IsShowing();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static PublisherCards* Create(const std::string& name);
    void Close(const std::string& line);

    Platform::Text* countdownText = nullptr;
    Platform::GameObject* closeButton = nullptr;
    float countdown = 0.0f;
    static int showing;
};

}  // namespace Hexhold
