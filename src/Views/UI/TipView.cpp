/*
 * Shows a floating hint once per kind and fades it away on a tap. OnBecomeVisible checks and sets
 * the saved flag, ShowLater waits a second, and ShowTip fades the hint in; the touch signal then
 * reaches ProcessTap, which fades it out once AllowCloseLater has unlocked closing.
 */
#include "Views/UI/TipView.h"

#include "Managers/ProgressManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Utils/Palette.h"

namespace Hexhold {

namespace {
const char* TextOf(TipType type) {
    return type == TipType::Challenge ? "A challenge portal: buy its cell\nto fight its waves for a level"
                                      : "A treasure: buy its cell\nto open it";
}
}  // namespace

void TipView::Inject(Platform::Framework::Injector& in) {
    in(progressManager);
    in(onTouchEndSignal);
}

// The signal is used unchecked, so injection must come before Awake.
void TipView::Awake() { onTouchEndSignal->AddListener(this, &TipView::ProcessTap); }

void TipView::OnDestroy() {
    onTouchEndSignal->RemoveAllListeners(this);
    fade.Kill();
}

// The panel peaks at 0.85 while the text reaches 1. The fade reads the stored value as its
// starting point.
void TipView::SetAlpha(float value) {
    alpha = value;
    if (label != nullptr) label->color.a = value;
    if (back != nullptr) back->color.a = value * 0.85f;
}

void TipView::OnBecomeVisible() {
    // A reference, so setting it below writes the progress manager's own flag. It is set and saved
    // before the wait, so a second object of the kind appearing meanwhile starts no second tip.
    bool& shown = type == TipType::Challenge ? progressManager->ShowedChallengeTip : progressManager->ShowedTreasureTip;
    if (shown) return;
    shown = true;
    progressManager->SaveTipsInfo();
    StartCoroutine(ShowLater());
}

Platform::Routine TipView::ShowLater() {
    co_await Platform::WaitForSeconds(1.0f);
    ShowTip(true);
}

void TipView::ShowTip(bool show) {
    // Two fades at once would fight over the same opacity.
    fade.Kill();
    isShowingTip = show;
    if (show) {
        canCloseTap = false;
        SetAlpha(0.0f);
        if (body != nullptr) body->SetActive(true);
        // The two seconds run from the start of the fade-in, so its half second is part of them.
        StartCoroutine(AllowCloseLater());
    }
    fade =
        Platform::Tweens::To([this] { return alpha; }, [this](float a) { SetAlpha(a); }, show ? 1.0f : 0.0f, FadeTime)
            .SetUpdate(true)
            .SetLink(gameObject());
}

Platform::Routine TipView::AllowCloseLater() {
    co_await Platform::WaitForSecondsRealtime(TIME_DELAY_CLOSE_TAP);
    canCloseTap = true;
}

void TipView::ProcessTap() {
    // Hiding clears isShowingTip at once, so more taps during the fade-out do nothing.
    if (isShowingTip && canCloseTap) ShowTip(false);
}

TipView* TipView::Create(Platform::Transform* parent, TipType type, float height) {
    Platform::GameObject* go =
        Platform::GameObject::Create(type == TipType::Challenge ? "ChallengeTip" : "TreasureTip", parent);
    go->transform()->SetLocalPosition(Platform::Vector3(0.0f, height, 0.0f));
    Platform::GameObject* body = Platform::GameObject::Create("Body", go->transform());
    auto* back = body->AddComponent<Platform::SpriteRenderer>("RoundedSquare");
    back->billboard = true;
    back->size = Platform::Vector2(3.2f, 0.9f);
    back->color = Palette::CardFill;
    Platform::GameObject* text = Platform::GameObject::Create("Label", body->transform());
    auto* label = text->AddComponent<Platform::TextMesh>(TextOf(type));
    label->color = Palette::Text;
    label->billboard = true;
    label->fontSize = 2.4f;
    auto* view = go->AddComponent<TipView>();
    // The fields are filled in after AddComponent; Awake reads none of them.
    view->type = type;
    view->back = back;
    view->label = label;
    view->body = body;
    view->SetAlpha(0.0f);
    body->SetActive(false);
    return view;
}

}  // namespace Hexhold
