/*
 * Looks up a shake preset by type and plays it as a tween on the local position of its own
 * transform. Directional presets follow WaveOffset around a captured start position, while the Old
 * direction is handed to the tween library's positional shake. One tween handle is shared by all
 * shakes, so a new one first undoes and replaces the running one.
 */
#include "Utils/CameraShaker.h"

#include <cmath>

#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"

namespace Hexhold {

namespace {
constexpr float Pi = 3.1415927f;
// The positional shake's settings that the presets do not carry.
constexpr float OldShakeRandomness = 90.0f;
}  // namespace

std::vector<CameraShakeModel> CameraShaker::DefaultShakeModels() {
    return {
        {ShakeDirection::Vertical, ShakeType::Example, 0.3f, 0.15f, 6},
        {ShakeDirection::Vertical, ShakeType::TowerPlaced, 0.2f, 0.08f, 4},
        {ShakeDirection::BothAxes, ShakeType::TowerDestroyed, 0.3f, 0.15f, 6},
        {ShakeDirection::Old, ShakeType::BaseDestroyed, 0.8f, 0.4f, 14},
    };
}

float CameraShaker::WaveOffset(float t, float strength, int vibrato) {
    return (1.0f - t) * strength * std::sin(t * Pi * static_cast<float>(vibrato));
}

// The pointer leads into shakeModels and holds only while that vector is unchanged.
const CameraShakeModel* CameraShaker::FindModel(ShakeType shakeType) const {
    for (const CameraShakeModel& model : shakeModels)
        if (model.ShakeType == shakeType) return &model;
    return nullptr;
}

void CameraShaker::Shake(ShakeType shakeType) {
    const CameraShakeModel* found = FindModel(shakeType);
    // A type without a preset leaves a running shake alone.
    if (found == nullptr) return;
    const CameraShakeModel model = *found;
    // Rewinding puts the shaker back where the running shake started; the rewound tween would
    // only wait, paused, so it goes.
    shakeTween.Rewind();
    // The kill must follow the rewind, since a killed tween can no longer move the object back.
    shakeTween.Kill();
    shakeTween = Platform::Tween();
    if (model.Duration <= 0.0f) return;

    Platform::Transform* shaken = transform();
    if (model.Direction == ShakeDirection::Old) {
        shakeTween = Platform::Tweens::DOShakePosition(shaken, model.Duration, model.Strength, model.Vibrato,
                                                       OldShakeRandomness, true)
                         .OnComplete([this] { shakeTween.Kill(); });
        return;
    }
    // Read after the rewind; taken in the middle of a shake, it would make the object drift a
    // little with every new one.
    const Platform::Vector3 start = shaken->localPosition();
    const bool onY = model.Direction != ShakeDirection::Horizontal;
    const bool onX = model.Direction != ShakeDirection::Vertical;
    shakeTween = Platform::Tweens::Virtual(0.0f, 1.0f, model.Duration, [shaken, start, onX, onY, model](float t) {
                     const float offset = WaveOffset(t, model.Strength, model.Vibrato);
                     // Each step is computed from the start and not from the last position, so
                     // offsets do not add up and t = 1 lands on the start.
                     Platform::Vector3 p = start;
                     if (onX) p.x += offset;
                     if (onY) p.y += offset;
                     shaken->SetLocalPosition(p);
                 }).SetTarget(shaken);
}

// The tween's callbacks hold this object and its transform, so it must not outlive them.
void CameraShaker::OnDestroy() { shakeTween.Kill(); }

}  // namespace Hexhold
