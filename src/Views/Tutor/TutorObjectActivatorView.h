#pragma once
#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Tween/Tween.h"
#include "Types/TutorStageInfo.h"
#include "Utils/Signals.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace Platform

namespace Hexhold {

// Placed on any tutorial object: it appears when its stage starts and goes when that stage is
// announced completed (or starts again after a step back). Fades run in real time, because the
// tutorial begins with the game paused.
class TutorObjectActivatorView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override { in(onTutorStageChangeSignal); }

    // ---- Editor fields ----
    int activateOnStage = -1;
    TutorStageInfo::Type tutorType = TutorStageInfo::Type::Main;
    // Optional targets: a group or an image faded in and out (their objects go inactive after a
    // fade-out and come back when the stage starts), an object switched on and off.
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Image* image = nullptr;
    Platform::GameObject* gameObjectToActivate = nullptr;
    float fadeInTime = 1.0f;
    float fadeOutTime = 0.5f;

    void ProcessTutorStageChange(TutorStageInfo* stageInfo);

    // The running fade.
    Platform::Tween animation;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillFades();

    OnTutorStageChangeSignal* onTutorStageChangeSignal = nullptr;
};

// Holds only its view.
class TutorObjectActivatorMediator : public Platform::Framework::MediatorOf<TutorObjectActivatorView> {};

}  // namespace Hexhold
