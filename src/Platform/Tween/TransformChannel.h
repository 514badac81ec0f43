/*
 * Maps a channel to the matching local getter or setter, so callers can read a start value and
 * write offsets from it without knowing which property they move.
 */
#pragma once
#include "Platform/Transform.h"

namespace Platform::TweenDetail {

// The transform properties that punches and shakes offset.
enum class TransformChannel { LocalPosition, LocalScale, LocalEuler };

inline Vector3 ReadChannel(const Transform& t, TransformChannel channel) {
    switch (channel) {
        case TransformChannel::LocalPosition: return t.localPosition();
        case TransformChannel::LocalScale: return t.localScale();
        case TransformChannel::LocalEuler: return t.localEulerAngles();
    }
    // Reached only for a value outside the enum's names; WriteChannel writes nothing for such a
    // value, so a new channel needs a case in both.
    return t.localPosition();
}

inline void WriteChannel(Transform& t, TransformChannel channel, const Vector3& value) {
    switch (channel) {
        case TransformChannel::LocalPosition: t.SetLocalPosition(value); break;
        case TransformChannel::LocalScale: t.SetLocalScale(value); break;
        case TransformChannel::LocalEuler: t.SetLocalEulerAngles(value); break;
    }
}

}  // namespace Platform::TweenDetail
