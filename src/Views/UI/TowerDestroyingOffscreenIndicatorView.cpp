/*
 * Drives the marker of one tower under attack, from taking a target to going back to the pool.
 * SetTarget empties the fill, StartFilling runs it, and either stop method freezes the marker and
 * schedules ReturnToPool after a delay. The fill tween and the delayed return are shared state, so
 * a method kills what an earlier call left running before it starts its own.
 */
#include "Views/UI/TowerDestroyingOffscreenIndicatorView.h"

#include "Options/Config.h"
#include "Platform/Animator.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UiTweens.h"
#include "TowerDestroyingIndicatorsPool.h"

namespace Hexhold {

void TowerDestroyingOffscreenIndicatorView::Inject(Platform::Framework::Injector& in) { in(config); }

// The pending return captures this, so a sequence that outlived the view would call into a
// destroyed object.
void TowerDestroyingOffscreenIndicatorView::OnDestroy() {
    fillingTween.Kill();
    pendingHide.Kill();
    animationTween.Kill();
}

void TowerDestroyingOffscreenIndicatorView::SetTarget(Platform::Transform* target) {
    originTrans = target;
    frozen = false;
    fillingTween.Kill();
    // A return still pending from the last target would otherwise send the indicator back to the
    // pool while it follows the new one.
    pendingHide.Kill();
    tracking = target != nullptr;
    BaseOffscreenIndicatorView::SetTarget(target);
    Show();
    if (backForIndicator != nullptr) backForIndicator->fillAmount = 0.0f;
}

void TowerDestroyingOffscreenIndicatorView::StartFilling() {
    if (backForIndicator == nullptr) return;
    fillingTween.Kill();
    // The fill lasts one unit longer than the balance value: a TimeToDestroyTower of 4 gives a
    // duration of 5.
    fillingTween = Platform::DOFillAmount(backForIndicator, 1.0f, config->BalanceConfig().TimeToDestroyTower + 1.0f)
                       .SetEase(Platform::Ease::Linear);
}

void TowerDestroyingOffscreenIndicatorView::SetFillingPause(bool paused) {
    if (paused)
        fillingTween.Pause();
    else
        fillingTween.Play();
}

void TowerDestroyingOffscreenIndicatorView::StopTracking() {
    if (animator != nullptr) animator->SetTrigger("Scale");
    fillingTween.Kill();
    Freeze();
    originTrans = nullptr;
    pendingHide.Kill();
    pendingHide =
        Platform::Tweens::Sequence().AppendInterval(towerDestroyingTime).AppendCallback([this] { ReturnToPool(); });
}

void TowerDestroyingOffscreenIndicatorView::ForceStopTracking() {
    fillingTween.Kill();
    pendingHide.Kill();
    if (animator != nullptr) animator->SetTrigger("Hide");
    Freeze();
    originTrans = nullptr;
    Hide();
    pendingHide =
        Platform::Tweens::Sequence().AppendInterval(waitBeforeHide).AppendCallback([this] { ReturnToPool(); });
}

void TowerDestroyingOffscreenIndicatorView::ReturnToPool() {
    // Both stop methods leave this flag set, so IsTracking still answers true during their delay.
    tracking = false;
    fillingTween.Kill();
    frozen = false;
    // The base version is called by name because this class's own SetTarget would show the
    // indicator again.
    BaseOffscreenIndicatorView::SetTarget(nullptr);
    Hide();
    // The pool the indicator came from holds it as a child.
    Platform::Transform* parent = transform()->parent();
    auto* pool = parent != nullptr ? parent->gameObject()->GetComponent<TowerDestroyingIndicatorsPool>() : nullptr;
    if (pool != nullptr && pool->AllIndicators != nullptr) pool->AllIndicators->Release(gameObject());
}

}  // namespace Hexhold
