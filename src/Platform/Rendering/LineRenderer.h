#pragma once
#include <string>
#include <vector>

#include "Platform/Math.h"
#include "Platform/Rendering/LineMesh.h"
#include "Platform/Rendering/Renderer.h"

namespace Platform {

// A polyline drawn as a ribbon facing the camera, its width and colour running from the start
// values at the first point to the end values at the last (by length along the line), in an
// optional material whose colour tints it. Lines are never lit.
class LineRenderer final : public Renderer {
public:
    static constexpr RenderKind Kind = RenderKind::Line;

    LineRenderer() : Renderer(Kind) {}

    // Points are world positions, or local to the transform when not.
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool dashed = false;
    DashPattern dashes;
    std::string material;  // empty: no tint

    int positionCount() const { return int(positions.size()); }
    // New points are at the origin; extra ones are dropped.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);  // out-of-range indices are ignored
    Vector3 GetPosition(int index) const;                  // the origin when out of range
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    const std::vector<Vector3>& Positions() const { return positions; }

    void SetColor(const Color& color) { startColor = endColor = color; }
    void SetWidth(float width) { startWidth = endWidth = width; }

    // The points in world space with their width and colour (before the material's tint).
    void WorldPoints(std::vector<LinePoint>& out) const;

private:
    std::vector<Vector3> positions;
};

}  // namespace Platform
