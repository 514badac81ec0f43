/*
 * Keeps a time-limited queue of world positions and turns it into ribbon points. LateUpdate passes
 * the game time to Record, which drops expired points before it looks at `emitting`, so a trail
 * that has stopped emitting still fades. WorldPoints reads the live part and adds the head without
 * changing the queue.
 */
#include "Platform/Rendering/TrailRenderer.h"

#include <algorithm>

#include "Platform/Time.h"
#include "Platform/Transform.h"

namespace Platform {

void TrailRenderer::OnEnable() {
    Clear();
    // Room for a trail's usual run of points when it first shows, not in the frames that follow.
    if (points.capacity() < InitialCapacity) points.reserve(InitialCapacity);
    Renderer::OnEnable();
}

void TrailRenderer::LateUpdate() { Record(Time::timeAsDouble()); }

void TrailRenderer::Record(double now) {
    while (oldest < points.size() && now - points[oldest].time > double(time)) ++oldest;
    if (oldest == points.size()) {
        Clear();
    } else if (oldest * 2 > points.size()) {
        // Live points move down only once more than half are forgotten: with 10 points and 6
        // forgotten, 4 are moved.
        points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(oldest));
        oldest = 0;
    }
    if (!emitting) return;
    const Vector3 here = transform()->position();
    if (points.empty() || glm::distance(points.back().position, here) >= minVertexDistance)
        points.push_back({here, now});
}

void TrailRenderer::WorldPoints(double now, std::vector<LinePoint>& out) const {
    out.clear();
    const auto at = [&](const Vector3& position, double recorded) {
        // With `time` 0.3, a point recorded 0.15 s ago has age 0.5, so widths 0.1 to 0 give 0.05.
        // A `time` of zero or less gives the end look and avoids the division.
        const float age = time > 0.0f ? float(std::clamp((now - recorded) / double(time), 0.0, 1.0)) : 1.0f;
        out.push_back({position, startWidth + (endWidth - startWidth) * age, Lerp(startColor, endColor, age)});
    };
    const std::span<const Point> recorded = Points();
    for (const Point& p : recorded) at(p.position, p.time);
    // The head follows the object between recorded points.
    const Vector3 here = transform()->position();
    if (emitting && (recorded.empty() || recorded.back().position != here)) at(here, now);
}

}  // namespace Platform
