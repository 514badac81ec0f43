/*
 * Computes the in-between values of a tween for numbers, vectors, colours and rotations, and moves
 * them between the tween and its target. ValueTraits supplies the arithmetic for each type, and
 * ValuePluginBase uses it to settle the start and end and to blend between them. The derived
 * classes decide where a value is read from and where it goes. Relative ends and "from" starts
 * have to be set before Startup, which turns what is left into absolute values. After that, Apply
 * passes the result of ValueAt to the setter.
 */
#pragma once
#include <cmath>
#include <concepts>
#include <type_traits>
#include <utility>

#include "Platform/Math.h"
#include "Platform/Tween/TweenPlugin.h"

namespace Platform::TweenDetail {

// How each tweenable value type interpolates and adds up.
template <class T>
struct ValueTraits;

template <>
struct ValueTraits<float> {
    static float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    // The shift after `times` whole loops: from 2 to 5 with times 3 gives 9.
    static float Offset(float a, float b, int times) { return (b - a) * static_cast<float>(times); }
    static float Distance(float a, float b) { return std::fabs(b - a); }
};

template <>
struct ValueTraits<double> {
    static double Interpolate(double a, double b, float t) { return a + (b - a) * t; }
    static double Add(double a, double b) { return a + b; }
    static double Offset(double a, double b, int times) { return (b - a) * times; }
    static float Distance(double a, double b) { return static_cast<float>(std::fabs(b - a)); }
};

// Whole numbers round half to even, as the game rounds everywhere.
template <>
struct ValueTraits<int> {
    static int Interpolate(int a, int b, float t) {
        // Working in double keeps the subtraction from overflowing int. In the default rounding
        // mode, 0 to 5 at t 0.5 gives 2.5 and so 2, while 0 to 7 gives 3.5 and so 4.
        return static_cast<int>(std::nearbyint(a + (static_cast<double>(b) - a) * static_cast<double>(t)));
    }
    static int Add(int a, int b) { return a + b; }
    static int Offset(int a, int b, int times) { return (b - a) * times; }
    static float Distance(int a, int b) { return static_cast<float>(std::abs(b - a)); }
};

template <class V>
struct VectorTraits {
    static V Interpolate(const V& a, const V& b, float t) { return a + (b - a) * t; }
    static V Add(const V& a, const V& b) { return a + b; }
    static V Offset(const V& a, const V& b, int times) { return (b - a) * static_cast<float>(times); }
    static float Distance(const V& a, const V& b) { return glm::distance(a, b); }
};
template <>
struct ValueTraits<Vector2> : VectorTraits<Vector2> {};
template <>
struct ValueTraits<Vector3> : VectorTraits<Vector3> {};
template <>
struct ValueTraits<Vector4> : VectorTraits<Vector4> {};

template <>
struct ValueTraits<Color> {
    static Color Interpolate(const Color& a, const Color& b, float t) { return Lerp(a, b, t); }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Offset(const Color& a, const Color& b, int times) {
        const float k = static_cast<float>(times);
        return {(b.r - a.r) * k, (b.g - a.g) * k, (b.b - a.b) * k, (b.a - a.a) * k};
    }
    static float Distance(const Color& a, const Color& b) {
        // Alpha weighs as much as the other channels, so a pure fade still has a distance.
        return glm::length(Vector4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a));
    }
};

// Rotations take the shorter arc; "relative" composes, and incremental loops do not apply.
template <>
struct ValueTraits<Quaternion> {
    static Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }
    // The product turns by b first and then by a, so a relative end is a turn about the start's
    // own axes.
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    // The identity rotation (w comes first), which leaves the value unchanged when Add composes
    // it.
    static Quaternion Offset(const Quaternion&, const Quaternion&, int) { return Quaternion(1, 0, 0, 0); }
    static float Distance(const Quaternion& a, const Quaternion& b) {
        // q and -q are the same rotation, hence fabs. Rounding can push the dot product just above
        // 1, where acos would give NaN, hence fmin. A dot of 0.7071 gives 90 degrees.
        const float d = std::fmin(1.0f, std::fabs(glm::dot(a, b)));
        return glm::degrees(2.0f * std::acos(d));
    }
};

// ValueTraits has no general definition, so a type without a specialization fails this test.
template <class T>
concept TweenableValue = requires(const T& a, float t) {
    { ValueTraits<T>::Interpolate(a, a, t) } -> std::convertible_to<T>;
};

// A value read and written through a getter and setter; the start is read when the tween starts.
template <class T>
class ValuePluginBase : public TweenPlugin {
public:
    explicit ValuePluginBase(const T& end) : endValue(end) {}

    void Startup() override {
        // The start must be known before a relative end is added to it: start 10 and end 5 become
        // 15. Clearing the flag keeps a second Startup from adding again.
        if (!fixedStart) startValue = Read();
        if (relative) endValue = ValueTraits<T>::Add(startValue, endValue);
        relative = false;
    }
    float Distance() const override { return ValueTraits<T>::Distance(startValue, endValue); }
    bool SetRelative(bool value) override {
        relative = value;
        return true;
    }
    bool MakeFrom(bool fromIsRelative) override {
        // Read before Write changes the target, because the current value becomes the end. With
        // current 10 and a given 3, the tween runs from 3 to 10, or from 13 to 10 when relative.
        const T current = Read();
        startValue = fromIsRelative ? ValueTraits<T>::Add(current, endValue) : endValue;
        endValue = current;
        fixedStart = true;
        relative = false;
        Write(startValue);
        return true;
    }
    // Starts from `from` (or the current value plus it) instead of the value found at the start.
    void SetFrom(const T& from, bool fromIsRelative) {
        const T current = Read();
        // A relative end counts from the current value, not from the new start, so it is settled
        // here. With current 10, end 5 and from 2, the tween runs from 2 to 15; left to Startup it
        // would end at 7.
        if (relative) endValue = ValueTraits<T>::Add(current, endValue);
        relative = false;
        startValue = fromIsRelative ? ValueTraits<T>::Add(current, from) : from;
        fixedStart = true;
        Write(startValue);
    }

protected:
    T ValueAt(float t, int loopOffset) const {
        T v = ValueTraits<T>::Interpolate(startValue, endValue, t);
        // Each finished loop adds the full span: 0 to 10 at t 0.5 with offset 2 gives 5 + 20 = 25.
        if (loopOffset != 0) v = ValueTraits<T>::Add(v, ValueTraits<T>::Offset(startValue, endValue, loopOffset));
        return v;
    }
    virtual T Read() = 0;
    virtual void Write(const T& value) = 0;

    T startValue{};
    T endValue;
    bool relative = false;
    bool fixedStart = false;
};

template <class T, class Getter, class Setter>
class ValuePlugin final : public ValuePluginBase<T> {
public:
    ValuePlugin(Getter g, Setter s, const T& end)
            : ValuePluginBase<T>(end), getter(std::move(g)), setter(std::move(s)) {}

    void Apply(float t, int loopOffset) override { setter(this->ValueAt(t, loopOffset)); }

protected:
    T Read() override { return static_cast<T>(getter()); }
    void Write(const T& value) override { setter(value); }

private:
    Getter getter;
    Setter setter;
};

// A value that starts at a given number and is only handed to a callback (no target to read).
template <class T, class Setter>
class FixedStartPlugin final : public ValuePluginBase<T> {
public:
    FixedStartPlugin(const T& from, const T& to, Setter s) : ValuePluginBase<T>(to), setter(std::move(s)) {
        this->startValue = from;
        // Makes Startup keep `from` instead of reading a start.
        this->fixedStart = true;
        current = from;
    }
    void Apply(float t, int loopOffset) override { Write(this->ValueAt(t, loopOffset)); }

protected:
    T Read() override { return current; }
    void Write(const T& value) override {
        // Remembers the last value handed out, since Read has no target to ask.
        current = value;
        setter(value);
    }

private:
    Setter setter;
    T current;
};

}  // namespace Platform::TweenDetail
