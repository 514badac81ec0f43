/*
 * Adds a click listener to the object's button in Awake and removes it by its id in OnDestroy;
 * without a button both do nothing.
 */
#include "Components/ButtonClickSound.h"

#include "Managers/SoundManager.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"

namespace Hexhold {

void ButtonClickSound::Awake() {
    button = gameObject()->GetComponent<Platform::Button>();
    if (button == nullptr) return;
    listener = button->onClick.AddListener([] { SoundManager::Play(SoundType::Click); });
}

void ButtonClickSound::OnDestroy() {
    if (button != nullptr) button->onClick.RemoveListener(listener);
}

}  // namespace Hexhold
