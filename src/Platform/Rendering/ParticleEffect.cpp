#include "Platform/Rendering/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Log.h"
#include "Platform/Rendering/ParticleKinds.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"

namespace Platform {

namespace {
// A stream never owes more than this many particles at once (after a long stall).
constexpr int MaxStreamCatchUp = 256;

uint32_t Mix(uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352du;
    value ^= value >> 15;
    value *= 0x846ca68bu;
    value ^= value >> 16;
    return value;
}
}  // namespace

bool ParticleEffect::SetKind(const std::string& kind) {
    const ParticleSettings* found = ParticleKinds::Current().Find(kind);
    if (found == nullptr) {
        Log::Error("ParticleEffect: no particle kind named '" + kind + "' (on '" + gameObject()->name + "')");
        return false;
    }
    // The settings are copied, so redefining the kind later does not change this effect.
    settings = *found;
    return true;
}

float ParticleEffect::NextFloat() {
    // PCG's output permutation on a linear congruential step.
    state = state * 747796405u + 2891336453u;
    uint32_t word = ((state >> ((state >> 28u) + 4u)) ^ state) * 277803737u;
    word = (word >> 22u) ^ word;
    // Keeps the top 24 bits, which a float holds exactly; the largest result is 16777215 /
    // 16777216, so 1 is never returned.
    return float(word >> 8) * (1.0f / 16777216.0f);
}

void ParticleEffect::Play() {
    // The state depends on the seed and play count alone, so the same play repeats its random
    // sequence however many numbers earlier plays drew.
    state = Mix(seed * 0x9e3779b9u + uint32_t(plays) * 0x85ebca6bu + 1u);
    ++plays;
    emitting = true;
    pending = 0.0f;
    if (!settings.loop) {
        Emit(settings.count);
        // A burst is finished at once; IsPlaying then stays true through its live particles.
        emitting = false;
    }
}

void ParticleEffect::Stop(bool clear) {
    emitting = false;
    pending = 0.0f;
    if (clear) particles.clear();
}

// A pooled effect is played again before its last bursts have faded (a projectile firing fast, a
// chain bolt striking enemy after enemy): room for several bursts, made when the effect first
// shows (as its object is made or taken from a pool), not when it plays.
size_t ParticleEffect::BurstRoom() const { return static_cast<size_t>(std::max(settings.count, 0)) * 8; }

void ParticleEffect::OnEnable() {
    if (particles.capacity() < BurstRoom()) particles.reserve(BurstRoom());
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    // Clearing keeps particles from a previous use from reappearing when the object is enabled
    // again.
    Stop(true);
    Renderer::OnDisable();
}

void ParticleEffect::LateUpdate() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleEffect::Emit(int count) {
    if (count <= 0) return;
    if (particles.capacity() < BurstRoom()) particles.reserve(std::max(BurstRoom(), static_cast<size_t>(count)));
    // An effect played faster than its bursts fade keeps its room: the burst takes the place of
    // the oldest particles, the most faded ones, rather than the room growing in some later frame.
    const size_t needed = particles.size() + static_cast<size_t>(count);
    if (needed > particles.capacity()) {
        const size_t drop = std::min(particles.size(), needed - particles.capacity());
        particles.erase(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    const Vector3 origin = transform()->position();
    constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < count; ++i) {
        Vector3 direction;
        const float turn = NextFloat() * Tau;
        switch (settings.shape) {
            case ParticleShape::Sphere:
            case ParticleShape::Hemisphere: {
                float y = NextFloat() * 2.0f - 1.0f;
                if (settings.shape == ParticleShape::Hemisphere) y = std::abs(y);
                const float across = std::sqrt(std::max(0.0f, 1.0f - y * y));
                direction = {across * std::cos(turn), y, across * std::sin(turn)};
                break;
            }
            case ParticleShape::Ring: direction = {std::cos(turn), 0.0f, std::sin(turn)}; break;
            case ParticleShape::Up: {
                const float spread = 0.25f * NextFloat();
                direction = glm::normalize(Vector3(spread * std::cos(turn), 1.0f, spread * std::sin(turn)));
                break;
            }
        }
        Particle p;
        p.position = origin;
        p.velocity = direction * (settings.speed * (0.5f + 0.5f * NextFloat()));
        p.lifetime = std::max(1e-3f, settings.lifetime * (0.75f + 0.25f * NextFloat()));
        p.size = settings.size;
        p.color = settings.color;
        particles.push_back(p);
    }
}

void ParticleEffect::Simulate(float dt) {
    // Most effects of a battle (every projectile's impact burst) have played out and wait.
    if (!emitting && particles.empty()) return;
    if (dt < 0.0f) dt = 0.0f;
    if (emitting && settings.loop && settings.lifetime > 0.0f) {
        pending = std::min(pending + dt * float(settings.count) / settings.lifetime, float(MaxStreamCatchUp));
        const int due = int(pending);
        pending -= float(due);
        Emit(due);
    }
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y -= settings.gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        const float t = std::min(1.0f, p.age / p.lifetime);
        p.size = settings.size + (settings.endSize - settings.size) * t;
        p.color = settings.color;
        if (settings.fadeOut) p.color.a *= 1.0f - t;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace Platform
