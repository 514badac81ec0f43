#pragma once
#include <string>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Routine.h"
#include "Platform/Tween/Tween.h"
#include "Utils/Signals.h"

namespace Platform {
class GameObject;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace Platform

namespace Hexhold {

class ProgressManager;

enum class TipType : int { Challenge = 0, Treasure = 1 };

// A one-time tip over a challenge portal or a treasure: shown a second after the first such object
// of the player's life comes into view, closed by a tap on the map once it has been up for two
// seconds. The tip floats in the world over its object; its opacity plays the canvas group's part.
class TipView : public Platform::Framework::View {
public:
    static constexpr float TIME_DELAY_CLOSE_TAP = 2.0f;
    static constexpr float FadeTime = 0.5f;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    TipType type = TipType::Challenge;
    // What shows: off until the tip first shows (the view's own object stays active to listen).
    Platform::GameObject* body = nullptr;
    Platform::TextMesh* label = nullptr;
    Platform::SpriteRenderer* back = nullptr;

    // The tip's object came into view (a portal's or treasure's cell became Visible): the first time
    // in the player's life, the tip shows a second later.
    void OnBecomeVisible();
    void ShowTip(bool show);

    bool IsShowingTip() const { return isShowingTip; }
    bool CanCloseTap() const { return canCloseTap; }
    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    // A tip of the kind as a child of `parent`, floating `height` units over it; hidden until shown.
    static TipView* Create(Platform::Transform* parent, TipType type, float height);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ProcessTap();
    Platform::Routine ShowLater();
    Platform::Routine AllowCloseLater();

    ProgressManager* progressManager = nullptr;
    OnTouchEndSignal* onTouchEndSignal = nullptr;
    bool isShowingTip = false;
    bool canCloseTap = false;
    float alpha = 0.0f;
    Platform::Tween fade;
};

class TipMediator : public Platform::Framework::MediatorOf<TipView> {};

}  // namespace Hexhold
