#pragma once
#include "Platform/Component.h"
#include "Platform/Math.h"

namespace Platform {
class LineRenderer;
class SpriteRenderer;
}  // namespace Platform

namespace Hexhold {

// A lightning strike as it reads on the map: a jagged bolt from high above down to the struck
// point and a flash on the ground there, both gone within a fraction of a second.
class LightningBoltEffect : public Platform::Component {
public:
    static constexpr int BoltPoints = 9;
    static constexpr float BoltHeight = 7.0f;
    static constexpr float BoltJitter = 0.35f;  // sideways, at most, per point
    static constexpr float ShowDuration = 0.3f;
    static constexpr float FlashSize = 1.4f;

    // ---- Template fields ----
    Platform::LineRenderer* bolt = nullptr;
    Platform::SpriteRenderer* flash = nullptr;

    // Strikes `ground` (world position): the bolt is drawn anew each time.
    void Play(Platform::Vector3 ground);
    int Plays() const { return plays; }

protected:
    void OnDestroy() override;

private:
    int plays = 0;
};

}  // namespace Hexhold
