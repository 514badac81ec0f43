#pragma once
#include <concepts>
#include <type_traits>

#include "Platform/GameObject.h"
#include "Platform/Math.h"

namespace Platform {

// Anything whose colour can be tweened: a `color` member, or `color()`/`GetColor()` with `SetColor`.
template <class T>
concept ColorTweenable = requires(T& t) {
    { t.color } -> std::convertible_to<Color>;
    t.color = Color{};
}
|| requires(T& t, const Color& c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
}
|| requires(T& t, const Color& c) {
    { t.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

// Anything with an opacity of its own (a canvas group): an `alpha` member, or `alpha()`/`GetAlpha()`
// with `SetAlpha`.
template <class T>
concept AlphaTweenable = requires(T& t) {
    { t.alpha } -> std::convertible_to<float>;
    t.alpha = 0.0f;
}
|| requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
}
|| requires(T& t, float a) {
    { t.GetAlpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

// Anything with a fill amount (a filled image): a `fillAmount` member, or `fillAmount()`/
// `GetFillAmount()` with `SetFillAmount`.
template <class T>
concept FillTweenable = requires(T& t) {
    { t.fillAmount } -> std::convertible_to<float>;
    t.fillAmount = 0.0f;
}
|| requires(T& t, float f) {
    { t.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
}
|| requires(T& t, float f) {
    { t.GetFillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};

namespace TweenDetail {

// The key tweens are found by: the whole object's address, so a target named through any of its
// base classes is the same target.
template <class T>
const void* TargetKey(const T* target) {
    if constexpr (std::is_polymorphic_v<T>)
        return target == nullptr ? nullptr : dynamic_cast<const void*>(target);
    else
        return target;
}

// The game object a target belongs to (0 when it is not an engine object).
template <class T>
int TargetObjectId(const T* target) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (target == nullptr) return 0;
        if (const auto* go = dynamic_cast<const GameObject*>(target)) return go->GetInstanceID();
        if (const auto* c = dynamic_cast<const Component*>(target))
            return c->gameObject() != nullptr ? c->gameObject()->GetInstanceID() : 0;
    }
    return 0;
}

template <ColorTweenable T>
Color ReadColor(T& t) {
    if constexpr (requires { t.color = Color{}; })
        return t.color;
    else if constexpr (requires { t.color(); })
        return t.color();
    else
        return t.GetColor();
}
template <ColorTweenable T>
void WriteColor(T& t, const Color& c) {
    if constexpr (requires { t.color = Color{}; })
        t.color = c;
    else
        t.SetColor(c);
}

template <AlphaTweenable T>
float ReadAlpha(T& t) {
    if constexpr (requires { t.alpha = 0.0f; })
        return t.alpha;
    else if constexpr (requires { t.alpha(); })
        return t.alpha();
    else
        return t.GetAlpha();
}
template <AlphaTweenable T>
void WriteAlpha(T& t, float a) {
    if constexpr (requires { t.alpha = 0.0f; })
        t.alpha = a;
    else
        t.SetAlpha(a);
}

template <FillTweenable T>
float ReadFill(T& t) {
    if constexpr (requires { t.fillAmount = 0.0f; })
        return t.fillAmount;
    else if constexpr (requires { t.fillAmount(); })
        return t.fillAmount();
    else
        return t.GetFillAmount();
}
template <FillTweenable T>
void WriteFill(T& t, float f) {
    if constexpr (requires { t.fillAmount = 0.0f; })
        t.fillAmount = f;
    else
        t.SetFillAmount(f);
}

}  // namespace TweenDetail
}  // namespace Platform
