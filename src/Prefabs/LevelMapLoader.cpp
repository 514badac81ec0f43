/*
 * Turns a map file's text into a template and the template into a tree of game objects. The
 * provider set up by Register reads the file and passes its text to FromText, which parses it once
 * and returns a prefab whose build function holds the parsed data. Running that function calls
 * Build, which makes the root, then the cells, then the player base and the barracks as children
 * of their cells. The cells must come first, because base and barracks find their parent by a
 * cell's index in the map data. A failure while reading or parsing yields null and a logged error,
 * whereas a wave script that can't be found is logged and the barrack is still built.
 */
#include "Prefabs/LevelMapLoader.h"

#include <string>
#include <vector>

#include "Components/FloatingCoinsTextView.h"
#include "Components/SpriteHitpointsBar.h"
#include "EnemyPathShower.h"
#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/HexPrismCollider.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Transform.h"
#include "Prefabs/FloatingCoinsTextPrefab.h"
#include "Prefabs/HitpointsBarPrefab.h"
#include "Prefabs/PlayerBasePrefab.h"
#include "Utils/Constants.h"
#include "Utils/ModelBuilder.h"
#include "Utils/Palette.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"
#include "Views/HexMapView.h"
#include "Views/PlayerBaseView.h"
#include "Views/UI/TipView.h"

namespace Hexhold {

namespace {
// Gives names such as "(3, 5)", column first, for the cell and barrack objects.
std::string Point(int col, int row) { return "(" + std::to_string(col) + ", " + std::to_string(row) + ")"; }

// A wave script named by a barrack; none (reported with the map file and the member) when no text
// asset answers to the path.
std::shared_ptr<Platform::TextAsset> LoadScript(const std::string& path, const std::string& fileName,
                                                const std::string& member) {
    // An empty path means the optional member was left out, so it yields null without an error. A
    // path that is given but finds nothing also yields null, but is logged.
    if (path.empty()) return nullptr;
    auto script = Platform::Resources::Load<Platform::TextAsset>(path);
    if (script == nullptr)
        Platform::Log::Error(fileName + ": member \"" + member + "\": no wave script \"" + path +
                             "\" among the assets");
    return script;
}

// A part of a barrack's model: a primitive in the barrack's colours, hidden until the barrack shows it.
Platform::MeshRenderer* BuildPart(const std::string& name, Platform::Transform* parent, Platform::PrimitiveMesh mesh,
                                  const Platform::Color& color, const Platform::Vector3& localPosition,
                                  const Platform::Vector3& scale) {
    // Returns the renderer rather than the object, since a challenge barrack keeps two of the
    // renderers as well. Other callers go on to the game object.
    auto* renderer = ModelBuilder::AddPiece(name, parent, ModelBuilder::LowPoly(mesh), Platform::Materials::DefaultName,
                                            localPosition, scale);
    renderer->color = color;
    // Deactivates the part's own object, so the barrack's object above it stays active.
    renderer->gameObject()->SetActive(false);
    return renderer;
}

// The barrack's hit-point bar: red when low, gold half-way, green when whole.
HitpointsBarStyle BarrackHitpointsStyle() {
    HitpointsBarStyle style;
    style.Size = Platform::Vector2(0.7f, 0.1f);
    style.Stages = {{0.0f, Palette::Danger}, {0.5f, Palette::Gold}, {1.0f, Palette::Owned}};
    return style;
}

// The barrack's model, pop-ups, path preview and animator, wired into its editor fields.
void BuildBarrackParts(EnemyBarracksView& view, const std::shared_ptr<Platform::Prefab>& pathLine) {
    Platform::Transform* root = view.transform();
    // Lifts the barrack by half the cell collider's height, 0.2 * 0.5 = 0.1, the same height as
    // the cell's tower container. The part positions below are relative to this raised origin.
    root->SetLocalPosition(Platform::Vector3(0.0f, LevelMapLoader::CellColliderHeight * 0.5f, 0.0f));
    // Reads the type from the view, so the caller must set it before this call; otherwise a
    // challenge barrack would miss its renderers and tip.
    const bool portal = view.type == BarrackType::Challenge;
    // All three body meshes are built whatever the type, so these fields are filled for every
    // barrack. Just the renderer fields and the tip depend on the type.
    Platform::MeshRenderer* tower = BuildPart("TowerMesh", root, Platform::PrimitiveMesh::Cylinder, Palette::Barrack,
                                              {0.0f, 0.35f, 0.0f}, {0.35f, 0.7f, 0.35f});
    view.towerMesh = tower->gameObject();
    view.barrackMesh = BuildPart("BarrackMesh", root, Platform::PrimitiveMesh::Box, Palette::Danger,
                                 {0.0f, 0.15f, 0.0f}, {0.7f, 0.3f, 0.6f})
                           ->gameObject();
    Platform::MeshRenderer* challenge = BuildPart("ChallengeMesh", root, Platform::PrimitiveMesh::Cone, Palette::Meta,
                                                  {0.0f, 0.9f, 0.0f}, {0.4f, 0.4f, 0.4f});
    view.challengeMesh = challenge->gameObject();
    if (portal) {
        view.challengeRenderer = challenge;
        view.statueRenderer = tower;
        view.tip = TipView::Create(root, TipType::Challenge, 2.3f);
    }
    view.effects = BuildPart("Effects", root, Platform::PrimitiveMesh::Sphere, Palette::Meta, {0.0f, 0.9f, 0.0f},
                             {0.6f, 0.6f, 0.6f})
                       ->gameObject();
    view.endingEffect = BuildPart("EndingEffect", root, Platform::PrimitiveMesh::Sphere, Palette::PositiveStat,
                                  {0.0f, 1.2f, 0.0f}, {0.3f, 0.3f, 0.3f})
                            ->gameObject();
    view.spriteHitpoints = HitpointsBarPrefab::Create("HitpointsBar", root, BarrackHitpointsStyle());
    view.spriteHitpoints->transform()->SetLocalPosition(Platform::Vector3(0.0f, 1.0f, 0.0f));
    // Hidden like the model parts, but it has to be done here because the bar doesn't go through
    // BuildPart.
    view.spriteHitpoints->gameObject()->SetActive(false);
    view.floatingCoinsText = FloatingCoinsTextPrefab::Create("FloatingCoinsText", root, 1.2f);
    view.floatingXpText = FloatingCoinsTextPrefab::Create("FloatingXpText", root, 1.2f);
    // Sets the experience pop-up apart from the coin pop-up, which is created with the same
    // arguments but for the name.
    view.floatingXpText->text->color = Palette::PositiveStat;
    auto* shower = Platform::GameObject::Create("EnemyPathShower", root)->AddComponent<EnemyPathShower>();
    // The template is shared: Build makes one for the whole map and each barrack's shower keeps a
    // reference to it.
    shower->linePrefab = pathLine;
    view.enemyPathShower = shower;
    view.animator = view.gameObject()->AddComponent<Platform::Animator>();
    // What projectiles strike: on the barrack's own object, which stays active while its parts
    // come and go.
    auto* collider = view.gameObject()->AddComponent<Platform::BoxCollider>();
    // In the barrack's space the box runs from y = 0.4 - 0.4 = 0 to 0.8. Its 0.7 by 0.6 footprint
    // is that of the BarrackMesh box, so a change to the one should be carried over to the other.
    collider->SetCenter(Platform::Vector3(0.0f, 0.4f, 0.0f));
    collider->SetSize(Platform::Vector3(0.7f, 0.8f, 0.6f));
}

// One line piece of a barrack's path preview.
std::shared_ptr<Platform::Prefab> PathLinePrefab() {
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = "PathLine";
    // Captures nothing, so the template stays usable after the map's Build has returned.
    prefab->build = [](Platform::Transform* parent) {
        Platform::GameObject* go = Platform::GameObject::Create("PathLine", parent);
        go->AddComponent<Platform::LineRenderer>()->SetColor(Palette::PathPreview);
        return go;
    };
    return prefab;
}

Platform::GameObject* BuildCell(const LevelMapData::Cell& cell, Platform::Transform* root, int cellLayer) {
    Platform::GameObject* go = Platform::GameObject::Create("Hex " + Point(cell.Col, cell.Row), root);
    // Relative to the map's root, which stands at the world's origin once the map is placed.
    go->transform()->SetLocalPosition(HexMapView::CoordinatesToWorld(cell.Col, cell.Row));
    // The tap's ray hits the prism on the child; the cell is the hit object's parent.
    Platform::GameObject* mesh = Platform::GameObject::Create("Mesh", go->transform());
    // The layer goes on this child, the object with the collider, and not on the cell itself. A
    // ray filtered by layer would miss the cell if it were set on the parent instead.
    mesh->SetLayer(cellLayer);
    auto* collider = mesh->AddComponent<Platform::HexPrismCollider>();
    collider->SetCircumradius(LevelMapLoader::CellColliderRadius);
    collider->SetHeight(LevelMapLoader::CellColliderHeight);
    Platform::GameObject* towerContainer = Platform::GameObject::Create("TowerContainer", go->transform());
    // Half the collider's height above the cell's origin, 0.1, so that what is placed in the
    // holder starts there. The skill effects' holder copies this position and follows any change
    // to it.
    towerContainer->transform()->SetLocalPosition(
        Platform::Vector3(0.0f, LevelMapLoader::CellColliderHeight * 0.5f, 0.0f));
    Platform::GameObject* skillFx = Platform::GameObject::Create("PassiveSkillFx", go->transform());
    skillFx->transform()->SetLocalPosition(towerContainer->transform()->localPosition());

    // Added after the children, whose transforms it is given below. The type and visibility state
    // are passed through methods, the rest of the cell's data is written straight to the fields.
    auto* hex = go->AddComponent<FieldHex>();
    hex->SetSpawnHexType(cell.Kind);
    hex->InitVisibilityState(cell.State);
    hex->TreasureId = cell.TreasureId;
    hex->cabBuyOnTutorStep = cell.BuyOnTutorStep;
    hex->canBuildOnTutorStep = cell.BuildOnTutorStep;
    hex->towerContainer = towerContainer->transform();
    hex->hexPassiveSkillFxContainer = skillFx->transform();
    // A cell the designer placed already open shows its state's look from the start.
    if (cell.State == HexVisibilityState::Visible || cell.State == HexVisibilityState::CanBePurchased)
        hex->MeshRenderer.Material = hex->greyMaterial;
    else if (cell.State == HexVisibilityState::Purchased)
        hex->MeshRenderer.Material = hex->greenMaterial;
    return go;
}
}  // namespace

void LevelMapLoader::Register() {
    Platform::Resources::RegisterProvider(Prefix, [](const std::string& path) -> std::shared_ptr<Platform::Asset> {
        // What follows the prefix is the map's name: "Levels/Map01" gives "Map01", is read from
        // "Levels/Map01.json" and appears in messages as "assets/Levels/Map01.json".
        const std::string mapName = path.substr(std::string(Prefix).size());
        const std::string relative = path + ".json";
        const std::string shown = "assets/" + relative;
        // Refuses the bare prefix and any path with two dots in a row, which could lead out of the
        // assets folder. The test is a plain search, so a name like "a..b" is refused too.
        if (mapName.empty() || path.find("..") != std::string::npos) {
            Platform::Log::Error(shown + ": not a map name");
            return nullptr;
        }
        std::string text;
        if (!Platform::Resources::ReadText(relative, text)) {
            Platform::Log::Error(shown + ": the map file is missing");
            return nullptr;
        }
        return FromText(shown, mapName, text);
    });
}

std::shared_ptr<Platform::Prefab> LevelMapLoader::FromText(const std::string& fileName, const std::string& mapName,
                                                           const std::string& text) {
    // Held by shared pointer because the prefab's build function outlives this call and needs the
    // data each time it runs.
    auto data = std::make_shared<LevelMapData>();
    std::string error;
    if (!LevelMapData::FromText(fileName, text, *data, error)) {
        Platform::Log::Error(error);
        return nullptr;
    }
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = mapName;
    // The captures are copies, so the template depends on none of the arguments. Each run builds a
    // new tree from the same parsed data, which Build takes as const and leaves unchanged.
    prefab->build = [data, mapName, fileName](Platform::Transform* parent) {
        return Build(*data, mapName, fileName, parent);
    };
    return prefab;
}

Platform::GameObject* LevelMapLoader::Build(const LevelMapData& data, const std::string& mapName,
                                            const std::string& fileName, Platform::Transform* parent) {
    Platform::GameObject* root = Platform::GameObject::Create(mapName, parent);
    root->AddComponent<HexMapView>()->sourceFile = fileName;
    // Looked up once here and passed to each cell.
    const int cellLayer = Platform::LayerMask::NameToLayer(Constants::HexString);
    std::vector<Platform::GameObject*> cells;
    cells.reserve(data.Cells.size());
    // Appends in file order with no cell skipped, so cells[i] is the object of data.Cells[i].
    // cellAt relies on this match, and a cell left out here would shift the parents of base and
    // barracks.
    for (const LevelMapData::Cell& cell : data.Cells) cells.push_back(BuildCell(cell, root->transform(), cellLayer));

    auto cellAt = [&](int col, int row) -> Platform::Transform* {
        const int index = data.FindCell(col, row);
        // FindCell answers with a negative index when the map has no such cell. The test must come
        // before the cast, which would turn -1 into a huge index.
        return index >= 0 ? cells[static_cast<size_t>(index)]->transform() : nullptr;
    };
    // The base's object with its model (PlayerBaseModel), bars and effects.
    if (Platform::Transform* baseCell = cellAt(data.BaseCol, data.BaseRow)) PlayerBasePrefab::Create(baseCell);
    const std::shared_ptr<Platform::Prefab> pathLine = PathLinePrefab();
    for (size_t i = 0; i < data.Barracks.size(); ++i) {
        const LevelMapData::Barrack& barrack = data.Barracks[i];
        Platform::Transform* cell = cellAt(barrack.Col, barrack.Row);
        // A barrack whose coordinates match no cell is passed over without a message, just as the
        // base is above.
        if (cell == nullptr) continue;
        Platform::GameObject* go = Platform::GameObject::Create(
            std::string(ToString(barrack.Type)) + " " + Point(barrack.Col, barrack.Row), cell);
        auto* view = go->AddComponent<EnemyBarracksView>();
        // Must be set before BuildBarrackParts, which chooses the challenge extras by it.
        view->type = barrack.Type;
        view->sourceFile = fileName;
        // The index counts skipped barracks as well, so a message such as barracks[2].wave_script
        // points at the right entry of the file.
        const std::string member = "barracks[" + std::to_string(i) + "]";
        view->configFile = LoadScript(barrack.WaveScript, fileName, member + ".wave_script");
        view->reactiveWaveConfigFile =
            LoadScript(barrack.ReactiveWaveScript, fileName, member + ".reactive_wave_script");
        BuildBarrackParts(*view, pathLine);
    }
    return root;
}

}  // namespace Hexhold
