#pragma once
#include <cstdint>

#include "Platform/Math.h"

namespace Platform {

// The engine's seeded random numbers. Integers are drawn from [min, max), floats from [min, max].
// The generator and the mapping to ranges are our own, so a seed gives the same draws everywhere.
// Until InitState is called the generator starts from a fixed seed, so runs are repeatable.
class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);  // minInclusive when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float value();               // [0, 1]
    static Vector2 insideUnitCircle();  // uniform in the disc of radius 1, its edge included
    static uint32_t NextUInt();
};

}  // namespace Platform
