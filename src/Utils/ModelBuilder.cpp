#include "Utils/ModelBuilder.h"

#include "Platform/GameObject.h"
#include "Platform/Rendering/MeshRenderer.h"

namespace Hexhold {

using Platform::Matrix4;
using Platform::Vector3;

void ModelBuilder::Add(const Platform::MeshData& piece, const Vector3& centre, const Vector3& size,
                       const Vector3& turn) {
    const Platform::Quaternion rotation(glm::radians(turn));
    const Matrix4 pose =
        glm::translate(Matrix4(1.0f), centre) * glm::toMat4(rotation) * glm::scale(Matrix4(1.0f), size);
    Platform::Meshes::Append(data, piece, pose);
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
    Platform::MeshData moved;
    Platform::Meshes::Append(moved, data, pose);
    data = std::move(moved);
    return *this;
}

ModelBuilder& ModelBuilder::Merge(const ModelBuilder& part, const Platform::Color& paint) {
    Platform::Meshes::Append(data, part.data, Matrix4(1.0f), paint);
    return *this;
}

Platform::PrimitiveMesh ModelBuilder::Register(const std::string& name) const {
    return Platform::Meshes::Register(name, data);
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

Platform::PrimitiveMesh ModelBuilder::FlatDisc() {
    return Platform::Meshes::Register("Flat disc", Platform::Meshes::Disc(10));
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
