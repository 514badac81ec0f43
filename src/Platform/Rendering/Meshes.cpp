/*
 * Generates the unit shapes and keeps the models registered at run time. The shape functions hand
 * positions and normals to a Builder, which works out each triangle's winding from the normals, so
 * a shape need not care which way round it lists its corners. Ids below PrimitiveMeshCount select
 * a shape, and higher ones index a registry shared by Register, Count, NameOf and Build. Append
 * merges posed, tinted parts into one mesh, which Register can then store under a name. Indices
 * are 16 bits wide, so one mesh can address at most 65536 vertices.
 */
#include "Platform/Rendering/Meshes.h"

#include <cmath>
#include <numbers>
#include <unordered_map>

namespace Platform {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// Collects one mesh. Vertices must be added before the triangles that use them, and corners where
// flat faces meet are added once per face, because each face needs its own normal there.
class Builder {
public:
    uint16_t Vertex(Vector3 position, Vector3 normal) {
        // Callers may pass a normal of any length except zero.
        data.vertices.push_back({position, glm::normalize(normal)});
        return uint16_t(data.vertices.size() - 1);
    }
    // Orders the corners so that the triangle faces along its vertices' normals; degenerate
    // triangles (at a sphere's poles) are dropped.
    void Triangle(uint16_t a, uint16_t b, uint16_t c) {
        const Vector3& pa = data.vertices[a].position;
        const Vector3 face = glm::cross(data.vertices[b].position - pa, data.vertices[c].position - pa);
        // The cross product is twice the triangle's area long, so this drops areas below about
        // 5e-7.
        if (glm::dot(face, face) < 1e-12f) return;
        const Vector3 normal = data.vertices[a].normal + data.vertices[b].normal + data.vertices[c].normal;
        // Swapping two corners reverses the face. Rim corners at 0° and 90° around a centre give a
        // face along −y, so an upward disc is swapped and a downward one is kept. The three
        // normals are summed because they differ on round shapes.
        if (glm::dot(face, normal) < 0.0f) std::swap(b, c);
        data.indices.insert(data.indices.end(), {a, b, c});
    }
    void Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {  // corners in order around the edge
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A flat convex polygon, its corners in order around it.
    void Polygon(const std::vector<Vector3>& corners, Vector3 normal) {
        // A fan from the first corner: n corners make n − 2 triangles, so a hexagon makes 4. The
        // corners are added in a row, which puts corner i at `first + i`.
        const uint16_t first = Vertex(corners[0], normal);
        for (size_t i = 1; i < corners.size(); ++i) Vertex(corners[i], normal);
        for (size_t i = 1; i + 1 < corners.size(); ++i) Triangle(first, uint16_t(first + i), uint16_t(first + i + 1));
    }
    // Rows of rings around y, each ring (y, radius, normal's y and radial weight), joined in order.
    struct Ring {
        float y, radius;
        float normalY, normalRadial;
    };
    // Each ring gets segments + 1 vertices, the last in the same place as the first, so column s +
    // 1 exists for every segment and no index has to wrap around.
    void Revolve(const std::vector<Ring>& rings, int segments) {
        const uint16_t base = uint16_t(data.vertices.size());
        for (const Ring& ring : rings)
            for (int s = 0; s <= segments; ++s) {
                const float angle = 2.0f * Pi * float(s) / float(segments);
                const Vector3 radial(std::cos(angle), 0.0f, std::sin(angle));
                Vertex(radial * ring.radius + Vector3(0, ring.y, 0),
                       radial * ring.normalRadial + Vector3(0, ring.normalY, 0));
            }
        const int stride = segments + 1;
        for (size_t r = 0; r + 1 < rings.size(); ++r)
            for (int s = 0; s < segments; ++s) {
                const auto at = [&](size_t row, int column) {
                    return uint16_t(base + row * size_t(stride) + size_t(column));
                };
                Quad(at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
            }
    }
    // A flat disc at height y facing up (+1) or down (−1).
    void Disc(float y, float radius, float facing, int segments) {
        // The centre comes first and the rim follows it, hence the offsets of 1 and 2 below.
        const uint16_t centre = Vertex({0, y, 0}, {0, facing, 0});
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * Pi * float(s) / float(segments);
            Vertex({std::cos(angle) * radius, y, std::sin(angle) * radius}, {0, facing, 0});
        }
        for (int s = 0; s < segments; ++s) Triangle(centre, uint16_t(centre + 1 + s), uint16_t(centre + 2 + s));
    }

    MeshData data;
};
}  // namespace

const char* PrimitiveMeshName(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::HexPrism: return "HexPrism";
        case PrimitiveMesh::Box: return "Box";
        case PrimitiveMesh::Cylinder: return "Cylinder";
        case PrimitiveMesh::Sphere: return "Sphere";
        case PrimitiveMesh::Cone: return "Cone";
        case PrimitiveMesh::Capsule: return "Capsule";
        case PrimitiveMesh::Quad: return "Quad";
        case PrimitiveMesh::HexPrismTop: return "HexPrismTop";
    }
    return "?";
}

namespace {
// A model's place in `models` fixes its id, so entries must not be removed or reordered once an id
// has been handed out.
struct Registry {
    std::vector<std::pair<std::string, MeshData>> models;
    std::unordered_map<std::string, size_t> byName;
};
// Created on first use, so a model can be registered even while other globals are still being
// initialised.
Registry& Models() {
    static Registry registry;
    return registry;
}
}  // namespace

PrimitiveMesh Meshes::Register(const std::string& name, MeshData mesh) {
    Registry& r = Models();
    // For a known name the new mesh is discarded, even if it differs from the stored one.
    if (const auto found = r.byName.find(name); found != r.byName.end())
        return PrimitiveMesh(PrimitiveMeshCount + found->second);
    // The size before the append is the new model's index, so the name has to go in first. The
    // first model gets id 8, the next 9.
    r.byName.emplace(name, r.models.size());
    r.models.emplace_back(name, std::move(mesh));
    return PrimitiveMesh(PrimitiveMeshCount + r.models.size() - 1);
}

int Meshes::Count() { return PrimitiveMeshCount + int(Models().models.size()); }

std::string Meshes::NameOf(PrimitiveMesh mesh) {
    // For a primitive this subtraction wraps to a huge number, which is used only after the id
    // check below.
    const size_t model = size_t(mesh) - PrimitiveMeshCount;
    if (int(mesh) >= PrimitiveMeshCount) return model < Models().models.size() ? Models().models[model].first : "?";
    return PrimitiveMeshName(mesh);
}

void Meshes::Append(MeshData& into, const MeshData& part, const Matrix4& pose, const Color& paint) {
    // The inverse transpose keeps normals perpendicular under uneven scaling: with x scaled by 2,
    // (1, 1, 0) turns towards (0.5, 1, 0). The pose must be invertible, so no axis may be scaled
    // to zero.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(pose)));
    // A negative determinant, such as from a scale of (−1, 1, 1), turns triangles inside out;
    // exchanging two corners below turns them back.
    const bool mirrored = glm::determinant(glm::mat3(pose)) < 0.0f;
    // The part's indices start at zero and are shifted past the vertices already present. `part`
    // must not be `into` itself, since the loop grows one while reading the other.
    const uint16_t base = uint16_t(into.vertices.size());
    for (const MeshVertex& v : part.vertices)
        into.vertices.push_back(
            {Vector3(pose * glm::vec4(v.position, 1.0f)), glm::normalize(normals * v.normal),
             Color(v.color.r * paint.r, v.color.g * paint.g, v.color.b * paint.b, v.color.a * paint.a)});
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const uint16_t a = uint16_t(base + part.indices[i]), b = uint16_t(base + part.indices[i + 1]),
                       c = uint16_t(base + part.indices[i + 2]);
        if (mirrored)
            into.indices.insert(into.indices.end(), {a, c, b});
        else
            into.indices.insert(into.indices.end(), {a, b, c});
    }
}

MeshData Meshes::Build(PrimitiveMesh mesh) {
    // Registered models are returned as copies, so changing the result leaves the registry as it
    // was.
    if (int(mesh) >= PrimitiveMeshCount) {
        const size_t model = size_t(mesh) - PrimitiveMeshCount;
        return model < Models().models.size() ? Models().models[model].second : MeshData{};
    }
    switch (mesh) {
        case PrimitiveMesh::HexPrism: return HexPrism();
        case PrimitiveMesh::Box: return Box();
        case PrimitiveMesh::Cylinder: return Cylinder();
        case PrimitiveMesh::Sphere: return Sphere();
        case PrimitiveMesh::Cone: return Cone();
        case PrimitiveMesh::Capsule: return Capsule();
        case PrimitiveMesh::Quad: return Quad();
        case PrimitiveMesh::HexPrismTop: return HexPrism(false);
    }
    return {};
}

// Every face has its own vertices for flat shading: 36 vertices and 20 triangles, or 30 and 16
// without the bottom.
MeshData Meshes::HexPrism(bool withBottom) {
    Builder b;
    std::vector<Vector3> top, bottom;
    for (int i = 0; i < 6; ++i) {
        const float angle = Pi / 3.0f * float(i);
        top.push_back({0.5f * std::cos(angle), 0.5f, 0.5f * std::sin(angle)});
        bottom.push_back({0.5f * std::cos(angle), -0.5f, 0.5f * std::sin(angle)});
    }
    b.Polygon(top, {0, 1, 0});
    if (withBottom) b.Polygon(bottom, {0, -1, 0});
    for (int i = 0; i < 6; ++i) {
        const int next = (i + 1) % 6;
        // The side's normal points midway between its two corners: 30° for the side from 0° to
        // 60°.
        const float middle = Pi / 3.0f * (float(i) + 0.5f);
        b.Polygon({top[size_t(i)], top[size_t(next)], bottom[size_t(next)], bottom[size_t(i)]},
                  {std::cos(middle), 0, std::sin(middle)});
    }
    return b.data;
}

MeshData Meshes::Box() {
    Builder b;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            Vector3 normal(0.0f);
            normal[axis] = side;
            Vector3 u(0.0f), v(0.0f);
            // u and v span the face along the other two axes. For the +x face the centre is (0.5,
            // 0, 0), u is (0, 0.5, 0) and v is (0, 0, 0.5).
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            const Vector3 centre = normal * 0.5f;
            b.Polygon({centre - u - v, centre + u - v, centre + u + v, centre - u + v}, normal);
        }
    return b.data;
}

MeshData Meshes::Cylinder(int segments) {
    Builder b;
    // Side and caps have separate rims, as their normals differ by a right angle.
    b.Revolve({{0.5f, 0.5f, 0, 1}, {-0.5f, 0.5f, 0, 1}}, segments);
    b.Disc(0.5f, 0.5f, 1.0f, segments);
    b.Disc(-0.5f, 0.5f, -1.0f, segments);
    return b.data;
}

// Rings run from the top pole to the bottom one, and a point's normal is its direction from the
// centre. The pole rings have no radius, so one triangle of each quad there is dropped: the
// default sizes leave 528.
MeshData Meshes::Sphere(int segments, int ringCount) {
    Builder b;
    std::vector<Builder::Ring> rings;
    for (int r = 0; r <= ringCount; ++r) {
        const float polar = Pi * float(r) / float(ringCount);
        rings.push_back({0.5f * std::cos(polar), 0.5f * std::sin(polar), std::cos(polar), std::sin(polar)});
    }
    b.Revolve(rings, segments);
    return b.data;
}

MeshData Meshes::Prism(int sides, float topScale) {
    Builder b;
    std::vector<Vector3> top, bottom;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * Pi * float(i) / float(sides);
        const Vector3 radial(std::cos(angle), 0.0f, std::sin(angle));
        top.push_back(radial * (0.5f * topScale) + Vector3(0, 0.5f, 0));
        bottom.push_back(radial * 0.5f + Vector3(0, -0.5f, 0));
    }
    // With `topScale` 0 the top corners all meet in the apex, so there is no top face and each
    // side is a single triangle.
    if (topScale > 0.0f) b.Polygon(top, {0, 1, 0});
    b.Polygon(bottom, {0, -1, 0});
    // Each side leans in by the narrowing: radius 0.5 (1 - topScale) over height 1.
    const float lean = 0.5f * (1.0f - topScale);
    for (int i = 0; i < sides; ++i) {
        const size_t a = size_t(i), next = size_t((i + 1) % sides);
        const float middle = 2.0f * Pi * (float(i) + 0.5f) / float(sides);
        // A side's middle is closer to the axis than its corners by the factor cos(π / sides), and
        // leans in by that much less. A four-sided pyramid has 0.5 × 0.707, so its normal rises
        // about 0.354 for each 1 outwards.
        const Vector3 normal(std::cos(middle), lean * std::cos(Pi / float(sides)), std::sin(middle));
        if (topScale > 0.0f)
            b.Polygon({top[a], top[next], bottom[next], bottom[a]}, normal);
        else
            b.Polygon({top[a], bottom[next], bottom[a]}, normal);
    }
    return b.data;
}

// One-sided: there is no face underneath.
MeshData Meshes::Disc(int sides) {
    Builder b;
    std::vector<Vector3> corners;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * Pi * float(i) / float(sides);
        corners.push_back({0.5f * std::cos(angle), 0.0f, 0.5f * std::sin(angle)});
    }
    b.Polygon(corners, {0, 1, 0});
    return b.data;
}

MeshData Meshes::Cone(int segments) {
    Builder b;
    // The side's normal leans up by the slope: radius 0.5 over height 1.
    const Vector3 slope = glm::normalize(Vector3(1.0f, 0.5f, 0.0f));
    const uint16_t first = uint16_t(b.data.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2.0f * Pi * float(s) / float(segments);
        const Vector3 radial(std::cos(angle), 0.0f, std::sin(angle));
        // Neighbouring segments share these rim vertices, which keeps the shading smooth around
        // the side.
        b.Vertex(radial * 0.5f + Vector3(0, -0.5f, 0), radial * slope.x + Vector3(0, slope.y, 0));
    }
    for (int s = 0; s < segments; ++s) {
        // One apex per segment, so each side triangle gets the normal of its own middle.
        const float angle = 2.0f * Pi * (float(s) + 0.5f) / float(segments);
        const Vector3 radial(std::cos(angle), 0.0f, std::sin(angle));
        const uint16_t apex = b.Vertex({0, 0.5f, 0}, radial * slope.x + Vector3(0, slope.y, 0));
        b.Triangle(uint16_t(first + s), uint16_t(first + s + 1), apex);
    }
    b.Disc(-0.5f, 0.5f, -1.0f, segments);
    return b.data;
}

MeshData Meshes::Capsule() {
    Builder b;
    std::vector<Builder::Ring> rings;
    const int half = SphereRings / 2;
    // The equator ring twice, once per half sphere: the band between them is the cylinder.
    for (int r = 0; r <= SphereRings; ++r) {
        const float polar = Pi * float(r) / float(SphereRings);
        const Builder::Ring ring{0.5f * std::cos(polar), 0.5f * std::sin(polar), std::cos(polar), std::sin(polar)};
        // The ring at `half` passes both tests and lands at y = 0.5 and at y = −0.5, while the
        // poles end up at 1 and −1. SphereRings must be even for that ring to be the equator.
        if (r <= half) rings.push_back({ring.y + 0.5f, ring.radius, ring.normalY, ring.normalRadial});
        if (r >= half) rings.push_back({ring.y - 0.5f, ring.radius, ring.normalY, ring.normalRadial});
    }
    b.Revolve(rings, RoundSegments);
    return b.data;
}

MeshData Meshes::Quad() {
    Builder b;
    b.Polygon({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, {0, 0, -1});
    return b.data;
}

}  // namespace Platform
