#include "Components/FloatingCoinsTextView.h"

#include <string>

#include "Managers/ProgressManager.h"
#include "Platform/Animator.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Utils/Palette.h"

namespace Hexhold {

void FloatingCoinsTextView::Inject(Platform::Framework::Injector& in) { in(progressManager); }

void FloatingCoinsTextView::Init() {
    initialPos = transform()->localPosition();
    // The first level teaches the map; coin texts come with the second.
    const bool firstLevel = progressManager->MaxPassedActualLevelNum == 0;
    gameObject()->SetActive(!firstLevel);
}

void FloatingCoinsTextView::Play(int amount, bool animateByActivatingObject) {
    gameObject()->SetActive(true);
    if (text != nullptr) {
        text->text = "+" + std::to_string(amount);
        Platform::Tweens::Kill(text);
        text->color.a = 1.0f;  // a fade of the last show may have left it clear
    }
    if (animateByActivatingObject) return;
    transform()->SetLocalPosition(initialPos);
    if (animator != nullptr) animator->SetTrigger(ShowTrigger);
    PlayShowAnimation();
}

void FloatingCoinsTextView::PlayShowAnimation() {
    // The clip only keeps time; the rise and the fade are these tweens.
    Platform::Tweens::Kill(transform());
    // The target is counted from the resting height, not the current one, so quick repeats do not
    // climb: from 1.0 the text rises to 1.6 each time.
    Platform::Tweens::DOLocalMoveY(transform(), initialPos.y + RiseHeight, ShowDuration)
        ->SetEase(Platform::Ease::OutCubic);
    if (text == nullptr) return;
    // The text stays opaque for the first 0.4 s and fades over the next 0.4 s, ending together
    // with the 0.8 s rise.
    Platform::Tweens::DOFade(text, 0.0f, ShowDuration * 0.5f)->SetDelay(ShowDuration * 0.5f);
}

// Ends the tweens on the transform and the label, so that none goes on with a destroyed target.
void FloatingCoinsTextView::OnDestroy() {
    Platform::Tweens::Kill(transform());
    if (text != nullptr) Platform::Tweens::Kill(text);
}

}  // namespace Hexhold
