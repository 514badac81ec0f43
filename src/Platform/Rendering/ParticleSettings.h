#pragma once
#include <string>

#include "Platform/Math.h"

namespace Platform {

// Where a particle heads when it is born: any direction, the upper half, outwards in the
// horizontal plane, or straight up with a little spread.
enum class ParticleShape { Sphere, Hemisphere, Ring, Up };

// One kind of particle effect, as data: a burst of `count` particles, or when `loop` a stream of
// `count` particles per `lifetime` until stopped.
struct ParticleSettings {
    std::string kind;  // "explosion", "stun", "merge", …
    int count = 12;
    float lifetime = 0.5f;  // seconds a particle lives
    float speed = 2.0f;     // world units a second at birth; each particle gets 50–100 % of it
    float size = 0.15f;     // world units across at birth…
    float endSize = 0.0f;   // …and at death
    Color color = Color::White();
    bool fadeOut = true;   // alpha falls to 0 over a particle's life
    float gravity = 0.0f;  // world units a second squared, downwards
    float drag = 0.0f;     // fraction of speed lost a second
    ParticleShape shape = ParticleShape::Sphere;
    bool loop = false;

    bool operator==(const ParticleSettings&) const = default;
};

}  // namespace Platform
