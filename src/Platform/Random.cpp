#include "Platform/Random.h"

#include <algorithm>

namespace Platform {

namespace {

// xoshiro128** (Blackman and Vigna): small, fast and fully specified, so a seed draws the same
// numbers with every compiler and standard library, which std::mt19937 plus the std distributions
// do not promise.
struct State {
    uint32_t s[4];
};

constexpr uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// SplitMix64 spreads a 32-bit seed over the whole state, so nearby seeds give unrelated sequences
// and no seed leaves the state all zero.
constexpr State Seeded(uint32_t seed) {
    uint64_t z = seed;
    State st{};
    for (int i = 0; i < 4; i += 2) {
        z += 0x9E3779B97F4A7C15ull;
        uint64_t x = z;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        x ^= x >> 31;
        st.s[i] = static_cast<uint32_t>(x);
        st.s[i + 1] = static_cast<uint32_t>(x >> 32);
    }
    return st;
}

constexpr uint32_t DefaultSeed = 0x48584844;  // a fixed seed: runs that set none are repeatable
State state = Seeded(DefaultSeed);

}  // namespace

void Random::InitState(uint32_t seed) { state = Seeded(seed); }

uint32_t Random::NextUInt() {
    uint32_t* s = state.s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: no modulo bias, and rarely more than one draw.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    if (static_cast<uint32_t>(m) < span) {
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(m) < threshold) m = static_cast<uint64_t>(NextUInt()) * span;
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(m >> 32));
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = value();
    const float r = (1.0f - t) * minInclusive + t * maxInclusive;  // exact at both ends
    // Rounding in between may step one unit past an end; the range is a promise.
    return std::clamp(r, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return Vector2(x, y);
    }
}

}  // namespace Platform
