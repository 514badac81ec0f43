#pragma once
#include "Platform/Math.h"
#include "Platform/Rendering/Renderer.h"

namespace Platform {

// A blob shadow: a round patch of `color` (its alpha the shadow's depth), `diameter` across before
// the transform's scale, lying in the transform's x–z plane. Every blob shadow of a frame is drawn
// together as one batch of quads, over the opaque scene and under whatever is see-through.
class BlobShadowRenderer final : public Renderer {
public:
    static constexpr RenderKind Kind = RenderKind::BlobShadow;

    BlobShadowRenderer() : Renderer(Kind) {}
    BlobShadowRenderer(float diameter, const Color& color) : Renderer(Kind), diameter(diameter), color(color) {}

    float diameter = 1.0f;
    Color color = Color(0.0f, 0.0f, 0.0f, 0.35f);

    // The unit quad (x–z plane, corners at ±0.5) to world: the disc inscribed in it is the shadow.
    Matrix4 ModelMatrix() const;
};

}  // namespace Platform
