#include "Platform/Rendering/TrailRenderer.h"

#include <algorithm>

#include "Platform/Time.h"
#include "Platform/Transform.h"

namespace Platform {

void TrailRenderer::OnEnable() {
    points.clear();
    Renderer::OnEnable();
}

void TrailRenderer::LateUpdate() { Record(Time::timeAsDouble()); }

void TrailRenderer::Record(double now) {
    while (!points.empty() && now - points.front().time > double(time)) points.pop_front();
    if (!emitting) return;
    const Vector3 here = transform()->position();
    if (points.empty() || glm::distance(points.back().position, here) >= minVertexDistance) points.push_back({here, now});
}

void TrailRenderer::WorldPoints(double now, std::vector<LinePoint>& out) const {
    out.clear();
    const auto at = [&](const Vector3& position, double recorded) {
        const float age = time > 0.0f ? float(std::clamp((now - recorded) / double(time), 0.0, 1.0)) : 1.0f;
        out.push_back({position, startWidth + (endWidth - startWidth) * age, Lerp(startColor, endColor, age)});
    };
    for (const Point& p : points) at(p.position, p.time);
    // The head follows the object between recorded points.
    const Vector3 here = transform()->position();
    if (emitting && (points.empty() || points.back().position != here)) at(here, now);
}

}  // namespace Platform
