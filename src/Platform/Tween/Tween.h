#pragma once
#include "Platform/Tween/BasicTween.h"
#include "Platform/Tween/ValuePlugin.h"

namespace Platform {

// A handle to a tween: a value tween, a shortcut (move, scale, colour, …), a delayed call, or a
// sequence seen as a plain tween. Copy it freely; it never owns the tween.
class Tween final : public BasicTween<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenDetail::TweenRef r) : BasicTween<Tween>(r) {}
    template <class Other>
    Tween(const BasicTween<Other>& other) : BasicTween<Tween>(other.Ref()) {}

    // Plays the other way: from the end value (or the current value plus it) to the current value,
    // which is left at once. Value tweens only, before they start.
    Tween From(bool relative = false) const {
        if (auto* c = Core(); c != nullptr && !c->startupDone && c->plugin) c->plugin.get()->MakeFrom(relative);
        return *this;
    }
    // Starts from `value` (or the current value plus it), written at once. The type must be the
    // tween's value type.
    template <class T>
    Tween From(const T& value, bool relative = false) const {
        auto* c = Core();
        if (c == nullptr || c->startupDone || !c->plugin) return *this;
        if (auto* typed = dynamic_cast<TweenDetail::ValuePluginBase<T>*>(c->plugin.get()))
            typed->SetFrom(value, relative);
        else
            Log::Warning("Tween: From was given a value of another type than the tween's; it was ignored.");
        return *this;
    }
};

}  // namespace Platform
