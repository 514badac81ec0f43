#pragma once
#include <vector>

#include "Platform/Math.h"

namespace Platform {

struct LinePoint {
    Vector3 position{0.0f};
    float width = 0.1f;
    Color color = Color::White();
};

struct LineVertex {
    Vector3 position{0.0f};
    Color color = Color::White();
};

// Dashes of `dash` world units with `gap` between them, the pattern shifted `offset` along the line.
struct DashPattern {
    float dash = 0.3f;
    float gap = 0.2f;
    float offset = 0.0f;
};

// Turns a polyline into a ribbon that faces the camera: at every point the ribbon spans the
// point's width across both the line and the view direction. Lines and trails share it.
class LineMesh {
public:
    // Appends the ribbon as a triangle list (six corners a piece) to `out`. A loop joins the last
    // point back to the first. Fewer than two points, or a line of zero length, add nothing.
    static void Append(const std::vector<LinePoint>& points, bool loop, const DashPattern* dashes,
                       const Vector3& cameraPosition, std::vector<LineVertex>& out);
};

}  // namespace Platform
