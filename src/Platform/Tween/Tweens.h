#pragma once
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Transform.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenPath.h"

namespace Platform {

// The tween library's front: makers, shortcuts and the controls by target, id or all.
// Tweens belong to the current world, play at once (from the next frame's update, which runs after
// the components' Update), advance in game time unless SetUpdate(true), ease OutQuad by default
// (sequences: Linear) and are killed when they complete unless SetAutoKill(false).
class Tweens {
public:
    Tweens() = delete;

    // A tween of any value read by `getter` and written by `setter`: float, double, int (rounded
    // half to even), Vector2/3/4, Color or Quaternion. The start is read when the tween starts.
    //   Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f);
    template <class Getter, class Setter, class End>
    static Tween To(Getter&& getter, Setter&& setter, const End& endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(TweenDetail::TweenableValue<T>,
                      "Tweens::To tweens float, double, int, vectors, Color or Quaternion");
        static_assert(std::is_invocable_v<Setter&, const T&>, "the setter must take the getter's value type");
        return MakeValue<T>(std::forward<Getter>(getter), std::forward<Setter>(setter), static_cast<T>(endValue),
                            duration);
    }
    // A number going from `from` to `to`, handed to `onValue` on every update.
    static Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);

    static Platform::Sequence Sequence();
    // Calls `callback` after `delay` seconds, of real time unless told otherwise.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

    // Transform shortcuts; the transform is the target (and its object the link).
    static Tween DOMove(Transform* t, const Vector3& end, float duration);
    static Tween DOMoveX(Transform* t, float end, float duration);
    static Tween DOMoveY(Transform* t, float end, float duration);
    static Tween DOMoveZ(Transform* t, float end, float duration);
    static Tween DOLocalMove(Transform* t, const Vector3& end, float duration);
    static Tween DOLocalMoveX(Transform* t, float end, float duration);
    static Tween DOLocalMoveY(Transform* t, float end, float duration);
    static Tween DOLocalMoveZ(Transform* t, float end, float duration);
    static Tween DOScale(Transform* t, const Vector3& end, float duration);
    static Tween DOScale(Transform* t, float end, float duration);
    static Tween DOScaleX(Transform* t, float end, float duration);
    static Tween DOScaleY(Transform* t, float end, float duration);
    static Tween DOScaleZ(Transform* t, float end, float duration);
    static Tween DORotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween DOLocalRotate(Transform* t, const Vector3& endEuler, float duration,
                               RotateMode mode = RotateMode::Fast);
    static Tween DORotateQuaternion(Transform* t, const Quaternion& end, float duration);
    static Tween DOLocalRotateQuaternion(Transform* t, const Quaternion& end, float duration);
    // Punches: out by `punch` (local position, local scale, or local angles in degrees) and back.
    static Tween DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                                 float elasticity = 1.0f);
    static Tween DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                              float elasticity = 1.0f);
    static Tween DOPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                                 float elasticity = 1.0f);
    // Shakes of the local position, local scale or local angles, ending where they began.
    static Tween DOShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                                 float randomness = 90.0f, bool fadeOut = true);
    static Tween DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                                 float randomness = 90.0f, bool fadeOut = true);
    static Tween DOShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                              float randomness = 90.0f, bool fadeOut = true);
    static Tween DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                              float randomness = 90.0f, bool fadeOut = true);
    static Tween DOShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10,
                                 float randomness = 90.0f, bool fadeOut = true);
    static Tween DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                                 float randomness = 90.0f, bool fadeOut = true);
    // From where the transform is when the tween starts, through the waypoints, at constant speed.
    static Tween DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                        int resolution = 10);
    static Tween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                             PathType type = PathType::Linear, int resolution = 10);

    // Colour, opacity and fill of anything that exposes them (see ColorTweenable, AlphaTweenable,
    // FillTweenable); the object is the target. Any other value goes through To.
    template <ColorTweenable T>
    static Tween DOColor(T* target, const Color& end, float duration) {
        return MakeValue<Color>([target] { return TweenDetail::ReadColor(*target); },
                                [target](const Color& c) { TweenDetail::WriteColor(*target, c); }, end, duration)
            .SetTarget(target);
    }
    // An opacity of its own when the object has one, else its colour's alpha.
    template <class T>
    requires AlphaTweenable<T> || ColorTweenable<T>
    static Tween DOFade(T* target, float endAlpha, float duration) {
        if constexpr (AlphaTweenable<T>) {
            return MakeValue<float>([target] { return TweenDetail::ReadAlpha(*target); },
                                    [target](float a) { TweenDetail::WriteAlpha(*target, a); }, endAlpha, duration)
                .SetTarget(target);
        } else {
            return MakeValue<float>([target] { return TweenDetail::ReadColor(*target).a; },
                                    [target](float a) {
                                        Color c = TweenDetail::ReadColor(*target);
                                        c.a = a;
                                        TweenDetail::WriteColor(*target, c);
                                    },
                                    endAlpha, duration)
                .SetTarget(target);
        }
    }
    template <FillTweenable T>
    static Tween DOFillAmount(T* target, float end, float duration) {
        return MakeValue<float>([target] { return TweenDetail::ReadFill(*target); },
                                [target](float f) { TweenDetail::WriteFill(*target, f); },
                                end < 0.0f ? 0.0f : (end > 1.0f ? 1.0f : end), duration)
            .SetTarget(target);
    }

    // Controls by target (what SetTarget named, or the object of a shortcut). Each returns how many
    // root tweens it applied to; tweens nested in sequences follow their sequence.
    template <class T>
    static int Kill(const T* target, bool complete = false) {
        return ByTarget(target, complete ? Op::KillAndComplete : Op::Kill);
    }
    template <class T>
    static int Complete(const T* target, bool withCallbacks = false) {
        return ByTarget(target, withCallbacks ? Op::CompleteWithCallbacks : Op::Complete);
    }
    template <class T>
    static int Rewind(const T* target) {
        return ByTarget(target, Op::Rewind);
    }
    template <class T>
    static int Restart(const T* target) {
        return ByTarget(target, Op::Restart);
    }
    template <class T>
    static int Pause(const T* target) {
        return ByTarget(target, Op::Pause);
    }
    template <class T>
    static int Play(const T* target) {
        return ByTarget(target, Op::Play);
    }
    template <class T>
    static int TogglePause(const T* target) {
        return ByTarget(target, Op::TogglePause);
    }
    template <class T>
    static bool IsTweening(const T* target, bool alsoCheckIfPlaying = false) {
        return ByTarget(target, alsoCheckIfPlaying ? Op::CountPlaying : Op::Count) > 0;
    }

    // Controls by id (SetId).
    static int KillById(std::string_view id, bool complete = false);
    static int CompleteById(std::string_view id, bool withCallbacks = false);
    static int RewindById(std::string_view id);
    static int RestartById(std::string_view id);
    static int PauseById(std::string_view id);
    static int PlayById(std::string_view id);
    static bool IsTweeningById(std::string_view id, bool alsoCheckIfPlaying = false);

    // Controls of every tween.
    static int KillAll(bool complete = false);
    static int CompleteAll(bool withCallbacks = false);
    static int RewindAll();
    static int PauseAll();
    static int PlayAll();

    // How many tweens and sequences fit before the pool grows (it grows past them with a warning).
    static void SetCapacity(int tweeners, int sequences);
    static int TweenersCapacity();
    static int SequencesCapacity();
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

private:
    using Op = TweenDetail::TweenManager::Operation;

    template <class T>
    static int ByTarget(const T* target, Op operation) {
        static_assert(!std::is_same_v<std::remove_cv_t<T>, char>, "a text names a tween id: use the ById controls");
        TweenDetail::TweenManager* m = TweenDetail::TweenManager::FindCurrent();
        return m == nullptr ? 0 : m->ApplyByTarget(TweenDetail::TargetKey(target), operation);
    }

    template <class T, class Getter, class Setter>
    static Tween MakeValue(Getter&& getter, Setter&& setter, const T& end, float duration) {
        using Plugin = TweenDetail::ValuePlugin<T, std::decay_t<Getter>, std::decay_t<Setter>>;
        TweenDetail::TweenManager& m = TweenDetail::TweenManager::Current();
        TweenDetail::TweenCore& core = m.Create(TweenDetail::TweenKind::Tweener);
        core.duration = duration > 0.0f ? duration : 0.0f;
        core.plugin.Emplace<Plugin>(std::forward<Getter>(getter), std::forward<Setter>(setter), end);
        return Tween(m.RefOf(core));
    }
};

}  // namespace Platform
