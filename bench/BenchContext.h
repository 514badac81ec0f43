#pragma once
// The game's context booted on the current world the way the main scene boots it, without a level,
// with level 1 chosen and the room for tweens that the first scene makes. `adjust` may change the
// configuration once it is read (a benchmark's own speeds and rates, its prefabs). Null, with the
// error logged, when the configuration cannot be read or the context does not start.
#include <functional>
#include <memory>
#include <string>

#include "Managers/ProgressManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Options/OptionsRoot.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Startup/FirstInitializer.h"
#include "Startup/MainContext.h"
#include "Utils/CoroutineExecutor.h"

inline std::unique_ptr<Hexhold::MainContext> BootBenchContext(
    const std::function<void(Hexhold::Config&, Hexhold::CommonOptions&)>& adjust = {}) {
    using namespace Hexhold;
    // The room the first scene makes for tweens at the game's start.
    Platform::Tweens::SetCapacity(FirstInitializer::TweenCapacity, FirstInitializer::SequenceCapacity);
    Platform::GameObject::Create("CoroutineExecutor")->AddComponent<CoroutineExecutor>();
    Platform::GameObject* rootObject = Platform::GameObject::Create("MainContextRoot");
    Platform::GameObject* optionsObject = Platform::GameObject::Create("OptionsRoot", rootObject->transform());
    auto* optionsRoot = optionsObject->AddComponent<OptionsRoot>();
    auto* config = Platform::GameObject::Create("Config", optionsObject->transform())->AddComponent<Config>();
    auto* common =
        Platform::GameObject::Create("CommonOptions", optionsObject->transform())->AddComponent<CommonOptions>();
    std::string error;
    if (!config->LoadAssets(error)) {
        Platform::Log::Error(error);
        return nullptr;
    }
    if (adjust) adjust(*config, *common);
    optionsRoot->CollectOptions();
    auto context = std::make_unique<MainContext>(rootObject, true, optionsRoot);
    if (!context->Start()) return nullptr;
    auto* progress = context->Get<ProgressManager>();
    progress->MaxPassedActualLevelNum = 1;
    progress->ChosenLevelNumToPlay = 1;
    return context;
}
