#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "Platform/Log.h"
#include "Platform/Routine.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Tween/TweenOptions.h"
#include "Platform/Tween/TweenTargets.h"

namespace Platform {

// What every tween handle offers: settings and callbacks (chained), controls and queries.
// A handle names its tween by pool slot and use, so it stays safe after the tween is gone: every
// call on a killed (or never made) tween does nothing and queries answer as for a dead tween.
// Settings are meant to be chained as the tween is made; a tween nested in a sequence is driven by
// it, so its controls do nothing and its timing (loops, delay) can no longer change.
//   Tweens::To(getter, setter, 10.0f, 0.5f)->SetEase(Ease::OutBack)->SetLoops(2, LoopType::Yoyo);
template <class Self>
class BasicTween {
public:
    BasicTween() = default;

    // Settings.
    Self SetEase(Ease ease) const { return SetEase(ease, UsualEaseParameter, 0.0f); }
    // The Back overshoot or the Elastic amplitude, and the Elastic period (0: the usual one).
    Self SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) const {
        if (auto* c = Core()) {
            c->ease = ease;
            c->overshootOrAmplitude = overshootOrAmplitude;
            c->period = period;
            c->customEase = nullptr;
            c->hasCustomEase = false;
        }
        return Me();
    }
    // A curve of its own: progress in [0, 1] to eased progress (0 at 0 and 1 at 1 to end in place).
    Self SetEase(std::function<float(float)> curve) const {
        if (auto* c = Core()) {
            c->hasCustomEase = static_cast<bool>(curve);
            c->customEase = std::move(curve);
        }
        return Me();
    }
    // Loops: -1 loops forever; 0 counts as 1.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        if (auto* c = Timing()) {
            c->loops = loops < 0 ? -1 : std::max(1, loops);
            c->loopType = type;
        }
        return Me();
    }
    // Seconds to wait before starting (only before the first loop).
    Self SetDelay(float seconds) const {
        if (auto* c = Timing(); c != nullptr && !c->startupDone) {
            c->delay = std::max(0.0f, seconds);
            c->delayComplete = c->elapsedDelay >= c->delay;
        }
        return Me();
    }
    // true: advance in real (unscaled) time, so the tween goes on while the game is paused.
    Self SetUpdate(bool ignoreTimeScale) const {
        if (auto* c = Core()) c->unscaled = ignoreTimeScale;
        return Me();
    }
    // false keeps the tween after it completes, to be replayed, rewound or killed by hand.
    Self SetAutoKill(bool autoKill = true) const {
        if (auto* c = Core()) c->autoKill = autoKill;
        return Me();
    }
    // The target that Tweens::Kill(target) and friends find it by. A game object or component also
    // links the tween: destroying that object kills the tween.
    template <class T>
    Self SetTarget(const T* target) const {
        if (auto* c = Core()) {
            c->target = TweenDetail::TargetKey(target);
            if (const int id = TweenDetail::TargetObjectId(target); id != 0) c->owner->Link(*c, id);
        }
        return Me();
    }
    // Kills the tween when this object is destroyed, whatever its target.
    Self SetLink(const GameObject* gameObject) const {
        if (auto* c = Core()) c->owner->Link(*c, gameObject != nullptr ? gameObject->GetInstanceID() : 0);
        return Me();
    }
    Self SetId(std::string id) const {
        if (auto* c = Core()) c->id = std::move(id);
        return Me();
    }
    // The end value counts from the start value (value tweens; before the tween starts).
    Self SetRelative(bool relative = true) const {
        if (auto* c = Core(); c != nullptr && !c->startupDone && c->plugin) c->plugin.get()->SetRelative(relative);
        return Me();
    }
    // The duration given is a speed, in units (of the value, or of the path) per second.
    Self SetSpeedBased(bool speedBased = true) const {
        if (auto* c = Timing(); c != nullptr && !c->startupDone) c->speedBased = speedBased;
        return Me();
    }
    // Multiplies the time this tween advances by.
    Self SetTimeScale(float scale) const {
        if (auto* c = Core()) c->timeScale = std::max(0.0f, scale);
        return Me();
    }

    // Callbacks. A callback may create, kill, complete or rewind tweens, its own included.
    Self OnStart(std::function<void()> f) const { return Set(&TweenDetail::TweenCallbacks::onStart, std::move(f)); }
    Self OnPlay(std::function<void()> f) const { return Set(&TweenDetail::TweenCallbacks::onPlay, std::move(f)); }
    Self OnPause(std::function<void()> f) const { return Set(&TweenDetail::TweenCallbacks::onPause, std::move(f)); }
    Self OnUpdate(std::function<void()> f) const { return Set(&TweenDetail::TweenCallbacks::onUpdate, std::move(f)); }
    Self OnStepComplete(std::function<void()> f) const {
        return Set(&TweenDetail::TweenCallbacks::onStepComplete, std::move(f));
    }
    Self OnComplete(std::function<void()> f) const {
        return Set(&TweenDetail::TweenCallbacks::onComplete, std::move(f));
    }
    Self OnKill(std::function<void()> f) const { return Set(&TweenDetail::TweenCallbacks::onKill, std::move(f)); }
    Self OnRewind(std::function<void()> f) const { return Set(&TweenDetail::TweenCallbacks::onRewind, std::move(f)); }

    // Controls.
    Self Play() const {
        return Control([](auto& m, auto& c) { m.Play(c); });
    }
    Self Pause() const {
        return Control([](auto& m, auto& c) { m.Pause(c); });
    }
    Self TogglePause() const {
        return Control([](auto& m, auto& c) { c.playing ? m.Pause(c) : m.Play(c); });
    }
    Self PlayForward() const {
        return Control([](auto& m, auto& c) { m.PlayDirection(c, false); });
    }
    Self PlayBackwards() const {
        return Control([](auto& m, auto& c) { m.PlayDirection(c, true); });
    }
    // Back to the start (and paused); the delay too unless told otherwise.
    void Rewind(bool includeDelay = true) const {
        Control([=](auto& m, auto& c) { m.Rewind(c, includeDelay); });
    }
    void Restart(bool includeDelay = true) const {
        Control([=](auto& m, auto& c) { m.Restart(c, includeDelay); });
    }
    // To the end at once, firing OnComplete (and, with `withCallbacks`, a sequence's own callbacks on
    // the way). Tweens that loop forever cannot complete.
    void Complete(bool withCallbacks = false) const {
        Control([=](auto& m, auto& c) { m.Complete(c, withCallbacks); });
    }
    // Harmless on a tween that is already gone.
    void Kill(bool complete = false) const {
        Control([=](auto& m, auto& c) { m.Kill(c, complete); });
    }
    // To `seconds` into the tween (loops included, delay excluded), then playing or paused.
    void Goto(float seconds, bool andPlay = false) const {
        Control([=](auto& m, auto& c) { m.Goto(c, seconds, andPlay); });
    }

    // Queries.
    bool IsActive() const { return Core() != nullptr; }
    bool IsPlaying() const {
        const auto* c = Core();
        return c != nullptr && c->playing && !(c->complete && !c->backwards);
    }
    bool IsComplete() const {
        const auto* c = Core();
        return c != nullptr && c->complete;
    }
    bool IsBackwards() const {
        const auto* c = Core();
        return c != nullptr && c->backwards;
    }
    float Duration(bool includeLoops = true) const {
        const auto* c = Core();
        if (c == nullptr) return 0.0f;
        return includeLoops && c->loops > 1 ? c->duration * static_cast<float>(c->loops) : c->duration;
    }
    float Elapsed(bool includeLoops = true) const {
        const auto* c = Core();
        if (c == nullptr) return 0.0f;
        return static_cast<float>(includeLoops ? c->FullPosition() : c->position);
    }
    float ElapsedPercentage(bool includeLoops = true) const {
        const auto* c = Core();
        if (c == nullptr) return 0.0f;
        if (c->duration <= 0.0f) return c->complete ? 1.0f : 0.0f;
        if (!includeLoops || c->Infinite()) return static_cast<float>(c->position / c->duration);
        return static_cast<float>(c->FullPosition() / c->FullDuration());
    }
    int CompletedLoops() const {
        const auto* c = Core();
        return c == nullptr ? 0 : c->CompletedLoops();
    }
    int Loops() const {
        const auto* c = Core();
        return c == nullptr ? 0 : c->loops;
    }
    float Delay() const {
        const auto* c = Core();
        return c == nullptr ? 0.0f : c->delay;
    }
    std::string Id() const {
        const auto* c = Core();
        return c == nullptr ? std::string() : c->id;
    }

    // In a routine: `co_await tween.WaitForCompletion();` resumes once the tween has completed or is
    // gone; WaitForKill once it is gone.
    WaitUntil WaitForCompletion() const {
        return WaitUntil([ref = ref] {
            const auto* c = TweenDetail::TweenManager::Resolve(ref);
            return c == nullptr || c->complete;
        });
    }
    WaitUntil WaitForKill() const {
        return WaitUntil([ref = ref] { return TweenDetail::TweenManager::Resolve(ref) == nullptr; });
    }

    // Lets settings chain from a temporary with `->` as well as `.`.
    const Self* operator->() const { return static_cast<const Self*>(this); }
    explicit operator bool() const { return IsActive(); }
    bool operator==(const BasicTween& other) const { return ref == other.ref; }

    const TweenDetail::TweenRef& Ref() const { return ref; }

protected:
    explicit BasicTween(TweenDetail::TweenRef r) : ref(r) {}

    TweenDetail::TweenCore* Core() const { return TweenDetail::TweenManager::Resolve(ref); }
    Self Me() const { return static_cast<const Self&>(*this); }

    TweenDetail::TweenRef ref;

private:
    // The record, unless it is nested: a sequence has laid its timeline out already.
    TweenDetail::TweenCore* Timing() const {
        auto* c = Core();
        if (c != nullptr && c->nested) {
            Log::Warning(
                "Tween: a nested tween's loops, delay and speed belong to its sequence; set them before adding it.");
            return nullptr;
        }
        return c;
    }
    Self Set(std::function<void()> TweenDetail::TweenCallbacks::*which, std::function<void()> f) const {
        if (auto* c = Core()) c->Callbacks().*which = std::move(f);
        return Me();
    }
    template <class Op>
    Self Control(const Op& op) const {
        if (auto* c = Core()) op(*c->owner, *c);
        return Me();
    }
};

}  // namespace Platform
