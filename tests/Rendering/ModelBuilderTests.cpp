#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Rendering/Meshes.h"
#include "Utils/ModelBuilder.h"

using namespace Hexhold;
using Platform::Vector3;

namespace {
bool HasFaceAt(const Platform::MeshData& mesh, const Vector3& point, const Vector3& normal) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
        const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
        if (glm::distance(n, normal) > 1e-4f || std::abs(glm::dot(n, point - a)) > 1e-4f) continue;
        // The point within the triangle: on the inner side of each edge.
        if (glm::dot(glm::cross(b - a, point - a), n) >= -1e-6f &&
            glm::dot(glm::cross(c - b, point - b), n) >= -1e-6f && glm::dot(glm::cross(a - c, point - c), n) >= -1e-6f)
            return true;
    }
    return false;
}
}  // namespace

// The registered mesh leaves out the faces that never show; what shows stays.
TEST(ModelBuilder, LeavesOutHiddenFaces) {
    struct Case {
        const char* name;
        std::function<void(ModelBuilder&)> build;
        int triangles;
        Vector3 shownAt, shownFacing;  // a face that must stay
        Vector3 goneAt, goneFacing;    // a face that must go (zero: none)
    };
    const Case cases[] = {
        {"a box alone keeps every face",
         [](ModelBuilder& b) { b.Box({}, Vector3(1.0f)); },
         12,
         {0.0f, -0.5f, 0.0f},
         {0, -1, 0},
         {},
         {}},
        {"a box inside a bigger one is hidden",
         [](ModelBuilder& b) {
             b.Box({}, Vector3(2.0f)).Box({0.2f, 0.0f, 0.0f}, Vector3(0.5f));
         },
         12,
         {1.0f, 0.0f, 0.0f},
         {1, 0, 0},
         {0.45f, 0.0f, 0.0f},
         {1, 0, 0}},
        // A block on a wider one: its bottom lies on the other's top, facing into it; the wider
        // top still shows around it.
        {"a face lying against another piece",
         [](ModelBuilder& b) {
             b.Box({}, Vector3(2.0f, 1.0f, 2.0f)).Box({0.0f, 1.0f, 0.0f}, Vector3(1.0f));
         },
         22,
         {0.9f, 0.5f, 0.9f},
         {0, 1, 0},
         {0.0f, 0.5f, 0.0f},
         {0, -1, 0}},
        // Two flush tops facing the same way both stay, or one would be lost with the other.
        {"faces flush and facing the same way stay",
         [](ModelBuilder& b) { b.Box({}, Vector3(1.0f)).Box({}, Vector3(1.0f)); },
         24,
         {0.0f, 0.5f, 0.0f},
         {0, 1, 0},
         {},
         {}},
        // Poking out of another piece, a piece keeps what stands outside; its end inside goes.
        {"a piece poking out",
         [](ModelBuilder& b) {
             b.Box({}, Vector3(1.0f)).Box({0.6f, 0.0f, 0.0f}, Vector3(0.5f));
         },
         22,
         {0.6f, 0.25f, 0.0f},
         {0, 1, 0},
         {0.35f, 0.0f, 0.0f},
         {-1, 0, 0}},
        {"undersides of a model seen from above",
         [](ModelBuilder& b) { b.Prism(6, {}, Vector3(1.0f)).HideUndersides(); },
         16,
         {0.0f, 0.5f, 0.0f},
         {0, 1, 0},
         {0.0f, -0.5f, 0.0f},
         {0, -1, 0}},
        // Hidden as undersides in the frame they were built in, turned with the model after.
        {"undersides follow a later turn",
         [](ModelBuilder& b) {
             b.Box({}, Vector3(1.0f))
                 .HideUndersides()
                 .Transform(glm::toMat4(glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0))));
         },
         10,
         {0.0f, -0.5f, 0.0f},
         {0, -1, 0},
         {0.0f, 0.0f, -0.5f},
         {0, 0, -1}},
        // Merged parts hide each other's faces as pieces of one model.
        {"across merged parts",
         [](ModelBuilder& b) {
             ModelBuilder inner;
             inner.Box({}, Vector3(0.5f));
             b.Box({}, Vector3(1.0f)).Merge(inner, Platform::Color::White());
         },
         12,
         {0.5f, 0.0f, 0.0f},
         {1, 0, 0},
         {0.25f, 0.0f, 0.0f},
         {1, 0, 0}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBuilder b;
        c.build(b);
        EXPECT_EQ(b.Triangles(), c.triangles);
        const Platform::MeshData mesh = Platform::Meshes::Build(b.Register("hidden faces " + std::to_string(n++)));
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        EXPECT_TRUE(HasFaceAt(mesh, c.shownAt, c.shownFacing));
        if (c.goneFacing != Vector3(0.0f)) {
            EXPECT_FALSE(HasFaceAt(mesh, c.goneAt, c.goneFacing));
        }
        // Every vertex kept is used by a triangle kept.
        std::vector<bool> used(mesh.vertices.size(), false);
        for (uint16_t i : mesh.indices) used[i] = true;
        for (bool u : used) EXPECT_TRUE(u);
    }
}
