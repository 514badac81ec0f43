#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Math.h"

namespace Platform {

// The primitive shapes a MeshRenderer draws. Each is built once at unit size, centred on its
// object's origin, and placed by the object's transform:
//   HexPrism  flat-topped, vertices at 0°, 60°, … 300° in the x–z plane, circumradius 0.5,
//             height 1 along y (the same shape HexPrismCollider describes)
//   HexPrismTop  the hex prism without its bottom face, for one only ever seen from above: the
//             bottom would only be culled, but the rasteriser still transforms and sets it up
//   Box       1 × 1 × 1
//   Cylinder  diameter 1, height 1 along y
//   Sphere    diameter 1
//   Cone      base diameter 1 at y = −0.5, apex at y = +0.5
//   Capsule   diameter 1, height 2 along y (two half spheres on a cylinder)
//   Quad      1 × 1 in the x–y plane, its face towards −z (seen by a camera looking along +z)
// Ids past the primitives name the models registered with Meshes::Register.
enum class PrimitiveMesh : uint16_t { HexPrism, Box, Cylinder, Sphere, Cone, Capsule, Quad, HexPrismTop };
inline constexpr int PrimitiveMeshCount = 8;

const char* PrimitiveMeshName(PrimitiveMesh mesh);

struct MeshVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    // Times the instance's colour: the primitives are white; a model of several colours is one
    // mesh, and so one draw among its kind, rather than a renderer per colour.
    Color color = Color::White();
};

// Triangles as an index list. Every triangle (a, b, c) has cross(b − a, c − a) along its outward
// normal; in the engine's left-handed world a face turned towards the viewer is therefore
// clockwise on screen.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;

    int TriangleCount() const { return int(indices.size() / 3); }
};

class Meshes {
public:
    // Segments around round shapes; enough for a cell-sized object on a phone.
    static constexpr int RoundSegments = 24;
    static constexpr int SphereRings = 12;

    // A primitive's or a registered model's triangles (empty for an unknown id).
    static MeshData Build(PrimitiveMesh mesh);

    static MeshData HexPrism(bool withBottom = true);
    static MeshData Box();
    static MeshData Cylinder(int segments = RoundSegments);
    static MeshData Sphere(int segments = RoundSegments, int rings = SphereRings);
    static MeshData Cone(int segments = RoundSegments);
    static MeshData Capsule();
    static MeshData Quad();
    // A prism of `sides` flat sides around y (a cylinder faceted, each side lit flat), circumradius
    // 0.5, height 1; `topScale` narrows the top (0 makes a pyramid).
    static MeshData Prism(int sides, float topScale = 1.0f);
    // A flat polygon of `sides` corners facing up, circumradius 0.5 (a blob shadow).
    static MeshData Disc(int sides);

    // Adds `part` placed by `pose` (its normals follow, a mirroring pose keeps faces outward), its
    // corners' colours times `paint`.
    static void Append(MeshData& into, const MeshData& part, const Matrix4& pose, const Color& paint = Color::White());

    // A model's mesh under a name, registered once (again with the same name: the first one's
    // id); the drawing backend uploads it when first drawn. Models are built once per kind, so
    // their renderers batch like primitives.
    static PrimitiveMesh Register(const std::string& name, MeshData mesh);
    // The number of meshes known: the primitives and every registered model.
    static int Count();
    // The registered model's name, or the primitive's.
    static std::string NameOf(PrimitiveMesh mesh);
};

}  // namespace Platform
