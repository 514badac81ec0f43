#pragma once
#include <vector>

#include "Platform/Component.h"
#include "Platform/Math.h"
#include "Platform/Tween/Tween.h"
#include "Types/ShakeType.h"

namespace Hexhold {

// One shake preset.
struct CameraShakeModel {
    ShakeDirection Direction = ShakeDirection::Vertical;
    Hexhold::ShakeType ShakeType = Hexhold::ShakeType::Example;
    float Duration = 0.0f;  // seconds
    float Strength = 0.0f;  // local units
    int Vibrato = 0;        // half-oscillations
};

// Sits on an object inside the camera rig and shakes that object's local position, so the rig's
// panning and the shake never fight over one transform.
class CameraShaker : public Platform::Component {
public:
    // The presets of the game: a light bump for a placed tower, a harder jolt for a lost one, a
    // long rumble for the base.
    static std::vector<CameraShakeModel> DefaultShakeModels();

    std::vector<CameraShakeModel> shakeModels = DefaultShakeModels();

    // Plays the first preset of this type; a running shake is first rewound to its start.
    void Shake(ShakeType shakeType);

    // The wave the directional shakes follow: (1 − t) × strength × sin(t × π × vibrato), t the
    // tween's progress in [0, 1]. It is zero at t = k / vibrato and at the end.
    static float WaveOffset(float t, float strength, int vibrato);

    const Platform::Tween& ShakeTween() const { return shakeTween; }

protected:
    void OnDestroy() override;

private:
    const CameraShakeModel* FindModel(ShakeType shakeType) const;

    Platform::Tween shakeTween;
};

}  // namespace Hexhold
