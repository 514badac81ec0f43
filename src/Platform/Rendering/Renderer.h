#pragma once
#include "Platform/Component.h"

namespace Platform {

class RenderList;

enum class RenderKind { Mesh, Line, Trail, Particles, Text, Sprite, Background, BlobShadow };
inline constexpr int RenderKindCount = 8;

// Base of every component that puts something on screen. It holds data only; while it is
// enabled in an active hierarchy it is listed in its world's RenderList, which the drawing
// backend walks each frame (and headless runs simply never draw).
//
// A subclass that overrides OnEnable or OnDisable calls this class's version.
class Renderer : public Component {
public:
    ~Renderer() override;

    RenderKind renderKind() const { return kind; }
    // Listed for drawing now.
    bool isListed() const { return list != nullptr && slot >= 0; }

protected:
    explicit Renderer(RenderKind kind) : kind(kind) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderList;
    RenderKind kind;
    RenderList* list = nullptr;  // the world's list this renderer has been known to
    int slot = -1;               // its index in that list while listed
};

}  // namespace Platform
