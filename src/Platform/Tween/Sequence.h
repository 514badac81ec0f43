#pragma once
#include <functional>

#include "Platform/Tween/BasicTween.h"
#include "Platform/Tween/Tween.h"

namespace Platform {

// A handle to a sequence: a timeline of nested tweens, intervals and callbacks. Build it as it is
// made (it cannot change once it has started or been nested); the sequence owns the tweens added to
// it and kills them with itself.
//   auto seq = Tweens::Sequence();
//   seq->Append(Tweens::DOScale(t, 1.2f, 0.2f))->AppendInterval(1.0f)->AppendCallback([] { ... });
class Sequence final : public BasicTween<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenDetail::TweenRef r) : BasicTween<Sequence>(r) {}

    // At the end of the timeline.
    Sequence Append(const Tween& tween) const;
    // At the start, pushing everything else later.
    Sequence Prepend(const Tween& tween) const;
    // At the time of the last tween, interval or callback added.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atTime, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence PrependCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atTime, std::function<void()> callback) const;

    // Seconds of the timeline (one loop).
    float TimelineDuration() const;
};

}  // namespace Platform
