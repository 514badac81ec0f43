/*
 * Builds tweens and passes on group controls, keeping no state of its own: everything lives in the
 * current world's TweenManager. A maker takes a fresh record from the manager, sets its duration,
 * places in it the plugin that will write the value, and returns a handle to the record. Plain
 * moves and scales use a getter and setter pair, while Euler rotations, punches, shakes and paths
 * have plugins of their own. Makers create the manager when there is none; controls by id or on
 * all tweens, and the queries, only look for one and otherwise report zero or a default.
 */
#include "Platform/Tween/Tweens.h"

#include "Platform/Tween/PathPlugin.h"
#include "Platform/Tween/PunchPlugin.h"
#include "Platform/Tween/RotatePlugin.h"
#include "Platform/Tween/ShakePlugin.h"

namespace Platform {

namespace {

using TweenDetail::TransformChannel;
using TweenDetail::TweenCore;
using TweenDetail::TweenKind;
using TweenDetail::TweenManager;

// A tweener whose plugin is made by `emplace`, aimed at the transform.
template <class Emplace>
Tween MakeTransformTween(Transform* t, float duration, const Emplace& emplace) {
    // The record can be held by reference here because the manager keeps records in fixed blocks
    // that never move.
    TweenManager& m = TweenManager::Current();
    TweenCore& core = m.Create(TweenKind::Tweener);
    // Negative durations become 0, and so does NaN, because it fails the comparison.
    core.duration = duration > 0.0f ? duration : 0.0f;
    // Runs before this function returns, so the lambdas passed in may capture their caller's
    // locals by reference.
    emplace(core);
    // The handle holds a slot and its generation rather than an address, so it can be told apart
    // from a later use of the same slot. Setting the target is what lets controls such as
    // Tweens::Kill(t) find the tween.
    return Tween(m.RefOf(core)).SetTarget(t);
}

// The duration goes to the plugin as well as to the record, because the plugin takes it together
// with vibrato. Linear replaces the default OutQuad, so the plugin gets progress in step with time
// and the swings are not bunched towards the start.
Tween Punch(Transform* t, TransformChannel channel, const Vector3& punch, float duration, int vibrato,
            float elasticity) {
    return MakeTransformTween(t, duration,
                              [&](TweenCore& core) {
                                  core.plugin.Emplace<TweenDetail::PunchPlugin>(t, channel, punch, duration, vibrato,
                                                                                elasticity);
                              })
        .SetEase(Ease::Linear);
}

Tween Shake(Transform* t, TransformChannel channel, const Vector3& strength, float duration, int vibrato,
            float randomness, bool fadeOut) {
    return MakeTransformTween(t, duration,
                              [&](TweenCore& core) {
                                  // Copied into the lambda below by value, since this local is
                                  // gone by the time the plugin draws numbers. The pointer stays
                                  // good because the plugin sits in a record that this same
                                  // manager owns. Drawing from the manager keeps shakes from
                                  // disturbing the game's own Random.
                                  TweenManager* m = core.owner;
                                  core.plugin.Emplace<TweenDetail::ShakePlugin>(t, channel, strength, duration, vibrato,
                                                                                randomness, fadeOut,
                                                                                [m] { return m->NextRandom(); });
                              })
        .SetEase(Ease::Linear);
}

// Leaves the default ease in place, unlike Punch and Shake, and passes the angles on unchanged, so
// that 720 on an axis still reaches the plugin as 720 and the mode can decide what it means.
Tween Rotate(Transform* t, const Vector3& end, float duration, bool local, RotateMode mode) {
    return MakeTransformTween(
        t, duration, [&](TweenCore& core) { core.plugin.Emplace<TweenDetail::RotatePlugin>(t, end, local, mode); });
}

// Takes the waypoints by non-const reference and moves them into the plugin, leaving the caller's
// vector to be discarded. DOPath and DOLocalPath pass their own by-value parameter, so the user's
// vector is untouched unless the user moved it in.
Tween Path(Transform* t, std::vector<Vector3>& waypoints, float duration, PathType type, int resolution, bool local) {
    return MakeTransformTween(t, duration, [&](TweenCore& core) {
        core.plugin.Emplace<TweenDetail::PathPlugin>(t, std::move(waypoints), type, resolution, local);
    });
}

using Op = TweenManager::Operation;

// Uses FindCurrent rather than Current, so a control or query in a world without tweens does not
// create a manager just to find nothing.
int ById(std::string_view id, Op operation) {
    TweenManager* m = TweenManager::FindCurrent();
    return m == nullptr ? 0 : m->ApplyById(id, operation);
}

int ToAll(Op operation) {
    TweenManager* m = TweenManager::FindCurrent();
    return m == nullptr ? 0 : m->ApplyToAll(operation);
}

}  // namespace

// The start is given here rather than read from a target when the tween starts. No target is set
// either, so controls by target do not reach this tween unless the caller adds SetTarget.
Tween Tweens::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing
    // and the plugin can call it without a check.
    if (!onValue) onValue = [](float) {};
    using Plugin = TweenDetail::FixedStartPlugin<float, std::function<void(float)>>;
    TweenManager& m = TweenManager::Current();
    TweenCore& core = m.Create(TweenKind::Tweener);
    core.duration = duration > 0.0f ? duration : 0.0f;
    core.plugin.Emplace<Plugin>(from, to, std::move(onValue));
    return Tween(m.RefOf(core));
}

Platform::Sequence Tweens::Sequence() {
    TweenManager& m = TweenManager::Current();
    // The qualified name is needed: inside this method plain Sequence means the method itself, not
    // the type.
    return Platform::Sequence(m.RefOf(m.Create(TweenKind::Sequence)));
}

// An otherwise empty sequence whose only content is the interval. The callback hangs on the end of
// a loop, not on a point in the timeline, so a delay of 2 makes a two-second sequence that calls
// it on finishing its pass.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return Sequence().AppendInterval(delay).OnStepComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

// Both lambdas keep the raw transform pointer, so the tween must not run after the transform is
// gone; SetTarget(t) gives the manager the object to watch for that. Each update writes all three
// axes, overriding other changes to the position.
Tween Tweens::DOMove(Transform* t, const Vector3& end, float duration) {
    return MakeValue<Vector3>([t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, end,
                              duration)
        .SetTarget(t);
}

namespace {

// Works on its own copy of the vector: WithAxis<1> of (1, 2, 3) with 5 gives (1, 5, 3). Axis must
// be 0, 1 or 2, and nothing checks it.
template <int Axis>
Vector3 WithAxis(Vector3 v, float value) {
    v[Axis] = value;
    return v;
}

}  // namespace

// The setter reads the position afresh on every write and replaces only x. A DOMoveY or game code
// may therefore move the other axes at the same time; storing the whole position at the start
// would undo their changes.
Tween Tweens::DOMoveX(Transform* t, float end, float duration) {
    return MakeValue<float>([t] { return t->position().x; },
                            [t](float v) { t->SetPosition(WithAxis<0>(t->position(), v)); }, end, duration)
        .SetTarget(t);
}
Tween Tweens::DOMoveY(Transform* t, float end, float duration) {
    return MakeValue<float>([t] { return t->position().y; },
                            [t](float v) { t->SetPosition(WithAxis<1>(t->position(), v)); }, end, duration)
        .SetTarget(t);
}
Tween Tweens::DOMoveZ(Transform* t, float end, float duration) {
    return MakeValue<float>([t] { return t->position().z; },
                            [t](float v) { t->SetPosition(WithAxis<2>(t->position(), v)); }, end, duration)
        .SetTarget(t);
}

Tween Tweens::DOLocalMove(Transform* t, const Vector3& end, float duration) {
    return MakeValue<Vector3>([t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); },
                              end, duration)
        .SetTarget(t);
}
// Same scheme as DOMoveX, but both the read and the write use the local position, so the end value
// is relative to the parent. Mixing the two spaces would make the object jump whenever it has a
// moved parent.
Tween Tweens::DOLocalMoveX(Transform* t, float end, float duration) {
    return MakeValue<float>([t] { return t->localPosition().x; },
                            [t](float v) { t->SetLocalPosition(WithAxis<0>(t->localPosition(), v)); }, end, duration)
        .SetTarget(t);
}
Tween Tweens::DOLocalMoveY(Transform* t, float end, float duration) {
    return MakeValue<float>([t] { return t->localPosition().y; },
                            [t](float v) { t->SetLocalPosition(WithAxis<1>(t->localPosition(), v)); }, end, duration)
        .SetTarget(t);
}
Tween Tweens::DOLocalMoveZ(Transform* t, float end, float duration) {
    return MakeValue<float>([t] { return t->localPosition().z; },
                            [t](float v) { t->SetLocalPosition(WithAxis<2>(t->localPosition(), v)); }, end, duration)
        .SetTarget(t);
}

Tween Tweens::DOScale(Transform* t, const Vector3& end, float duration) {
    return MakeValue<Vector3>([t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, end,
                              duration)
        .SetTarget(t);
}
// One number fills all three components, so 2 ends at (2, 2, 2) whatever the proportions were at
// the start; a scale of (1, 2, 1) does not keep its shape.
Tween Tweens::DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3(end), duration); }
// Rereads the scale on each write, so single-axis scale tweens can run side by side.
Tween Tweens::DOScaleX(Transform* t, float end, float duration) {
    return MakeValue<float>([t] { return t->localScale().x; },
                            [t](float v) { t->SetLocalScale(WithAxis<0>(t->localScale(), v)); }, end, duration)
        .SetTarget(t);
}
Tween Tweens::DOScaleY(Transform* t, float end, float duration) {
    return MakeValue<float>([t] { return t->localScale().y; },
                            [t](float v) { t->SetLocalScale(WithAxis<1>(t->localScale(), v)); }, end, duration)
        .SetTarget(t);
}
Tween Tweens::DOScaleZ(Transform* t, float end, float duration) {
    return MakeValue<float>([t] { return t->localScale().z; },
                            [t](float v) { t->SetLocalScale(WithAxis<2>(t->localScale(), v)); }, end, duration)
        .SetTarget(t);
}

// The false selects world space; DOLocalRotate passes true for local space.
Tween Tweens::DORotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
    return Rotate(t, endEuler, duration, false, mode);
}
Tween Tweens::DOLocalRotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
    return Rotate(t, endEuler, duration, true, mode);
}
// Goes through the general value plugin rather than RotatePlugin and takes no RotateMode: a
// quaternion holds an orientation, not a number of turns, so 720° cannot be told from 0°.
Tween Tweens::DORotateQuaternion(Transform* t, const Quaternion& end, float duration) {
    return MakeValue<Quaternion>([t] { return t->rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); }, end,
                                 duration)
        .SetTarget(t);
}
Tween Tweens::DOLocalRotateQuaternion(Transform* t, const Quaternion& end, float duration) {
    return MakeValue<Quaternion>([t] { return t->localRotation(); },
                                 [t](const Quaternion& q) { t->SetLocalRotation(q); }, end, duration)
        .SetTarget(t);
}

Tween Tweens::DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, TransformChannel::LocalPosition, punch, duration, vibrato, elasticity);
}
Tween Tweens::DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, TransformChannel::LocalScale, punch, duration, vibrato, elasticity);
}
// The punch is added on the local Euler angles, so its components are degrees, not the units of
// DOPunchPosition.
Tween Tweens::DOPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, TransformChannel::LocalEuler, punch, duration, vibrato, elasticity);
}

Tween Tweens::DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                              bool fadeOut) {
    // A single strength shakes each axis equally: 0.5 becomes (0.5, 0.5, 0.5). Use the vector
    // overload to keep an axis still, for example (1, 1, 0).
    return Shake(t, TransformChannel::LocalPosition, Vector3(strength), duration, vibrato, randomness, fadeOut);
}
Tween Tweens::DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                              bool fadeOut) {
    return Shake(t, TransformChannel::LocalPosition, strength, duration, vibrato, randomness, fadeOut);
}
Tween Tweens::DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, TransformChannel::LocalScale, Vector3(strength), duration, vibrato, randomness, fadeOut);
}
Tween Tweens::DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                           bool fadeOut) {
    return Shake(t, TransformChannel::LocalScale, strength, duration, vibrato, randomness, fadeOut);
}
Tween Tweens::DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                              bool fadeOut) {
    return Shake(t, TransformChannel::LocalEuler, Vector3(strength), duration, vibrato, randomness, fadeOut);
}
Tween Tweens::DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                              bool fadeOut) {
    return Shake(t, TransformChannel::LocalEuler, strength, duration, vibrato, randomness, fadeOut);
}

Tween Tweens::DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return Path(t, waypoints, duration, type, resolution, false);
}
Tween Tweens::DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return Path(t, waypoints, duration, type, resolution, true);
}

// The flag selects one combined operation, so the manager handles completing and killing in a
// single pass over the tweens instead of two separate calls.
int Tweens::KillById(std::string_view id, bool complete) { return ById(id, complete ? Op::KillAndComplete : Op::Kill); }
int Tweens::CompleteById(std::string_view id, bool withCallbacks) {
    return ById(id, withCallbacks ? Op::CompleteWithCallbacks : Op::Complete);
}
int Tweens::RewindById(std::string_view id) { return ById(id, Op::Rewind); }
int Tweens::RestartById(std::string_view id) { return ById(id, Op::Restart); }
int Tweens::PauseById(std::string_view id) { return ById(id, Op::Pause); }
int Tweens::PlayById(std::string_view id) { return ById(id, Op::Play); }
// Uses the counting operations, so asking changes nothing, and turns the count into a yes or no.
bool Tweens::IsTweeningById(std::string_view id, bool alsoCheckIfPlaying) {
    return ById(id, alsoCheckIfPlaying ? Op::CountPlaying : Op::Count) > 0;
}

int Tweens::KillAll(bool complete) { return ToAll(complete ? Op::KillAndComplete : Op::Kill); }
int Tweens::CompleteAll(bool withCallbacks) { return ToAll(withCallbacks ? Op::CompleteWithCallbacks : Op::Complete); }
int Tweens::RewindAll() { return ToAll(Op::Rewind); }
int Tweens::PauseAll() { return ToAll(Op::Pause); }
int Tweens::PlayAll() { return ToAll(Op::Play); }

// Goes through Current because the numbers are stored in the manager, which therefore has to
// exist. They belong to the current world's manager, not to the library as a whole.
void Tweens::SetCapacity(int tweeners, int sequences) { TweenManager::Current().SetCapacity(tweeners, sequences); }
// Without a manager this reports the default of 200, the value a manager's field starts from,
// instead of 0.
int Tweens::TweenersCapacity() {
    const TweenManager* m = TweenManager::FindCurrent();
    return m == nullptr ? TweenManager::DefaultTweenerCapacity : m->TweenerCapacity();
}
int Tweens::SequencesCapacity() {
    const TweenManager* m = TweenManager::FindCurrent();
    return m == nullptr ? TweenManager::DefaultSequenceCapacity : m->SequenceCapacity();
}
// Tweeners and sequences are added together: three live tweeners and one live sequence give 4.
int Tweens::TotalActiveTweens() {
    const TweenManager* m = TweenManager::FindCurrent();
    return m == nullptr ? 0 : m->ActiveCount();
}
int Tweens::TotalPlayingTweens() {
    const TweenManager* m = TweenManager::FindCurrent();
    return m == nullptr ? 0 : m->PlayingCount();
}

}  // namespace Platform
