#pragma once
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform

namespace Hexhold {

class ProgressManager;
class SoundManager;

// The sound and music switches of the pause panel and the lobby: each press flips one, applies it
// and saves it with the player's progress.
class SoundSwitchesView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    Platform::Button* soundButton = nullptr;
    Platform::Button* musicButton = nullptr;
    Platform::Text* soundLabel = nullptr;
    Platform::Text* musicLabel = nullptr;

    void ToggleSound();
    void ToggleMusic();

    // The two switches side by side, `buttonSize` each, centred on `parent`'s anchored point.
    static SoundSwitchesView* Create(Platform::GameObject* parent, Platform::Vector2 buttonSize, float gap,
                                     float fontSize);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show();

    ProgressManager* progressManager = nullptr;
    SoundManager* soundManager = nullptr;
    int soundListener = 0;
    int musicListener = 0;
};

class SoundSwitchesMediator : public Platform::Framework::MediatorOf<SoundSwitchesView> {};

}  // namespace Hexhold
