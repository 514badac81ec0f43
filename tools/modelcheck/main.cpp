// Every tower kind and merge grade and every unit kind from the game's own templates, standing in
// rows on a plain floor under the game's camera angle and light; draws them in a window, saves the
// screenshot (a sheet of the models for a reviewer) and checks it: a point of each model's body,
// on the face of its body colour that turns most to the camera, shows that colour as the light
// gives it, and the base tower kinds' silhouettes differ from one another. Run by ctest as
// window.modelcheck (under the Xvfb that scripts/test starts).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../common/WindowCheck.h"

constexpr const char* Tool = "modelcheck";

#ifdef HEXHOLD_HAS_GL
#include "../../bench/BenchContext.h"
#include "Platform/Camera.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/RenderList.h"
#include "Prefabs/TowerTemplates.h"
#include "Prefabs/UnitTemplates.h"
#include "Types/TowerType.h"
#include "Types/UnitType.h"
#include "Utils/Palette.h"

namespace {
using namespace Platform;
using WindowCheck::Hex;

constexpr int Tolerance = 10;  // rasterisation and 8-bit rounding, per channel
constexpr int WindowWidth = 576, WindowHeight = 1024;
constexpr int Columns = 4;
constexpr float Spacing = 1.3f;
// Two silhouettes differ when this share of the pixels either covers is covered by one alone.
constexpr float SilhouetteDifference = 0.15f;

struct Model {
    std::string name;
    GameObject* root = nullptr;
    Vector3 at{0.0f};
    bool baseTower = false;
    // The probe: a point on the model's body colour and the colour the light gives it there.
    Vector3 probe{0.0f};
    Color expected;
    bool hasProbe = false;
};

struct Triangle {
    Vector3 a, b, c;
    Vector3 normal;  // the corners' normals averaged: the shading at the centroid
    Color color;
    Color emission = Color::Black();
    bool unlit = false;
    float area = 0.0f;
    bool probed = false;  // on one of the parts the probe may pick
};

// Every opaque triangle of the model in world space.
std::vector<Triangle> TrianglesOf(GameObject* root, const std::vector<std::string>& parts) {
    std::vector<Triangle> out;
    for (MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>()) {
        const Material material = RenderList::Current().materials.Resolve(renderer->material);
        if (material.transparent) continue;  // shadows
        bool probed = false;
        for (const std::string& part : parts) probed = probed || root->transform()->Find(part) == renderer->transform();
        // A glowing part is probed where it carries the kind's colour (the tesla's ball).
        if (material.emission.r > 0.0f && renderer->transform() != root->transform()->Find("Accent")) probed = false;
        const Matrix4 model = renderer->ModelMatrix();
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(model)));
        const MeshData mesh = Meshes::Build(renderer->mesh);
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Triangle t;
            const MeshVertex* v[3] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                      &mesh.vertices[mesh.indices[i + 2]]};
            t.a = Vector3(model * glm::vec4(v[0]->position, 1.0f));
            t.b = Vector3(model * glm::vec4(v[1]->position, 1.0f));
            t.c = Vector3(model * glm::vec4(v[2]->position, 1.0f));
            t.normal = glm::normalize(normals * (v[0]->normal + v[1]->normal + v[2]->normal));
            t.area = glm::length(glm::cross(t.b - t.a, t.c - t.a)) * 0.5f;
            // The material's colour, the renderer's tint and the part's own colour in the mesh.
            const Color& paint = v[0]->color;
            t.color =
                Color(material.color.r * renderer->color.r * paint.r, material.color.g * renderer->color.g * paint.g,
                      material.color.b * renderer->color.b * paint.b);
            t.emission = material.emission;
            t.unlit = material.unlit;
            t.probed = probed;
            out.push_back(t);
        }
    }
    return out;
}

// Möller–Trumbore: whether the segment from `from` to just short of `to` crosses the triangle.
bool Crosses(const Vector3& from, const Vector3& to, const Triangle& t) {
    const Vector3 direction = to - from;
    const Vector3 e1 = t.b - t.a, e2 = t.c - t.a;
    const Vector3 p = glm::cross(direction, e2);
    const float det = glm::dot(e1, p);
    if (std::fabs(det) < 1e-9f) return false;
    const Vector3 s = from - t.a;
    const float u = glm::dot(s, p) / det;
    if (u < 0.0f || u > 1.0f) return false;
    const Vector3 q = glm::cross(s, e1);
    const float w = glm::dot(direction, q) / det;
    if (w < 0.0f || u + w > 1.0f) return false;
    // Anything a millimetre or more in front of the point hides it.
    const float along = glm::dot(e2, q) / det;
    return along > 1e-4f && along < 1.0f - 0.001f / glm::length(direction);
}

// On the parts named, the largest triangle turned to the camera that the camera sees well: wide
// on screen around its centroid (`edgePixels` from each side) and nothing else of the model in
// front of its centroid or of the points a third of the way to its corners. The probe is its
// centroid, with the colour the light gives it.
template <typename PixelOf>
void FindProbe(Model& m, const std::vector<std::string>& parts, const Vector3& cameraAt, const Lighting& light,
               const PixelOf& pixelOf, float edgePixels) {
    const std::vector<Triangle> all = TrianglesOf(m.root, parts);
    const auto screen = [&](const Vector3& p) {
        const auto [x, y] = pixelOf(p);
        return glm::vec2(float(x), float(y));
    };
    float best = 0.0f;
    for (const Triangle& t : all) {
        const Vector3 centroid = (t.a + t.b + t.c) / 3.0f;
        const float shown = t.area * glm::dot(t.normal, glm::normalize(cameraAt - centroid));
        if (!t.probed || shown <= best) continue;
        const glm::vec2 corners[3] = {screen(t.a), screen(t.b), screen(t.c)};
        const glm::vec2 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
        bool wide = true;
        for (int e = 0; e < 3; ++e) {
            const glm::vec2 from = corners[e], edge = corners[(e + 1) % 3] - from;
            const float length = glm::length(edge);
            wide = wide && length > 0.0f &&
                   std::fabs(edge.x * (middle.y - from.y) - edge.y * (middle.x - from.x)) / length >= edgePixels;
        }
        if (!wide) continue;
        bool hidden = false;
        for (const Vector3& corner : {centroid, t.a, t.b, t.c}) {
            const Vector3 point = centroid + (corner - centroid) * 0.33f;
            for (const Triangle& other : all) hidden = hidden || (&other != &t && Crosses(cameraAt, point, other));
        }
        if (hidden) continue;
        best = shown;
        m.probe = centroid;
        const Color lit = t.unlit ? t.color : light.Shade(t.color, t.normal);
        m.expected = Color(std::min(1.0f, lit.r + t.emission.r), std::min(1.0f, lit.g + t.emission.g),
                           std::min(1.0f, lit.b + t.emission.b));
        m.hasProbe = true;
    }
}

int Run(const std::string& screenshotPath) {
    if (!WindowCheck::HasDisplay(Tool)) return WindowCheck::Skipped;
    KeyValueStore store;
    std::vector<std::string> failures;
    int code = 1;
    {
        World world;
        world.UseStore(&store);
        std::string error;
        auto video = GlVideoBackend::Create(WindowWidth, WindowHeight, &error);
        if (!video) return WindowCheck::Fail(Tool, error);
        auto context = BootBenchContext();
        if (context == nullptr) return WindowCheck::Fail(Tool, "the game's context did not start");

        std::vector<Model> models;
        for (Hexhold::TowerType type : Hexhold::AllTowerTypes) {
            if (type == Hexhold::TowerType::BaseNOTUSETHIS) continue;
            Model m;
            m.name = Hexhold::ToString(type);
            m.root = Hexhold::TowerTemplates::Get(type)->Instantiate();
            m.baseTower = int(type) < int(Hexhold::TowerType::BaseNOTUSETHIS);
            models.push_back(m);
        }
        const size_t towers = models.size();
        for (Hexhold::UnitType type : Hexhold::AllUnitTypes) {
            Model m;
            m.name = Hexhold::ToString(type);
            m.root = Hexhold::UnitTemplates::Get(type)->Instantiate();
            models.push_back(m);
        }
        // Rows of four from the back; the units start a row of their own.
        int row = 0, column = 0;
        for (size_t i = 0; i < models.size(); ++i) {
            if (i == towers && column != 0) {
                ++row;
                column = 0;
            }
            models[i].at =
                Vector3((float(column) - float(Columns - 1) * 0.5f) * Spacing, 0.0f, 4.2f - float(row) * Spacing);
            models[i].root->transform()->SetPosition(models[i].at);
            if (++column == Columns) {
                ++row;
                column = 0;
            }
        }

        // A plain floor, so a silhouette is whatever is not its colour.
        RenderList::Current().materials.Define("Floor", Hexhold::Palette::Revealed);
        GameObject* floorObject = GameObject::Create("Floor");
        floorObject->transform()->SetLocalPosition(Vector3(0.0f, -0.01f, 0.0f));
        floorObject->transform()->SetLocalScale(Vector3(12.0f, 0.02f, 16.0f));
        floorObject->AddComponent<MeshRenderer>(PrimitiveMesh::Box, "Floor");

        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetLocalEulerAngles(Vector3(55, 0, 0));
        cameraObject->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.4f) -
                                                    cameraObject->transform()->forward() * 12.5f);
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->fieldOfView = 40.0f;

        PngImage image;
        if (!WindowCheck::Shoot(Tool, world, *video, 3, screenshotPath, image)) return 1;
        // The probes once the first frames have set every turret's rest pose.
        const Lighting& light = RenderList::Current().lighting;
        const ReferenceScreen::Viewport v = ReferenceScreen::Fit(image.width, image.height);
        const auto pixelOf = [&](const Vector3& point) {
            const Vector3 screen = camera->WorldToScreenPoint(point);
            return WindowCheck::PixelOf(v, image.height, {screen.x, screen.y});
        };
        const Vector3 cameraAt = cameraObject->transform()->position();
        for (size_t i = 0; i < models.size(); ++i)
            FindProbe(
                models[i],
                i < towers ? std::vector<std::string>{"Body", "Turret", "Accent"} : std::vector<std::string>{"Body"},
                cameraAt, light, pixelOf, 3.0f);
        // Thin parts (a post, the dart's faces) have no triangle that wide: the widest one seen.
        for (size_t i = 0; i < models.size(); ++i)
            for (float edge : {2.0f, 1.5f, 1.0f})
                if (!models[i].hasProbe)
                    FindProbe(models[i],
                              i < towers ? std::vector<std::string>{"Body", "Turret", "Accent"}
                                         : std::vector<std::string>{"Body"},
                              cameraAt, light, pixelOf, edge);
        for (const Model& m : models) {
            if (!m.hasProbe) {
                failures.push_back(m.name + " has no body facing the camera");
                continue;
            }
            const auto [x, y] = pixelOf(m.probe);
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
                failures.push_back(m.name + " projects off the screen");
                continue;
            }
            const unsigned char* pixel = image.At(x, y);
            if (!WindowCheck::Near(pixel, m.expected, Tolerance))
                failures.push_back(m.name + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                                   "): " + Hex(pixel) + " where " + Hex(m.expected) + " was expected");
            else
                std::printf("%s: %-16s %s at (%d, %d)\n", Tool, m.name.c_str(), Hex(pixel).c_str(), x, y);
        }

        // Silhouettes: what differs from the floor in a square around each base tower, centred
        // on its foot's projection, compared pixel by pixel.
        const Color floor = light.Shade(Hexhold::Palette::Revealed, Vector3(0, 1, 0));
        const Color shadowed = Lerp(floor, Color::Black(), Hexhold::Palette::BlobShadow.a);
        const auto [ox, oy] = pixelOf(Vector3(0.0f));
        const auto [sx, sy] = pixelOf(Vector3(Spacing * 0.5f, 0.0f, 0.0f));
        const int half = std::max(4, sx - ox);
        std::vector<std::vector<bool>> masks;
        std::vector<std::string> names;
        for (const Model& m : models) {
            if (!m.baseTower) continue;
            // Above the plinth all towers share: from its top's back edge up.
            const auto [cx, cy] = pixelOf(m.at + Vector3(0.0f, 0.14f, 0.3f));
            std::vector<bool> mask;
            for (int y = cy - 2 * half; y < cy; ++y)
                for (int x = cx - half; x < cx + half; ++x) {
                    const bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
                    mask.push_back(inside && WindowCheck::Distance(image.At(x, y), floor) > 12 &&
                                   WindowCheck::Distance(image.At(x, y), shadowed) > 12);
                }
            masks.push_back(std::move(mask));
            names.push_back(m.name);
        }
        for (size_t a = 0; a < masks.size(); ++a)
            for (size_t b = a + 1; b < masks.size(); ++b) {
                int either = 0, one = 0;
                for (size_t p = 0; p < masks[a].size(); ++p) {
                    either += masks[a][p] || masks[b][p];
                    one += masks[a][p] != masks[b][p];
                }
                if (either == 0 || float(one) < SilhouetteDifference * float(either))
                    failures.push_back(names[a] + " and " + names[b] + " have nearly the same silhouette");
            }
        code = WindowCheck::Report(Tool, failures, image, screenshotPath);
        context.reset();
    }
    return code;
}
}  // namespace

int main(int argc, char** argv) { return WindowCheck::Main(Tool, argc, argv, Run); }

#else

int main() { return WindowCheck::WithoutWindow(Tool); }

#endif
