/*
 * Expands the signal list at compile time into one check and bind per type, in list order;
 * existing bindings are kept.
 */
#include "Utils/Signals.h"

#include "Platform/Framework/Context.h"

namespace Hexhold {

namespace {
template <class... Signals>
void BindEach(Platform::Framework::Context& context, SignalList<Signals...>) {
    ((context.IsBound<Signals>() ? void() : void(context.BindSingleton<Signals>())), ...);
}
}  // namespace

void BindSignals(Platform::Framework::Context& context) { BindEach(context, BoundSignals{}); }

}  // namespace Hexhold
