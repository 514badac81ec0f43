#pragma once
// For test contexts that stand up part of the game by hand: binds everything else the game binds
// (stand-in options, every manager, every signal, the command signals without their commands), so
// the context starts and no injected member is left without its object. What the test bound itself
// stays as it is.
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Platform/Framework/Context.h"
#include "Startup/MainContext.h"
#include "Utils/Signals.h"

namespace HexholdTesting {

inline void BindTheRestOfTheGame(Platform::Framework::Context& context) {
    // Stand-in options with the configuration's defaults, owned by the context (no world needed).
    if (!context.IsBound<Hexhold::Config>()) context.BindSingleton<Hexhold::Config>();
    if (!context.IsBound<Hexhold::CommonOptions>()) context.BindSingleton<Hexhold::CommonOptions>();
    Hexhold::MainContext::BindManagers(context);
    Hexhold::BindSignals(context);
    if (!context.IsBound<Hexhold::StartSignal>()) context.BindSingleton<Hexhold::StartSignal>();
    if (!context.IsBound<Hexhold::GameInitedSignal>()) context.BindSingleton<Hexhold::GameInitedSignal>();
    if (!context.IsBound<Hexhold::WinLevelSignal>()) context.BindSingleton<Hexhold::WinLevelSignal>();
    if (!context.IsBound<Hexhold::LoseLevelSignal>()) context.BindSingleton<Hexhold::LoseLevelSignal>();
}

}  // namespace HexholdTesting
