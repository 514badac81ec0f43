#include <gtest/gtest.h>

#include "Platform/Camera.h"
#include "Platform/Rendering/BlobShadowRenderer.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Rendering/RenderFrame.h"
#include "Platform/Rendering/RenderList.h"
#include "Platform/Rendering/ScreenBackground.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "TestWorld.h"

using namespace Platform;

namespace {
Camera* LookingDown() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetLocalPosition(Vector3(0, 8, -6));
    go->transform()->SetLocalEulerAngles(Vector3(55, 0, 0));
    return go->AddComponent<Camera>();
}

MeshRenderer* Mesh(PrimitiveMesh mesh, const char* material, Vector3 at) {
    GameObject* go = GameObject::Create(material);
    go->transform()->SetLocalPosition(at);
    return go->AddComponent<MeshRenderer>(mesh, material);
}
}  // namespace

// Ten renderers are created and nine are drawn. The opaque batches are three green prisms, three
// grey prisms and one green box; the blended ones are the glass prism and the fading box. That
// makes 3 + 3 + 1 + 1 + 1 = 9 instances in five batches.
TEST(RenderFrame, GroupsMeshesByKindAndMaterialWithBlendedOnesLast) {
    TestWorld tw;
    Materials& materials = Materials::Current();
    materials.Define("Green", Color(0.3f, 0.7f, 0.4f));
    materials.Define("Grey", Color(0.55f, 0.58f, 0.66f));
    materials.Define("Glass", Material{Color(1, 1, 1, 0.5f), Color::Black(), false, true});
    Camera* camera = LookingDown();
    Mesh(PrimitiveMesh::HexPrism, "Glass", {0, 0, 0});
    for (int i = 0; i < 3; ++i) Mesh(PrimitiveMesh::HexPrism, "Green", {float(i), 0, 0});
    Mesh(PrimitiveMesh::HexPrism, "Grey", {0, 0, 1});
    // A tint changes only the instance's colour. This prism stays opaque and shares the batch of
    // the other grey prisms.
    Mesh(PrimitiveMesh::HexPrism, "Grey", {1, 0, 1})->color = Color(1, 0, 0);
    MeshRenderer* prism = Mesh(PrimitiveMesh::HexPrism, "Grey", {2, 0, 1});
    prism->circumradius = 0.45f;
    prism->height = 0.12f;
    Mesh(PrimitiveMesh::Box, "Green", {0, 1, 0});
    // A disabled renderer adds neither an instance nor a batch; were it counted, the totals would
    // be ten and six.
    Mesh(PrimitiveMesh::Sphere, "Grey", {0, 1, 1})->SetEnabled(false);
    // Fading out: blended, apart from its opaque siblings.
    Mesh(PrimitiveMesh::Box, "Green", {1, 1, 0})->color = Color(1, 1, 1, 0.5f);

    RenderFrame frame;
    frame.Build(RenderList::Current(), *camera, 0.0);
    ASSERT_EQ(frame.meshBatches.size(), 5u);
    EXPECT_EQ(frame.opaqueBatchCount, 3);
    EXPECT_EQ(frame.meshInstanceCount, 9);
    // Both counts start at zero, so a batch that never turns up fails the checks after the loop
    // instead of being skipped unnoticed.
    int greenPrisms = 0, greyPrisms = 0;
    for (int i = 0; i < frame.opaqueBatchCount; ++i) {
        const MeshBatch& b = frame.meshBatches[size_t(i)];
        EXPECT_FALSE(b.blended);
        if (b.mesh == PrimitiveMesh::HexPrism && b.materialName == "Green") greenPrisms = int(b.instances.size());
        if (b.mesh == PrimitiveMesh::HexPrism && b.materialName == "Grey") {
            // The indexes below rely on instances keeping creation order inside a batch: 1 is the
            // tinted prism and 2 the resized one.
            greyPrisms = int(b.instances.size());
            // The tint multiplies the material's colour; the prism's size scales the unit mesh.
            EXPECT_EQ(b.instances[1].color, Color(0.55f, 0, 0));
            // glm matrices are stored by column: 0 and 1 hold the scaled x and y axes, and 3 holds
            // the position. A circumradius of 0.45 gives a width of 2 x 0.45 = 0.9.
            const Matrix4& m = b.instances[2].model;
            EXPECT_NEAR(glm::length(Vector3(m[0])), 0.9f, 1e-5f);
            EXPECT_NEAR(glm::length(Vector3(m[1])), 0.12f, 1e-5f);
            EXPECT_NEAR(m[3].x, 2.0f, 1e-5f);
        }
    }
    EXPECT_EQ(greenPrisms, 3);
    EXPECT_EQ(greyPrisms, 3);
    // Blended batches keep their listing order: the glass prism was listed before the fading box.
    EXPECT_EQ(frame.meshBatches[3].materialName, "Glass");
    EXPECT_TRUE(frame.meshBatches[3].blended);
    EXPECT_EQ(frame.meshBatches[4].mesh, PrimitiveMesh::Box);
    EXPECT_TRUE(frame.meshBatches[4].blended);
    EXPECT_EQ(frame.meshBatches[4].instances[0].color.a, 0.5f);

    // The next frame reuses what it can and sees what changed.
    Destroy(prism->gameObject());
    // Destruction is deferred to the end of the frame, so without this step the prism would still
    // be counted.
    tw.Frames(1);
    frame.Build(RenderList::Current(), *camera, 0.0);
    EXPECT_EQ(frame.meshInstanceCount, 8);
    // The grey batch shrinks from three instances to two but does not empty, so the number of
    // batches stays the same.
    EXPECT_EQ(frame.meshBatches.size(), 5u);
}

TEST(RenderFrame, DrawsTheGroundAfterWhatStandsOnItAndFromTheNearestCellToTheFarthest) {
    TestWorld tw;
    Materials& materials = Materials::Current();
    materials.Define("Green", Color(0.3f, 0.7f, 0.4f));
    materials.Define("Orange", Color(0.9f, 0.5f, 0.1f));
    Camera* camera = LookingDown();  // at z = -6, looking along +z: a larger z is farther
    // Cells listed far to near, then a unit standing on them; its batch was listed last.
    for (Vector3 at : {Vector3(0, 0, 4), Vector3(1, 0, 0), Vector3(0, 0, 2), Vector3(0, 0, 0)})
        Mesh(PrimitiveMesh::HexPrism, "Green", at)->ground = true;
    for (float z : {3.0f, 1.0f}) Mesh(PrimitiveMesh::Capsule, "Orange", {0, 0.5f, z});
    // A cell of the ground's mesh and material that is not ground draws with the others.
    Mesh(PrimitiveMesh::HexPrism, "Green", {0, 1, 5});

    RenderFrame frame;
    frame.Build(RenderList::Current(), *camera, 0.0);
    ASSERT_EQ(frame.meshBatches.size(), 3u);
    ASSERT_EQ(frame.opaqueBatchCount, 3);
    EXPECT_FALSE(frame.meshBatches[0].ground);
    EXPECT_EQ(frame.meshBatches[0].mesh, PrimitiveMesh::Capsule);
    EXPECT_FALSE(frame.meshBatches[1].ground);
    EXPECT_EQ(frame.meshBatches[1].mesh, PrimitiveMesh::HexPrism);
    const MeshBatch& ground = frame.meshBatches[2];
    EXPECT_TRUE(ground.ground);
    // Near to far; the two cells as near as each other keep their listing order.
    std::vector<Vector3> at;
    for (const MeshInstance& i : ground.instances) at.emplace_back(i.model[3]);
    EXPECT_EQ(at, (std::vector<Vector3>{{1, 0, 0}, {0, 0, 0}, {0, 0, 2}, {0, 0, 4}}));
    // What stands on the ground keeps its listing order.
    EXPECT_EQ(frame.meshBatches[0].instances[0].model[3].z, 3.0f);
}

TEST(RenderFrame, CollectsLinesSpritesParticlesShadowsAndTheBackground) {
    TestWorld tw;
    Materials::Current().Define("BlockedPath", Material{Color(1, 0.3f, 0.2f), Color::Black(), true, false});
    Camera* camera = LookingDown();
    auto* path = GameObject::Create("path")->AddComponent<LineRenderer>();
    path->SetPositions({{0, 0.1f, 0}, {1, 0.1f, 0}, {1, 0.1f, 1}});
    path->material = "BlockedPath";
    auto* sprite = GameObject::Create("coin")->AddComponent<SpriteRenderer>("Disc");
    sprite->billboard = true;
    sprite->transform()->SetLocalPosition(Vector3(3, 1, 2));
    auto* fx = GameObject::Create("boom")->AddComponent<ParticleEffect>();
    fx->settings.count = 9;
    fx->Play();
    GameObject::Create("bg")->AddComponent<ScreenBackground>(Color(0, 0, 0), Color(1, 1, 1));
    // A shadow under a grown unit: the parent's scale and the shadow's own diameter both apply.
    GameObject* unit = GameObject::Create("unit");
    unit->transform()->SetLocalPosition(Vector3(2, 0, 1));
    unit->transform()->SetLocalScale(Vector3(2.0f));
    GameObject* shadow = GameObject::Create("shadow", unit->transform());
    shadow->transform()->SetLocalPosition(Vector3(0, 0.005f, 0));
    shadow->AddComponent<BlobShadowRenderer>(0.4f, Color(0, 0, 0, 0.35f));
    GameObject::Create("hidden")->AddComponent<BlobShadowRenderer>()->SetEnabled(false);

    RenderFrame frame;
    frame.Build(RenderList::Current(), *camera, 0.0);
    EXPECT_EQ(frame.lineVertices.size(), 12u);  // two segments, six corners each
    EXPECT_EQ(frame.lineVertices.front().color, Color(1, 0.3f, 0.2f));
    ASSERT_EQ(frame.sprites.size(), 1u);
    // A billboard's face (−z) points back at the camera.
    const Vector3 face = glm::normalize(Vector3(frame.sprites[0].model * Vector4(0, 0, -1, 0)));
    EXPECT_NEAR(glm::dot(face, -camera->transform()->forward()), 1.0f, 1e-5f);
    EXPECT_EQ(frame.sprites[0].shape, SpriteShape::Disc);
    EXPECT_EQ(frame.particles.size(), 9u);
    ASSERT_EQ(frame.shadows.size(), 1u);
    const Matrix4& disc = frame.shadows[0].model;
    EXPECT_NEAR(glm::length(Vector3(disc[0])), 0.8f, 1e-5f);
    EXPECT_NEAR(glm::length(Vector3(disc[2])), 0.8f, 1e-5f);
    EXPECT_NEAR(disc[3].y, 0.01f, 1e-5f);
    EXPECT_EQ(frame.shadows[0].color, Color(0, 0, 0, 0.35f));
    ASSERT_NE(frame.background, nullptr);
    EXPECT_EQ(frame.background->bottom, Color(1, 1, 1));
    const Matrix4 expected = camera->projectionMatrix() * camera->worldToCameraMatrix();
    EXPECT_EQ(frame.viewProjection, expected);
}
