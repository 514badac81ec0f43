#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Platform/Rendering/Meshes.h"

using namespace Platform;

namespace {
// The volume enclosed, by the divergence theorem: positive when every triangle faces outwards.
float SignedVolume(const MeshData& mesh) {
    // Each triangle forms a tetrahedron with the origin, of signed volume a · (b × c) / 6. On a
    // closed surface the parts outside the mesh cancel out, so the sum does not depend on where
    // the origin lies. A mesh without triangles gives 0.
    float volume = 0.0f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.vertices[mesh.indices[i]].position;
        const Vector3& b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector3& c = mesh.vertices[mesh.indices[i + 2]].position;
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return volume;
}

bool HasVertexAt(const MeshData& mesh, const Vector3& position) {
    // Compared with a tolerance, because corners computed through sine and cosine need not match
    // to the last bit.
    for (const MeshVertex& v : mesh.vertices)
        if (glm::distance(v.position, position) < 1e-5f) return true;
    return false;
}
}  // namespace

TEST(Meshes, EveryPrimitiveIsSizedOrientedAndCounted) {
    constexpr float Pi = std::numbers::pi_v<float>;
    const int round = Meshes::RoundSegments, rings = Meshes::SphereRings;
    struct Case {
        PrimitiveMesh mesh;
        int vertices, triangles;
        Vector3 extent;  // half size along each axis
        float volume;    // 0: an open surface
        float volumeTolerance;
    };
    const Case cases[] = {
        // Flat faces get their own corners: top and bottom hexagons of 6, six sides of 4. Corners
        // reach 0.5 along x; the flat sides are √3/4 from the axis along z.
        {PrimitiveMesh::HexPrism,
         6 + 6 + 6 * 4,
         4 + 4 + 6 * 2,
         {0.5f, 0.5f, std::sqrt(3.0f) / 4.0f},
         3.0f * std::sqrt(3.0f) / 8.0f,
         1e-4f},
        {PrimitiveMesh::HexPrismTop, 6 + 6 * 4, 4 + 6 * 2, {0.5f, 0.5f, std::sqrt(3.0f) / 4.0f}, 0.0f, 0.0f},
        {PrimitiveMesh::Box, 24, 12, {0.5f, 0.5f, 0.5f}, 1.0f, 1e-4f},
        {PrimitiveMesh::Cylinder, 4 * (round + 1) + 2, 4 * round, {0.5f, 0.5f, 0.5f}, Pi / 4.0f, 0.02f},
        {PrimitiveMesh::Sphere,
         (rings + 1) * (round + 1),
         round * (2 * rings - 2),
         {0.5f, 0.5f, 0.5f},
         Pi / 6.0f,
         0.03f},
        {PrimitiveMesh::Cone, (round + 1) + round + (round + 2), 2 * round, {0.5f, 0.5f, 0.5f}, Pi / 12.0f, 0.02f},
        {PrimitiveMesh::Capsule,
         (rings + 2) * (round + 1),
         round * 2 * rings,
         {0.5f, 1.0f, 0.5f},
         Pi / 4.0f + Pi / 6.0f,
         0.03f},
        {PrimitiveMesh::Quad, 4, 2, {0.5f, 0.5f, 0.0f}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PrimitiveMeshName(c.mesh));
        const MeshData mesh = Meshes::Build(c.mesh);
        EXPECT_EQ(int(mesh.vertices.size()), c.vertices);
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        Vector3 low(1e9f), high(-1e9f);
        for (const MeshVertex& v : mesh.vertices) {
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis], c.extent[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(low[axis], -c.extent[axis], 1e-4f) << "axis " << axis;
        }
        // Each triangle faces the way its corners' normals say, i.e. outwards.
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& cc = mesh.vertices[mesh.indices[i + 2]];
            const Vector3 face = glm::cross(b.position - a.position, cc.position - a.position);
            EXPECT_GT(glm::dot(face, a.normal + b.normal + cc.normal), 0.0f) << "triangle " << i / 3;
        }
        if (c.volume > 0.0f) {
            EXPECT_NEAR(SignedVolume(mesh), c.volume, c.volume * c.volumeTolerance + 1e-5f);
        }
    }
}

TEST(Meshes, HexPrismIsFlatToppedWithCornersEverySixtyDegrees) {
    const MeshData hex = Meshes::HexPrism();
    for (int i = 0; i < 6; ++i) {
        // Corner 0 lies on +x and the others follow in steps of 60 degrees; corner 1 is at about
        // (0.25, 0.433) in x and z.
        const float angle = std::numbers::pi_v<float> / 3.0f * float(i);
        const Vector3 corner(0.5f * std::cos(angle), 0.5f, 0.5f * std::sin(angle));
        EXPECT_TRUE(HasVertexAt(hex, corner)) << "top corner at " << i * 60 << " degrees";
        EXPECT_TRUE(HasVertexAt(hex, {corner.x, -0.5f, corner.z})) << "bottom corner at " << i * 60 << " degrees";
    }
    // Flat sides face 30°, 90°, …: the side towards +z is a flat face, so the top edge is flat.
    int facingZ = 0;
    for (const MeshVertex& v : hex.vertices) facingZ += glm::distance(v.normal, Vector3(0, 0, 1)) < 1e-5f ? 1 : 0;
    // Exactly the four corners of one side, as sides do not share vertices; normals blended across
    // the edges would give a different count.
    EXPECT_EQ(facingZ, 4);
}

TEST(Meshes, QuadFacesACameraLookingAlongZ) {
    const MeshData quad = Meshes::Quad();
    // A camera looking along +z sees surfaces whose normals point back at it, along -z.
    for (const MeshVertex& v : quad.vertices) EXPECT_EQ(v.normal, Vector3(0, 0, -1));
}

TEST(Meshes, FacetedPiecesAndModelsBuiltFromThem) {
    // A prism of n sides encloses n/2 r² sin(2π/n) times its height; a pyramid a third of that.
    constexpr float Pi = std::numbers::pi_v<float>;
    for (int sides : {3, 6, 8}) {
        SCOPED_TRACE(sides);
        const float prism = 0.5f * float(sides) * 0.25f * std::sin(2.0f * Pi / float(sides));
        EXPECT_NEAR(SignedVolume(Meshes::Prism(sides)), prism, 1e-4f);
        EXPECT_NEAR(SignedVolume(Meshes::Prism(sides, 0.0f)), prism / 3.0f, 1e-4f);
        EXPECT_EQ(Meshes::Prism(sides).TriangleCount(), 2 * sides + 2 * (sides - 2));
    }
    // Pieces placed by a mirroring pose still face outwards; each keeps the colour it was painted
    // (a model of several colours in one mesh), the primitives' white by default.
    MeshData model;
    Meshes::Append(model, Meshes::Box(), glm::translate(Matrix4(1.0f), Vector3(2, 0, 0)));
    Meshes::Append(model, Meshes::Box(), glm::scale(Matrix4(1.0f), Vector3(-1.0f, 2.0f, 1.0f)), Color(1, 0.5f, 0));
    EXPECT_NEAR(SignedVolume(model), 3.0f, 1e-4f);
    EXPECT_TRUE(HasVertexAt(model, {2.5f, 0.5f, 0.5f}));
    for (const MeshVertex& v : model.vertices)
        EXPECT_EQ(v.color, v.position.x > 1.0f ? Color::White() : Color(1, 0.5f, 0)) << v.position.x;
    MeshData repainted;
    Meshes::Append(repainted, model, Matrix4(1.0f), Color(0.5f, 1, 1));
    EXPECT_EQ(repainted.vertices.back().color, Color(0.5f, 0.5f, 0));

    // A name registers once; its id draws the model and names it.
    const PrimitiveMesh id = Meshes::Register("test two boxes", model);
    EXPECT_GE(int(id), PrimitiveMeshCount);
    EXPECT_EQ(Meshes::Register("test two boxes", Meshes::Quad()), id);
    EXPECT_EQ(Meshes::Build(id).TriangleCount(), 24);
    EXPECT_EQ(Meshes::NameOf(id), "test two boxes");
    EXPECT_LT(int(id), Meshes::Count());
    EXPECT_TRUE(Meshes::Build(PrimitiveMesh(Meshes::Count())).indices.empty());
}
