/*
 * Keeps a line's points and, on request, turns them into world points with interpolated width and
 * colour.
 */
#include "Platform/Rendering/LineRenderer.h"

#include <algorithm>

#include "Platform/Transform.h"

namespace Platform {

// A negative count empties the line.
void LineRenderer::SetPositionCount(int count) { positions.resize(size_t(std::max(0, count)), Vector3(0.0f)); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) positions[size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[size_t(index)] : Vector3(0.0f);
}

void LineRenderer::WorldPoints(std::vector<LinePoint>& out) const {
    out.clear();
    if (positions.empty()) return;
    const Transform* t = transform();
    float total = 0.0f;
    // Lengths are taken between the stored points, before the transform. A loop's closing stretch
    // is not counted, so the last point still gets the end values.
    for (size_t i = 1; i < positions.size(); ++i) total += glm::distance(positions[i - 1], positions[i]);
    float along = 0.0f;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (i > 0) along += glm::distance(positions[i - 1], positions[i]);
        // When all points coincide, each takes the start values rather than dividing by zero.
        const float f = total > 0.0f ? along / total : 0.0f;
        out.push_back({useWorldSpace ? positions[i] : t->TransformPoint(positions[i]),
                       startWidth + (endWidth - startWidth) * f, Lerp(startColor, endColor, f)});
    }
}

}  // namespace Platform
