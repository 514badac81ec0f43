/*
 * Measures the distance along the line at every point, turns each point into a station (position,
 * half-breadth vector, colour), then emits quads between stations. Adjoining segments share the
 * station at their common point, so a solid ribbon stays joined at its corners. Dashes are cut out
 * by interpolating between two stations, and since they are placed by the distance along the whole
 * line, the pattern runs on across corners.
 */
#include "Platform/Rendering/LineMesh.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
// `otherwise` stands in for vectors too short to divide by their length.
Vector3 Normalized(const Vector3& v, const Vector3& otherwise) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : otherwise;
}

// Half the ribbon's breadth at a point: across the line and the direction to the camera.
Vector3 Side(const LinePoint& point, const Vector3& tangent, const Vector3& cameraPosition) {
    const Vector3 towardsCamera = Normalized(cameraPosition - point.position, Vector3(0, 1, 0));
    Vector3 across = glm::cross(tangent, towardsCamera);
    // A line pointing straight at the camera has no sideways direction, so a fixed axis serves
    // instead: y, or x when the tangent is itself nearly vertical.
    if (glm::dot(across, across) < 1e-10f)
        across = glm::cross(tangent, std::abs(tangent.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0));
    return glm::normalize(across) * (point.width * 0.5f);
}

struct Station {
    Vector3 position;
    Vector3 side;
    Color color;
};

Station Between(const Station& a, const Station& b, float t) {
    return {a.position + (b.position - a.position) * t, a.side + (b.side - a.side) * t, Lerp(a.color, b.color, t)};
}

void Piece(const Station& a, const Station& b, std::vector<LineVertex>& out) {
    const LineVertex corners[4] = {{a.position - a.side, a.color},
                                   {a.position + a.side, a.color},
                                   {b.position + b.side, b.color},
                                   {b.position - b.side, b.color}};
    out.insert(out.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}
}  // namespace

void LineMesh::Append(const std::vector<LinePoint>& input, bool loop, const DashPattern* dashes,
                      const Vector3& cameraPosition, std::vector<LineVertex>& out) {
    if (input.size() < 2) return;
    // Two points cannot close: the way back would only retrace the one segment.
    const bool closed = loop && input.size() >= 3;
    // Built at its final size: growing a copy trips a false free-nonheap-object warning of g++ 12 at -O3.
    std::vector<LinePoint> points(input.size() + (closed ? 1 : 0));
    std::copy(input.begin(), input.end(), points.begin());
    if (closed) points.back() = input.front();
    const size_t n = points.size();

    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::distance(points[i - 1].position, points[i].position);
    if (along.back() <= 1e-6f) return;

    std::vector<Station> stations(n);
    for (size_t i = 0; i < n; ++i) {
        // The tangent at a corner halves the turn; a closed line's ends share one.
        Vector3 before = i > 0 ? points[i].position - points[i - 1].position : Vector3(0.0f);
        Vector3 after = i + 1 < n ? points[i + 1].position - points[i].position : Vector3(0.0f);
        // The last point repeats the first, so both ends take the same neighbours and the seam
        // gets one common side.
        if (closed && i == 0) before = points[n - 1].position - points[n - 2].position;
        if (closed && i == n - 1) after = points[1].position - points[0].position;
        const Vector3 tangent = Normalized(Normalized(before, Vector3(0.0f)) + Normalized(after, Vector3(0.0f)),
                                           Normalized(after + before, Vector3(1, 0, 0)));
        stations[i] = {points[i].position, Side(points[i], tangent, cameraPosition), points[i].color};
    }

    // Both lengths must be positive, which also keeps the period above zero so that the dash loop
    // advances.
    const bool dashed = dashes != nullptr && dashes->dash > 0.0f && dashes->gap > 0.0f;
    for (size_t i = 0; i + 1 < n; ++i) {
        const float from = along[i], to = along[i + 1];
        // Repeated points give no piece, and the divisions by `to - from` below stay finite.
        if (to - from <= 1e-6f) continue;
        if (!dashed) {
            Piece(stations[i], stations[i + 1], out);
            continue;
        }
        const float period = dashes->dash + dashes->gap;
        // The dash that covers or follows `from`: dashes start at k × period − offset.
        float start = std::floor((from + dashes->offset) / period) * period - dashes->offset;
        for (; start < to; start += period) {
            // Clips the dash to this segment. With dash 0.3, gap 0.2, no offset and a segment from
            // 0.7 to 1.0, `start` is 0.5 and the piece runs from 0.7 to 0.8.
            const float a = std::max(start, from), b = std::min(start + dashes->dash, to);
            // The first dash may end before the segment begins: from 0.9, the dash 0.5 to 0.8 is
            // skipped.
            if (b <= a) continue;
            Piece(Between(stations[i], stations[i + 1], (a - from) / (to - from)),
                  Between(stations[i], stations[i + 1], (b - from) / (to - from)), out);
        }
    }
}

}  // namespace Platform
