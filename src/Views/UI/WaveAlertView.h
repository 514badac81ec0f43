#pragma once
#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Tween/Sequence.h"
#include "Utils/Signals.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Platform

namespace Hexhold {

class ProgressManager;

// The opacity of the alert's interface group, which the drawing reads.
struct AlertCanvasGroup {
    float alpha = 1.0f;
};

// The short banner on the HUD when a wave starts: it fades in, holds and fades out.
class WaveAlertView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    AlertCanvasGroup canvasGroup;
    // The drawn group whose opacity follows canvasGroup (usually on alertObject).
    Platform::CanvasGroup* uiGroup = nullptr;
    // The banner object (a child of the view); shown while the alert plays.
    Platform::GameObject* alertObject = nullptr;
    float showTime = 1.5f;
    float fadeDuration = 0.25f;
    // The line under the banner that tells the level's new idea (LevelInfo's tip) on its first wave,
    // held tipTime seconds longer so that it can be read.
    Platform::GameObject* tipObject = nullptr;
    Platform::Text* tipText = nullptr;  // below tipObject
    float tipTime = 3.5f;

    void ProcessWaveStarted();

    bool IsShown() const { return shown; }
    bool IsPlaying() const { return sequence.IsActive(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetShown(bool value);
    void SetAlpha(float alpha);
    Platform::Tween FadeTo(float alpha);

    ProgressManager* progressManager = nullptr;
    StartNewWaveSignal* startNewWaveSignal = nullptr;

    Platform::Sequence sequence;
    bool shown = true;
    bool tipShown = false;  // the view lives with one level: its first wave shows the tip
};

// Holds only its view.
class WaveAlertMediator : public Platform::Framework::MediatorOf<WaveAlertView> {};

}  // namespace Hexhold
