/*
 * Each added shape is posed into one shared vertex and index list, while a piece record remembers
 * its index range and the planes of its posed triangles. Box, Prism and Ball go through Add to
 * Append, as Merge and Transform do directly, so the planes match the geometry as it now stands.
 * Nothing is removed while building: Visible() filters triangles into a fresh mesh when Register
 * or Triangles asks, which leaves the builder free to grow further.
 */
#include "Utils/ModelBuilder.h"

#include "Platform/GameObject.h"
#include "Platform/Rendering/MeshRenderer.h"

namespace Hexhold {

using Platform::Matrix4;
using Platform::Vector3;

namespace {
// How far a corner may stand off a piece's face and still count as on it, in the model's units.
constexpr float OnFace = 1e-4f;

// Crosses two edges of the triangle starting at index `first`, so the winding decides which way
// the normal points. A triangle without area gives the zero vector instead of a division by zero,
// and Append tests for that.
Vector3 FaceNormal(const Platform::MeshData& data, size_t first) {
    const Vector3& a = data.vertices[data.indices[first]].position;
    const Vector3 face = glm::cross(data.vertices[data.indices[first + 1]].position - a,
                                    data.vertices[data.indices[first + 2]].position - a);
    const float length = glm::length(face);
    return length > 0.0f ? face / length : Vector3(0.0f);
}
}  // namespace

void ModelBuilder::Add(const Platform::MeshData& piece, const Vector3& centre, const Vector3& size,
                       const Vector3& turn) {
    const Platform::Quaternion rotation(glm::radians(turn));
    // Applied right to left: the size stretches the piece along its own axes, then it turns, then
    // it moves. Scaling after the turn would skew a turned piece.
    const Matrix4 pose =
        glm::translate(Matrix4(1.0f), centre) * glm::toMat4(rotation) * glm::scale(Matrix4(1.0f), size);
    ModelBuilder one;
    one.data = piece;
    // The planes stay empty here because Append derives them from the posed triangles.
    one.pieces.push_back({0, piece.indices.size(), {}, Vector3(0.0f)});
    Append(one, pose, Platform::Color::White());
}

void ModelBuilder::Append(const ModelBuilder& part, const Matrix4& pose, const Platform::Color& paint) {
    // Taken before the mesh grows, since the part's index ranges start at 0 and must be shifted
    // past what is already held.
    const size_t base = data.indices.size();
    Platform::Meshes::Append(data, part.data, pose, paint);
    // The inverse transpose keeps a direction perpendicular to its face under uneven scaling; it
    // needs a pose that can be inverted.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(pose)));
    for (const Piece& from : part.pieces) {
        Piece& piece = pieces.emplace_back();
        piece.firstIndex = base + from.firstIndex;
        piece.indexCount = from.indexCount;
        if (from.underside != Vector3(0.0f)) piece.underside = glm::normalize(normals * from.underside);
        for (size_t i = piece.firstIndex; i + 2 < piece.firstIndex + piece.indexCount; i += 3) {
            const Vector3 normal = FaceNormal(data, i);
            // A face at y = 0.5 pointing up is stored as (0, 1, 0, 0.5). Two triangles of one flat
            // face store the same plane twice, which merely repeats a test.
            if (normal != Vector3(0.0f))
                piece.planes.emplace_back(normal, glm::dot(normal, data.vertices[data.indices[i]].position));
        }
    }
}

ModelBuilder& ModelBuilder::HideUndersides() {
    // Marks the pieces present now; ones added later keep their undersides. A later Transform or
    // Merge carries the direction along, turned with the piece.
    for (Piece& piece : pieces) piece.underside = Vector3(0.0f, -1.0f, 0.0f);
    return *this;
}

Platform::MeshData ModelBuilder::Visible() const {
    // A face inside another (convex, closed) piece is covered by it, and so is one lying against
    // it and facing into it; one lying on its surface facing out shows, as the piece's own does.
    const auto hiddenBy = [](const Piece& other, const Vector3(&corners)[3], const Vector3& normal) {
        bool onItsSurface = false;
        for (const Platform::Vector4& plane : other.planes) {
            const Vector3 outward(plane);
            bool onThisFace = true;
            for (const Vector3& corner : corners) {
                const float off = glm::dot(outward, corner) - plane.w;
                // One corner outside one plane is enough to keep the triangle, so a face only
                // partly buried is never cut or dropped.
                if (off > OnFace) return false;
                if (off < -OnFace) onThisFace = false;
            }
            if (onThisFace && glm::dot(outward, normal) > 0.0f) onItsSurface = true;
        }
        // Take unit boxes centred at y = 0 and y = 1. The lower one's top lies on the upper one's
        // bottom plane (0, -1, 0, -0.5), but the normals oppose, so it counts as hidden.
        return !onItsSurface;
    };
    Platform::MeshData visible;
    // Maps each old vertex to its new index, -1 until first used, so shared vertices are copied
    // once and unused ones not at all.
    std::vector<int> kept(data.vertices.size(), -1);
    for (const Piece& piece : pieces)
        for (size_t i = piece.firstIndex; i + 2 < piece.firstIndex + piece.indexCount; i += 3) {
            const Vector3 normal = FaceNormal(data, i);
            // Passes only faces within about 2.5 degrees of the underside direction; a piece with
            // none set has a zero vector, whose dot product of 0 never matches.
            if (glm::dot(normal, piece.underside) > 0.999f) continue;
            const Vector3 corners[3] = {data.vertices[data.indices[i]].position,
                                        data.vertices[data.indices[i + 1]].position,
                                        data.vertices[data.indices[i + 2]].position};
            bool hidden = false;
            for (const Piece& other : pieces)
                if (&other != &piece && hiddenBy(other, corners, normal)) {
                    hidden = true;
                    break;
                }
            if (hidden) continue;
            for (size_t k = i; k < i + 3; ++k) {
                int& at = kept[data.indices[k]];
                if (at < 0) {
                    at = int(visible.vertices.size());
                    visible.vertices.push_back(data.vertices[data.indices[k]]);
                }
                // Indices are 16 bits wide, so the kept vertices must number at most 65,536.
                visible.indices.push_back(uint16_t(at));
            }
        }
    return visible;
}

ModelBuilder& ModelBuilder::Box(const Vector3& centre, const Vector3& size, const Vector3& turn) {
    static const Platform::MeshData box = Platform::Meshes::Box();
    Add(box, centre, size, turn);
    return *this;
}

ModelBuilder& ModelBuilder::Prism(int sides, const Vector3& centre, const Vector3& size, const Vector3& turn,
                                  float topScale) {
    Add(Platform::Meshes::Prism(sides, topScale), centre, size, turn);
    return *this;
}

ModelBuilder& ModelBuilder::Ball(const Vector3& centre, const Vector3& size, int segments, int rings) {
    Add(Platform::Meshes::Sphere(segments, rings), centre, size, {});
    return *this;
}

ModelBuilder& ModelBuilder::Transform(const Matrix4& pose) {
    // A separate builder is needed because Append adds to its target: appending in place would
    // leave the unmoved pieces beside the moved ones.
    ModelBuilder moved;
    moved.Append(*this, pose, Platform::Color::White());
    *this = std::move(moved);
    return *this;
}

ModelBuilder& ModelBuilder::Merge(const ModelBuilder& part, const Platform::Color& paint) {
    Append(part, Matrix4(1.0f), paint);
    return *this;
}

Platform::PrimitiveMesh ModelBuilder::Register(const std::string& name) const {
    // Visible() runs before the name is looked up, so its cost, each triangle against the other
    // pieces, is paid on every call.
    return Platform::Meshes::Register(name, Visible());
}

Platform::MeshRenderer* ModelBuilder::AddRenderer(Platform::GameObject* go, Platform::PrimitiveMesh mesh,
                                                  const std::string& material, const Platform::Color& color) {
    auto* renderer = go->AddComponent<Platform::MeshRenderer>(mesh, material);
    renderer->color = color;
    return renderer;
}

Platform::MeshRenderer* ModelBuilder::AddPiece(const std::string& name, Platform::Transform* parent,
                                               Platform::PrimitiveMesh mesh, const std::string& material,
                                               const Platform::Vector3& position, const Platform::Vector3& scale) {
    Platform::GameObject* go = Platform::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    return go->AddComponent<Platform::MeshRenderer>(mesh, material);
}

Platform::PrimitiveMesh ModelBuilder::LowPoly(Platform::PrimitiveMesh mesh) {
    using Platform::Meshes;
    // Each is built once: a projectile made in the middle of a battle only looks its model up.
    switch (mesh) {
        case Platform::PrimitiveMesh::Cylinder: {
            static const Platform::PrimitiveMesh cylinder = Meshes::Register("Low cylinder", Meshes::Prism(8));
            return cylinder;
        }
        case Platform::PrimitiveMesh::Sphere: {
            static const Platform::PrimitiveMesh ball = Meshes::Register("Low ball", Meshes::Sphere(8, 5));
            return ball;
        }
        case Platform::PrimitiveMesh::Cone: {
            static const Platform::PrimitiveMesh cone = Meshes::Register("Low cone", Meshes::Prism(8, 0.0f));
            return cone;
        }
        case Platform::PrimitiveMesh::Capsule: {
            // The body spans y -0.5 to 0.5 and each pointed cap adds 0.5, making a height of 2;
            // the lower cap is turned 180 degrees about x to point down.
            static const Platform::PrimitiveMesh capsule =
                ModelBuilder()
                    .Prism(6, Vector3(0.0f), Vector3(1.0f))
                    .Prism(6, {0.0f, 0.75f, 0.0f}, {1.0f, 0.5f, 1.0f}, {}, 0.0f)
                    .Prism(6, {0.0f, -0.75f, 0.0f}, {1.0f, 0.5f, 1.0f}, {180.0f, 0.0f, 0.0f}, 0.0f)
                    .Register("Low capsule");
            return capsule;
        }
        default: return mesh;
    }
}

}  // namespace Hexhold
