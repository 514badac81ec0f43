#pragma once
#include <span>
#include <string>
#include <vector>

#include "Platform/Math.h"
#include "Platform/Rendering/LineMesh.h"
#include "Platform/Rendering/Renderer.h"

namespace Platform {

// A ribbon behind a moving object: after the frame's updates it records the object's world
// position whenever it has moved `minVertexDistance` since the last recorded point, and forgets
// points older than `time` seconds (game time, so a paused game's trails stay). The head, at the
// object, has the start width and colour; a point `time` seconds old has the end ones.
// Enabling the renderer (a pooled object coming back) starts an empty trail.
class TrailRenderer final : public Renderer {
public:
    static constexpr RenderKind Kind = RenderKind::Trail;

    // Room for a trail's usual run of points as it is made, even when it first shows in the middle
    // of a battle (a chain bolt's trail, made hidden).
    TrailRenderer() : Renderer(Kind) { points.reserve(InitialCapacity); }

    float time = 0.3f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.05f;
    bool emitting = true;  // false: records nothing new, the old points still fade out
    std::string material;  // empty: no tint

    struct Point {
        Vector3 position;
        double time;
    };

    void Clear() {
        points.clear();
        oldest = 0;
    }
    int positionCount() const { return int(points.size() - oldest); }
    // Recorded points, oldest first.
    std::span<const Point> Points() const { return {points.data() + oldest, points.size() - oldest}; }

    // Records the object's position at game time `now`, dropping points older than `time`.
    void Record(double now);
    // The ribbon's points, oldest first, ending at the object, with their widths and colours.
    void WorldPoints(double now, std::vector<LinePoint>& out) const;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    // A queue in a vector: forgotten points are skipped and now and then moved out, so a trail
    // that keeps recording allocates nothing once it has held its longest run of points.
    std::vector<Point> points;
    static constexpr size_t InitialCapacity = 64;
    size_t oldest = 0;
};

}  // namespace Platform
