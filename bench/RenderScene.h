#pragma once
// The largest level as the render benchmarks draw it (bench/render natively, web/bench in the
// browser): Level6's cells in their looks, some owned and some for sale, the base, enemy units and
// towers from the game's own templates standing over the map, through the level's camera.
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchContext.h"
#include "Managers/HexManager.h"
#include "Platform/GameObject.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/RenderList.h"
#include "Platform/Resources.h"
#include "Platform/Transform.h"
#include "Platform/World.h"
#include "Prefabs/CameraRig.h"
#include "Prefabs/LevelMapLoader.h"
#include "Prefabs/TowerTemplates.h"
#include "Prefabs/UnitTemplates.h"
#include "Startup/MainContext.h"
#include "Views/FieldHex.h"

namespace RenderScene {

using namespace Hexhold;

constexpr float Step = 1.0f / 60.0f;

struct Setup {
    std::string level;
    int units;
    int towers;
    bool perObject;  // the baseline: one draw call per renderer
    bool operator==(const Setup&) const = default;
};

// The game's context booted as the tests boot it, the level loaded and opened a little (some
// cells owned, some for sale, the rest under fog, as early in a level), units standing over the
// map and towers on the cells.
struct RenderWorld {
    Platform::KeyValueStore store;
    std::unique_ptr<Platform::World> world;
    std::unique_ptr<MainContext> context;
    int meshRenderers = 0;
    double triangles = 0;  // of the meshes and the blob shadows' quads, per frame
    // Per mesh (by name, the blob shadows under "Blob shadow"): renderers, their triangles and the
    // vertices they shade.
    struct Tally {
        int renderers = 0;
        double triangles = 0, vertices = 0;
    };
    std::map<std::string, Tally> trianglesByMesh;
    bool ok = false;

    explicit RenderWorld(const Setup& setup) {
        LevelMapLoader::Register();
        world = std::make_unique<Platform::World>();
        world->UseStore(&store);
        context = BootBenchContext();
        if (context == nullptr) return;
        CameraRig::Create();
        world->Step(Step);

        std::string text;
        if (!Platform::Resources::ReadText("Levels/" + setup.level + ".json", text)) return;
        auto prefab = LevelMapLoader::FromText("assets/Levels/" + setup.level + ".json", setup.level, text);
        if (prefab == nullptr) return;
        prefab->Instantiate();
        for (int i = 0; i < 60; ++i) world->Step(Step);  // the opening moments
        auto* hexManager = context->Get<HexManager>();
        if (hexManager->AllHexes.empty()) return;
        // A few more cells bought, as a little into the level.
        int bought = 0;
        for (FieldHex* hex : std::vector<FieldHex*>(hexManager->AllHexes))
            if (bought < 8 && hex->VisibilityState() == HexVisibilityState::CanBePurchased) {
                hexManager->BuyHex(hex, true);
                ++bought;
            }
        for (int i = 0; i < 60; ++i) world->Step(Step);

        std::vector<FieldHex*> ground;
        for (FieldHex* hex : hexManager->AllHexes)
            if (hex->SpawnHexType() != HexType::Hole) ground.push_back(hex);
        Platform::Transform* unitsRoot = Platform::GameObject::Create("Units")->transform();
        static constexpr UnitType unitKinds[] = {UnitType::Normal, UnitType::Speedling, UnitType::Brute,
                                                 UnitType::TowerDestroyer, UnitType::NormalElite};
        for (int i = 0; i < setup.units; ++i) {
            Platform::GameObject* unit =
                UnitTemplates::Get(unitKinds[i % std::size(unitKinds)])->Instantiate(unitsRoot);
            // Several to a cell, spread a little around its centre.
            const FieldHex* cell = ground[static_cast<size_t>(i * 7) % ground.size()];
            const float angle = 2.399963f * static_cast<float>(i);
            unit->transform()->SetPosition(cell->transform()->position() +
                                           Platform::Vector3(0.3f * std::cos(angle), 0.1f, 0.3f * std::sin(angle)));
        }
        static constexpr TowerType towerKinds[] = {TowerType::MachineGun, TowerType::Shotgun, TowerType::Mortar,
                                                   TowerType::Tesla,      TowerType::Canon,   TowerType::Sniper};
        Platform::Transform* towersRoot = Platform::GameObject::Create("Towers")->transform();
        for (int i = 0; i < setup.towers; ++i) {
            Platform::GameObject* tower =
                TowerTemplates::Get(towerKinds[i % std::size(towerKinds)])->Instantiate(towersRoot);
            const FieldHex* cell = ground[static_cast<size_t>(i) % ground.size()];
            // Past the map's cells, a second layer of towers stands a little aside.
            const float aside = static_cast<float>(static_cast<size_t>(i) / ground.size()) * 0.25f;
            tower->transform()->SetPosition(cell->transform()->position() + Platform::Vector3(aside, 0.1f, -aside));
        }
        world->Step(Step);

        Platform::RenderList& list = Platform::RenderList::Current();
        meshRenderers = list.Count(Platform::RenderKind::Mesh);
        std::vector<int> trianglesOf, verticesOf;
        for (int m = 0; m < Platform::Meshes::Count(); ++m) {
            const Platform::MeshData mesh = Platform::Meshes::Build(static_cast<Platform::PrimitiveMesh>(m));
            trianglesOf.push_back(mesh.TriangleCount());
            verticesOf.push_back(static_cast<int>(mesh.vertices.size()));
        }
        list.ForEach<Platform::MeshRenderer>([&](Platform::MeshRenderer& r) {
            const int n = trianglesOf[static_cast<size_t>(r.mesh)];
            triangles += n;
            Tally& tally = trianglesByMesh[Platform::Meshes::NameOf(r.mesh)];
            ++tally.renderers;
            tally.triangles += n;
            tally.vertices += verticesOf[static_cast<size_t>(r.mesh)];
        });
        const int shadows = list.Count(Platform::RenderKind::BlobShadow);
        triangles += 2.0 * shadows;
        trianglesByMesh["Blob shadow"] = {shadows, 2.0 * shadows, 4.0 * shadows};
        if (setup.perObject) {
            // Each renderer its own copy of its material: the same picture, no batching.
            int n = 0;
            list.ForEach<Platform::MeshRenderer>([&](Platform::MeshRenderer& r) {
                const std::string name = "Solo" + std::to_string(n++);
                list.materials.Define(name, list.materials.Resolve(r.material));
                r.material = name;
            });
        }
        ok = true;
    }

    ~RenderWorld() {
        world.reset();
        context.reset();
    }
};

}  // namespace RenderScene
