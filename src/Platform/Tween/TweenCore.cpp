/*
 * Moves a tween's playhead to a requested time, writes the value found there and fires the
 * callbacks due. A tweener maps the time to a loop and a position and hands an eased fraction to
 * its plugin; a sequence walks its sorted items loop by loop and moves nested tweens through the
 * same Goto. The playhead fields change before the update and completion callbacks run, so these
 * see the new state. Callbacks may kill or move the root, so its stamp is compared after they run,
 * and false travels up the calls to stop the older move.
 */
#include "Platform/Tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace Platform::TweenDetail {

namespace {

struct Location {
    int loop;
    double position;
    bool done;
};

// Where a playhead time falls: which loop, how far into it, and whether that is the very end.
Location Locate(const TweenCore& c, double to) {
    const double d = c.duration;
    // Most updates stay inside the loop being played.
    const double inLoop = to - c.loopIndex * d;
    if (inLoop >= 0.0 && inLoop < d && !c.complete) return {c.loopIndex, inLoop, false};
    // The end is tested before the zero-length case, so a finite tween of duration 0 is done
    // already at time 0.
    if (!c.Infinite() && to >= d * c.loops) return {c.loops - 1, d, true};
    if (d <= 0.0) return {0, 0.0, false};
    // With d = 2 and to = 5, k is 2 and p is 1: one second into the third loop.
    double k = std::floor(to / d);
    double p = to - k * d;
    // Rounding in the division can put p just outside the loop; this step and the clamp below
    // bring it back.
    if (p >= d) {
        k += 1.0;
        p -= d;
    }
    if (p < 0.0) p = 0.0;
    constexpr double maxLoop = INT_MAX / 2;
    const int loop = static_cast<int>(std::min(k, maxLoop));
    if (!c.Infinite() && loop >= c.loops) return {c.loops - 1, d, true};
    return {loop, p, false};
}

}  // namespace

// The manager's Kill, Complete, Rewind and Goto raise the root's stamp when they act on it, which
// makes this context stale. Play and Pause leave the stamp alone, so the move goes on.
bool MoveContext::Broken() const { return !root->alive || root->stamp != stamp; }

bool Fire(std::function<void()>& callback, const MoveContext& ctx) {
    if (callback) {
        // Run a moved-out copy: the callback may assign a new callback here, or kill its tween.
        std::function<void()> running;
        running.swap(callback);
        running();
        if (!callback) callback.swap(running);
    }
    return !ctx.Broken();
}

bool FireCallback(TweenCore& core, std::function<void()> TweenCallbacks::*which, const MoveContext& ctx) {
    if (!core.callbacks) return !ctx.Broken();
    return Fire((*core.callbacks).*which, ctx);
}

double TweenCore::FullDuration() const {
    return Infinite() ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
}

TweenCallbacks& TweenCore::Callbacks() {
    if (!callbacks) callbacks = std::make_unique<TweenCallbacks>();
    return *callbacks;
}

float TweenCore::EaseAt(float t) const {
    if (hasCustomEase) return customEase(t);
    return EvaluateEase(ease, t, overshootOrAmplitude, period);
}

bool TweenCore::Goto(double to, const MoveContext& ctx) {
    return kind == TweenKind::Sequence ? SequenceGoto(to, ctx) : TweenerGoto(to, ctx);
}

bool TweenCore::Startup(const MoveContext& ctx) {
    // Set first, so a move made from onStart does not run the startup again.
    startupDone = true;
    if (kind == TweenKind::Tweener) {
        if (TweenPlugin* p = plugin.get()) {
            p->Startup();
            if (speedBased) {
                // Until here duration holds units per second: a distance of 10 at speed 5 becomes
                // 2 seconds. The inverse below must be taken after this.
                const float speed = duration;
                duration = speed > 0.0f ? p->Distance() / speed : 0.0f;
            }
            inverseDuration = duration > 0.0f ? 1.0 / duration : 0.0;
        }
    } else {
        // Insertion sort: stable, allocation-free, and linear for the usual in-order timeline.
        for (size_t i = 1; i < items.size(); ++i) {
            const SequenceItem item = items[i];
            size_t j = i;
            // The strict comparison keeps items with equal starts in list order. Traverse relies
            // on the sorting to stop early.
            for (; j > 0 && items[j - 1].start > item.start; --j) items[j] = items[j - 1];
            items[j] = item;
        }
    }
    // A start under a silent context skips onStart for good, since startup runs once per use of
    // the record.
    return !ctx.ownCallbacks || FireCallback(*this, &TweenCallbacks::onStart, ctx);
}

void TweenCore::ApplyValue() {
    TweenPlugin* p = plugin.get();
    if (p == nullptr) return;
    float t = duration > 0.0f ? static_cast<float>(position * inverseDuration) : (complete ? 1.0f : 0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    // Backwards on odd yoyo loops, without a branch: the parity differs from tween to tween.
    const float reversed = static_cast<float>((loopType == LoopType::Yoyo) & (loopIndex & 1));
    // With reversed = 1 this is 1 - t, so 0.25 becomes 0.75. Reversing before the ease makes the
    // way back retrace the same curve.
    t += reversed * (1.0f - 2.0f * t);
    p->Apply(EaseAt(t), loopType == LoopType::Incremental ? loopIndex : 0);
}

bool TweenCore::TweenerGoto(double to, const MoveContext& ctx) {
    if (to < 0.0) {
        // A tween not started, or still at its start, writes nothing, so resetting a sequence
        // leaves alone the targets it has not moved.
        if (!startupDone || (loopIndex == 0 && position == 0.0 && !complete)) return true;
        loopIndex = 0;
        position = 0.0;
        complete = false;
        ApplyValue();
        return !ctx.ownCallbacks || FireCallback(*this, &TweenCallbacks::onUpdate, ctx);
    }
    if (!startupDone && !Startup(ctx)) return false;
    const double previous = FullPosition();
    const int previousCompleted = CompletedLoops();
    const bool wasComplete = complete;
    const Location at = Locate(*this, to);
    loopIndex = at.loop;
    position = at.position;
    complete = at.done;
    ApplyValue();
    if (!ctx.ownCallbacks) return true;
    if (!FireCallback(*this, &TweenCallbacks::onUpdate, ctx)) return false;
    // Finishing 3 loops from loop 0 gives three onStepComplete calls, then onComplete. The second
    // test serves a zero-length tween, which completes at time 0 without passing `previous`.
    if (to > previous || (at.done && !wasComplete)) {
        const int steps = CompletedLoops() - previousCompleted;
        for (int i = 0; i < steps; ++i)
            if (!FireCallback(*this, &TweenCallbacks::onStepComplete, ctx)) return false;
        if (at.done && !wasComplete && !FireCallback(*this, &TweenCallbacks::onComplete, ctx)) return false;
    }
    return true;
}

// Turns a position in a loop into a time on the timeline. An odd yoyo loop runs down it: with
// duration 4, position 1 maps to 3, so Traverse gets falling times. The eased result is clamped
// because an ease may overshoot.
double TweenCore::SequenceLocalTime(int loop, double p) const {
    if (duration <= 0.0f) return 0.0;
    const bool reversed = loopType == LoopType::Yoyo && (loop & 1) != 0;
    if (ease == Ease::Linear && !hasCustomEase) return reversed ? duration - p : p;
    float t = static_cast<float>(p / duration);
    if (reversed) t = 1.0f - t;
    return std::clamp(static_cast<double>(EaseAt(t)), 0.0, 1.0) * duration;
}

bool TweenCore::SequenceGoto(double to, const MoveContext& ctx) {
    const bool before = to < 0.0;
    if (before) {
        if (!startupDone) return true;
        to = 0.0;
    }
    if (!startupDone && !Startup(ctx)) return false;
    const Location at = Locate(*this, to);
    const int fromLoop = loopIndex;
    const double fromPosition = position;
    const double previous = FullPosition();
    const double next = at.loop * static_cast<double>(duration) + at.position;
    const bool wasComplete = complete;
    const bool restarts = loopType != LoopType::Yoyo;
    const bool forward = next >= previous;

    if (forward) {
        // One segment per loop crossed: with duration 2, going from 1.5 in loop 0 to 0.5 in loop 2
        // walks 1.5 to 2, 0 to 2 and 0 to 0.5.
        for (int loop = fromLoop; loop <= at.loop; ++loop) {
            const double a = loop == fromLoop ? fromPosition : 0.0;
            const double b = loop == at.loop ? at.position : static_cast<double>(duration);
            if (loop > fromLoop) {
                loopIndex = loop;
                position = 0.0;
                complete = false;
                if (ctx.ownCallbacks && !FireCallback(*this, &TweenCallbacks::onStepComplete, ctx)) return false;
                if (restarts) {
                    // Put every nested tween back at its start, latest first, so the earliest wins.
                    for (size_t i = items.size(); i-- > 0;)
                        if (items[i].tween != nullptr) items[i].tween->Goto(-1.0, ctx.Silent());
                    atLoopStart = true;
                }
            }
            loopIndex = loop;
            position = b;
            complete = at.done && loop == at.loop;
            // Taken and cleared before the walk, so items at the loop start are included once.
            // Yoyo does not set it again at a turn, as the previous segment already reached that
            // point.
            const bool includeStart = atLoopStart;
            atLoopStart = false;
            if (!Traverse(SequenceLocalTime(loop, a), SequenceLocalTime(loop, b), includeStart, ctx)) return false;
        }
    } else {
        for (int loop = fromLoop; loop >= at.loop; --loop) {
            const double a = loop == fromLoop ? fromPosition : static_cast<double>(duration);
            const double b = loop == at.loop ? at.position : 0.0;
            loopIndex = loop;
            position = b;
            complete = false;
            // Entering an earlier loop from its end needs the nested tweens at their end values,
            // so the timeline is first run through silently.
            if (loop < fromLoop && restarts)
                Traverse(SequenceLocalTime(loop, 0.0), SequenceLocalTime(loop, duration), true, ctx.Silent());
            if (!Traverse(SequenceLocalTime(loop, a), SequenceLocalTime(loop, b), false, ctx)) return false;
        }
        if (FullPosition() <= 0.0) atLoopStart = true;
    }
    if (before) atLoopStart = true;

    if (!ctx.ownCallbacks) return true;
    if (!FireCallback(*this, &TweenCallbacks::onUpdate, ctx)) return false;
    if (forward && at.done && !wasComplete) {
        // The loop above fires onStepComplete only on entering a later loop, so the last one is
        // reported here.
        if (!FireCallback(*this, &TweenCallbacks::onStepComplete, ctx)) return false;
        if (!FireCallback(*this, &TweenCallbacks::onComplete, ctx)) return false;
    }
    return true;
}

// Forward, callbacks fire after `from` up to and including `to`, and at `from` itself only with
// includeStart; backward, from `to` up to but not including `from`. Adjoining segments thus fire a
// callback on their border once.
bool TweenCore::Traverse(double from, double to, bool includeStart, const MoveContext& ctx) {
    const MoveContext inner = ctx.Inner();
    if (to >= from) {
        for (size_t i = 0; i < items.size(); ++i) {
            SequenceItem& item = items[i];
            if (item.start > to) break;  // sorted by start
            if (item.tween == nullptr) {
                if (!ctx.innerCallbacks) continue;
                if (item.start < from || (item.start == from && !includeStart)) continue;
                if (!Fire(sequenceCallbacks[item.callback], ctx)) return false;
            } else {
                const double end = item.start + item.tween->FullDuration();
                if (end < from || (end == from && !includeStart)) continue;
                if (!item.tween->Goto(to - item.start, inner)) return false;
            }
        }
    } else {
        // Latest first, so where tweens share a target the earliest has the last word. Those
        // starting after `to` get a negative time, which resets them.
        for (size_t i = items.size(); i-- > 0;) {
            SequenceItem& item = items[i];
            if (item.start > from) continue;
            if (item.tween == nullptr) {
                if (!ctx.innerCallbacks || item.start < to || item.start >= from) continue;
                if (!Fire(sequenceCallbacks[item.callback], ctx)) return false;
            } else {
                const double end = item.start + item.tween->FullDuration();
                if (end < to) continue;
                if (!item.tween->Goto(to - item.start, inner)) return false;
            }
        }
    }
    return !ctx.Broken();
}

// The stamp is left out on purpose of the reset: it keeps counting, so a context from an earlier
// use does not match the next one.
void TweenCore::Clear() {
    alive = false;
    playing = false;
    backwards = false;
    startupDone = false;
    delayComplete = true;
    complete = false;
    atLoopStart = true;
    nested = false;
    autoKill = true;
    unscaled = false;
    speedBased = false;
    createdFrame = 0;
    duration = 0.0f;
    delay = 0.0f;
    timeScale = 1.0f;
    elapsedDelay = 0.0;
    position = 0.0;
    inverseDuration = 0.0;
    loopIndex = 0;
    loops = 1;
    loopType = LoopType::Restart;
    ease = Ease::OutQuad;
    overshootOrAmplitude = UsualEaseParameter;
    period = 0.0f;
    customEase = nullptr;
    hasCustomEase = false;
    target = nullptr;
    linkedObjectId = 0;
    id.clear();
    parent = nullptr;
    if (callbacks) *callbacks = TweenCallbacks{};
    items.clear();
    sequenceCallbacks.clear();
    lastInsertTime = 0.0;
    plugin.Reset();
    // The new generation stops old handles from resolving once the slot is reused; 0 is skipped on
    // wrap-around.
    if (++generation == 0) generation = 1;
}

}  // namespace Platform::TweenDetail
