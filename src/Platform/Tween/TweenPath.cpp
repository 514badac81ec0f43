/*
 * Maps a fraction of a path's length to a point on it, so equal steps in t cover nearly equal
 * distances even when waypoints are unevenly spaced. The constructor walks the segments once and
 * stores the running length at each sample. Evaluate searches that table and hands OnSegment the
 * segment and local parameter it finds, so the table must match the points, type and resolution it
 * was built from.
 */
#include "Platform/Tween/TweenPath.h"

#include <algorithm>

namespace Platform {

TweenPath::TweenPath(std::vector<Vector3> waypoints, PathType pathType, int samplesPerSegment)
        : points(std::move(waypoints)), type(pathType), resolution(std::max(1, samplesPerSegment)) {
    // Without a segment the table stays empty and Length() is 0.
    if (points.size() < 2) return;
    const size_t segments = points.size() - 1;
    lengths.reserve(segments * static_cast<size_t>(resolution) + 1);
    lengths.push_back(0.0f);
    Vector3 previous = points.front();
    for (size_t s = 0; s < segments; ++s)
        for (int k = 1; k <= resolution; ++k) {
            const Vector3 p = OnSegment(s, static_cast<float>(k) / static_cast<float>(resolution));
            lengths.push_back(lengths.back() + glm::distance(previous, p));
            previous = p;
        }
}

Vector3 TweenPath::OnSegment(size_t segment, float u) const {
    const Vector3& p1 = points[segment];
    const Vector3& p2 = points[segment + 1];
    if (type == PathType::Linear) return p1 + (p2 - p1) * u;
    // Uniform Catmull-Rom; the end points stand in for the missing neighbours.
    const Vector3& p0 = segment > 0 ? points[segment - 1] : p1;
    const Vector3& p3 = segment + 2 < points.size() ? points[segment + 2] : p2;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 TweenPath::Evaluate(float t) const {
    if (points.empty()) return Vector3(0.0f);
    if (points.size() == 1 || Length() <= 0.0f) return t <= 0.0f ? points.front() : points.back();
    t = std::clamp(t, 0.0f, 1.0f);
    if (t >= 1.0f) return points.back();
    const float walked = t * Length();
    // The first sample at or past the distance walked.
    const size_t j =
        static_cast<size_t>(std::lower_bound(lengths.begin() + 1, lengths.end(), walked) - lengths.begin());
    // Points at 0, 1 and 4 on a line, one sample per segment, give lengths 0, 1, 4; t = 0.5 walks
    // 2, so j is 2, within is 1/3 and the result is 2.
    const float before = lengths[j - 1];
    const float span = lengths[j] - before;
    const float within = span > 0.0f ? (walked - before) / span : 0.0f;
    const float sample = static_cast<float>(j - 1) + within;
    // Rounding can lift sample to the last index, which would name a segment past the end, hence
    // the cap.
    const size_t segment = std::min(static_cast<size_t>(sample) / static_cast<size_t>(resolution), points.size() - 2);
    const float u = sample / static_cast<float>(resolution) - static_cast<float>(segment);
    return OnSegment(segment, std::clamp(u, 0.0f, 1.0f));
}

}  // namespace Platform
