/*
 * Runs a pair of buttons that turn sound and music on and off. The settings live in the progress
 * manager and the view keeps no copy: a press flips the flag there, passes it to the sound
 * manager, saves it and rewrites the labels from it.
 */
#include "Views/UI/SoundSwitchesView.h"

#include "Managers/ProgressManager.h"
#include "Managers/SoundManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

void SoundSwitchesView::Inject(Platform::Framework::Injector& in) {
    in(progressManager);
    in(soundManager);
}

// Both managers must be injected by now, since Show reads the flags. The listener numbers are kept
// for OnDestroy.
void SoundSwitchesView::Start() {
    if (soundButton != nullptr) soundListener = soundButton->onClick.AddListener([this] { ToggleSound(); });
    if (musicButton != nullptr) musicListener = musicButton->onClick.AddListener([this] { ToggleMusic(); });
    Show();
}

// The listeners capture this view, so they must go before it does. A number of 0 means Start added
// none.
void SoundSwitchesView::OnDestroy() {
    if (soundButton != nullptr && soundListener != 0) soundButton->onClick.RemoveListener(soundListener);
    if (musicButton != nullptr && musicListener != 0) musicButton->onClick.RemoveListener(musicListener);
}

// The flip comes first because the sound manager, the save and the label all work from the new
// value.
void SoundSwitchesView::ToggleSound() {
    progressManager->SoundOn = !progressManager->SoundOn;
    soundManager->SetSoundEnabled(progressManager->SoundOn);
    progressManager->SaveSoundSettingsInfo();
    Show();
}

void SoundSwitchesView::ToggleMusic() {
    progressManager->MusicOn = !progressManager->MusicOn;
    soundManager->SetMusicEnabled(progressManager->MusicOn);
    progressManager->SaveSoundSettingsInfo();
    Show();
}

// Runs at Start and after this view's own presses, so a flag changed elsewhere does not reach the
// labels until then.
void SoundSwitchesView::Show() {
    if (soundLabel != nullptr) soundLabel->text = progressManager->SoundOn ? "Sound: on" : "Sound: off";
    if (musicLabel != nullptr) musicLabel->text = progressManager->MusicOn ? "Music: on" : "Music: off";
}

SoundSwitchesView* SoundSwitchesView::Create(Platform::GameObject* parent, Platform::Vector2 buttonSize, float gap,
                                             float fontSize) {
    Platform::GameObject* go = Platform::GameObject::Create("SoundSwitches", parent->transform());
    auto* rect = go->AddComponent<Platform::RectTransform>();
    // With buttons 200 wide and a gap of 20 the row is 420 wide, and the buttons' centres lie at
    // -110 and 110.
    rect->sizeDelta = {2.0f * buttonSize.x + gap, buttonSize.y};
    auto* view = go->AddComponent<SoundSwitchesView>();
    // The "on" captions are provisional: Start puts the saved state in their place.
    view->soundButton = UiStyle::SecondaryButton(go, "SoundToggle", "Sound: on", buttonSize);
    view->musicButton = UiStyle::SecondaryButton(go, "MusicToggle", "Music: on", buttonSize);
    view->soundButton->GetComponent<Platform::RectTransform>()->anchoredPosition = {-(buttonSize.x + gap) * 0.5f, 0.0f};
    view->musicButton->GetComponent<Platform::RectTransform>()->anchoredPosition = {(buttonSize.x + gap) * 0.5f, 0.0f};
    view->soundLabel = view->soundButton->gameObject()->GetComponentInChildren<Platform::Text>();
    view->musicLabel = view->musicButton->gameObject()->GetComponentInChildren<Platform::Text>();
    view->soundLabel->fontSize = fontSize;
    view->musicLabel->fontSize = fontSize;
    return view;
}

}  // namespace Hexhold
