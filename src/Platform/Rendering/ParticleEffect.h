#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Math.h"
#include "Platform/Rendering/ParticleSettings.h"
#include "Platform/Rendering/Renderer.h"

namespace Platform {

struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.0f;             // now, world units across
    Color color = Color::White();  // now
};

// A small burst or stream of particles, simulated on the CPU after the frame's updates, in world
// space from the object's position. Every play draws from the effect's own generator, seeded by
// `seed` and the number of plays so far, so a run looks the same headless and in a window and
// never disturbs the game's Random.
class ParticleEffect final : public Renderer {
public:
    static constexpr RenderKind Kind = RenderKind::Particles;

    ParticleEffect() : Renderer(Kind) {}
    explicit ParticleEffect(ParticleSettings settings) : Renderer(Kind), settings(std::move(settings)) {}

    ParticleSettings settings;
    uint32_t seed = 1;
    bool playOnEnable = false;
    bool useUnscaledTime = false;

    // Takes the settings of a kind from the world's ParticleKinds; false, with a logged error
    // naming the kind, when there is no such kind (the settings stay as they were).
    bool SetKind(const std::string& kind);

    // Starts a burst (or the stream), on top of particles still alive.
    void Play();
    // Stops emitting; live particles play out unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    // Emitting, or particles still alive: false once everything has played out.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    bool IsEmitting() const { return emitting; }
    int playCount() const { return plays; }

    const std::vector<Particle>& Particles() const { return particles; }
    // Advances the simulation by `dt` seconds (the world does this once a frame).
    void Simulate(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Emit(int count);
    size_t BurstRoom() const;
    float NextFloat();  // [0, 1)

    std::vector<Particle> particles;
    uint32_t state = 0;
    int plays = 0;
    bool emitting = false;
    float pending = 0.0f;  // stream particles owed, fractional
};

}  // namespace Platform
