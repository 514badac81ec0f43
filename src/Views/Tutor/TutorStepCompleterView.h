#pragma once
#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"

namespace Platform {
class Button;
}

namespace Hexhold {

class TutorManager;

// On a button of the tutorial's content: pressing it completes the named stage. Every completer
// must name its stage: one left at -1 skips the stage that is running.
class TutorStepCompleterView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override { in(tutorManager); }

    // ---- Editor fields ----
    // The button on the same object when left empty.
    Platform::Button* button = nullptr;
    int stageToComplete = -1;

    void CompleteStage();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    TutorManager* tutorManager = nullptr;
    Platform::Button* listenedButton = nullptr;
    int listener = 0;
};

// Holds only its view.
class TutorStepCompleterMediator : public Platform::Framework::MediatorOf<TutorStepCompleterView> {};

}  // namespace Hexhold
