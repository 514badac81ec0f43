/*
 * Turns the building calls of a sequence handle into edits of the pooled record it names. Each
 * call resolves its handles afresh, picks a time on the timeline and passes the work to the
 * manager that owns the record, which checks whether the sequence may still change. Adding to a
 * dead sequence does nothing, and a copy of the handle comes back either way, so chains keep
 * working.
 */
#include "Platform/Tween/Sequence.h"

namespace Platform {

namespace {

using TweenDetail::TweenCore;
using TweenDetail::TweenManager;

// Both records, when both are alive and the first is a sequence.
bool Resolve(const TweenDetail::TweenRef& sequenceRef, const Tween& tween, TweenCore*& sequence, TweenCore*& nested) {
    // The outputs can be used only after true; a dead sequence gives false without the warning
    // that a dead tween gets.
    sequence = TweenManager::Resolve(sequenceRef);
    if (sequence == nullptr || sequence->kind != TweenDetail::TweenKind::Sequence) return false;
    nested = TweenManager::Resolve(tween.Ref());
    if (nested == nullptr) {
        Log::Warning("Tween sequence: the tween to add is not alive; it was left out.");
        return false;
    }
    return true;
}

TweenCore* SequenceCore(const TweenDetail::TweenRef& ref) {
    TweenCore* c = TweenManager::Resolve(ref);
    return c != nullptr && c->kind == TweenDetail::TweenKind::Sequence ? c : nullptr;
}

}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
    TweenCore *s, *t;
    if (Resolve(ref, tween, s, t)) s->owner->Insert(*s, s->duration, *t, false);
    return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
    TweenCore *s, *t;
    if (Resolve(ref, tween, s, t)) s->owner->Insert(*s, 0.0, *t, true);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    TweenCore *s, *t;
    // With 3 seconds built, appending a tween stores 3 as lastInsertTime, so this one starts
    // beside it at 3, whatever its length.
    if (Resolve(ref, tween, s, t)) s->owner->Insert(*s, s->lastInsertTime, *t, false);
    return *this;
}

Sequence Sequence::Insert(float atTime, const Tween& tween) const {
    TweenCore *s, *t;
    if (Resolve(ref, tween, s, t)) s->owner->Insert(*s, atTime, *t, false);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenCore* s = SequenceCore(ref)) s->owner->AddInterval(*s, seconds, false);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (TweenCore* s = SequenceCore(ref)) s->owner->AddInterval(*s, seconds, true);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // A callback takes no time, so a later Append still starts at this same time.
    if (TweenCore* s = SequenceCore(ref)) s->owner->InsertCallback(*s, s->duration, std::move(callback));
    return *this;
}

Sequence Sequence::PrependCallback(std::function<void()> callback) const {
    if (TweenCore* s = SequenceCore(ref)) s->owner->InsertCallback(*s, 0.0, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> callback) const {
    if (TweenCore* s = SequenceCore(ref)) s->owner->InsertCallback(*s, atTime, std::move(callback));
    return *this;
}

float Sequence::TimelineDuration() const {
    const TweenCore* s = SequenceCore(ref);
    return s == nullptr ? 0.0f : s->duration;
}

}  // namespace Platform
