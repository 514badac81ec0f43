/*
 * Follows renderers in and out of the RenderList as they are enabled, deactivated, destroyed or
 * lost with their world, and checks the Materials and Sprites tables that drawing looks names up
 * in. The list and the tables are reached through Current(), which follows the innermost living
 * TestWorld. Creating a world therefore has to come before any object or definition. Lookups that
 * find nothing return a usable fallback and log a message, which the tests read back from the
 * world.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Rendering/RenderList.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Rendering/TrailRenderer.h"
#include "TestWorld.h"

using namespace Platform;

namespace {
// The tests do not depend on the order inside the list, so this sorts a copy by address. Expected
// values have to go through Sorted to be comparable.
std::vector<Renderer*> Listed(RenderKind kind) {
    std::vector<Renderer*> out = RenderList::Current().Of(kind);
    std::sort(out.begin(), out.end());
    return out;
}
// Taking the vector by value lets callers pass a braced list of different renderer types, which
// convert to Renderer pointers on the way in.
std::vector<Renderer*> Sorted(std::vector<Renderer*> renderers) {
    std::sort(renderers.begin(), renderers.end());
    return renderers;
}
}  // namespace

// Being listed takes both an enabled component and an active object with active parents. The
// checks switch one condition at a time and then restore it, so each later count starts from the
// full set of three.
TEST(RenderList, RenderersAreListedWhileEnabledInAnActiveHierarchy) {
    TestWorld tw;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* a = parent->AddComponent<MeshRenderer>(PrimitiveMesh::HexPrism, "Green");
    auto* b = child->AddComponent<MeshRenderer>();
    auto* line = child->AddComponent<LineRenderer>();
    EXPECT_EQ(Listed(RenderKind::Mesh), Sorted({a, b}));
    EXPECT_EQ(Listed(RenderKind::Line), Sorted({line}));
    EXPECT_TRUE(a->isListed());

    b->SetEnabled(false);
    EXPECT_EQ(Listed(RenderKind::Mesh), Sorted({a}));
    EXPECT_FALSE(b->isListed());
    b->SetEnabled(true);
    EXPECT_EQ(Listed(RenderKind::Mesh), Sorted({a, b}));

    // Switching off the parent alone has to remove the child's mesh and line as well, taking the
    // count from 3 to 0.
    parent->SetActive(false);
    EXPECT_EQ(RenderList::Current().Count(), 0);
    parent->SetActive(true);
    EXPECT_EQ(RenderList::Current().Count(), 3);

    // An object made inactive before its first activation is listed only once it is active.
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* text = hidden->AddComponent<TextMesh>("12");
    EXPECT_FALSE(text->isListed());
    hidden->SetActive(true);
    EXPECT_EQ(Listed(RenderKind::Text), Sorted({text}));
}

// Destroy only marks an object; its renderers stay listed until the frame ends. Five meshes are
// therefore still counted right after the call, and four once a frame has run.
TEST(RenderList, DestroyedRenderersLeaveAtTheEndOfTheFrame) {
    TestWorld tw;
    std::vector<GameObject*> objects;
    std::vector<Renderer*> renderers;
    for (int i = 0; i < 5; ++i) {
        objects.push_back(GameObject::Create("cell" + std::to_string(i)));
        renderers.push_back(objects.back()->AddComponent<MeshRenderer>());
    }
    auto* sprite = objects[0]->AddComponent<SpriteRenderer>("Disc");
    Destroy(objects[2]);
    EXPECT_EQ(RenderList::Current().Count(RenderKind::Mesh), 5);  // deferred
    tw.Frames(1);
    EXPECT_EQ(Listed(RenderKind::Mesh), Sorted({renderers[0], renderers[1], renderers[3], renderers[4]}));

    // Removing a component alone, and then the first object (whose slot another one took).
    Destroy(sprite);
    // The sprite belongs to this same object, so the component and its owner are both waiting to
    // be destroyed in one frame. Each must leave the list only once.
    Destroy(objects[0]);
    tw.Frames(1);
    EXPECT_EQ(RenderList::Current().Count(RenderKind::Sprite), 0);
    EXPECT_EQ(Listed(RenderKind::Mesh), Sorted({renderers[1], renderers[3], renderers[4]}));
    // The flag on a renderer has to agree with the list even after removals have moved entries to
    // other slots.
    for (Renderer* r : RenderList::Current().Of(RenderKind::Mesh)) EXPECT_TRUE(r->isListed());
}

TEST(RenderList, EachWorldHasItsOwnListAndTables) {
    TestWorld outer;
    GameObject::Create("a")->AddComponent<MeshRenderer>();
    Materials::Current().Define("Fog", Color(0.1f, 0.1f, 0.2f));
    {
        // While this world lives it is the current one, so the outer renderer and the \"Fog\"
        // material are out of sight. The end of the block destroys it and makes the outer world
        // current again, with its contents unchanged.
        TestWorld inner;
        EXPECT_EQ(RenderList::Current().Count(), 0);
        EXPECT_FALSE(Materials::Current().Has("Fog"));
        GameObject::Create("b")->AddComponent<TrailRenderer>();
        EXPECT_EQ(RenderList::Current().Count(), 1);
    }
    EXPECT_EQ(RenderList::Current().Count(), 1);
    EXPECT_TRUE(Materials::Current().Has("Fog"));
}

TEST(RenderList, WorldsGoingAwayTakeTheirRenderersAlong) {
    // Held by pointer so that the world can be destroyed in the middle of the test, while its
    // effects are playing and its renderers are still listed.
    auto tw = std::make_unique<TestWorld>();
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("fx");
        go->AddComponent<ParticleEffect>()->Play();
        go->AddComponent<MeshRenderer>();
    }
    tw.reset();  // the sanitizers report any renderer reaching a list that has gone
    TestWorld next;
    EXPECT_EQ(RenderList::Current().Count(), 0);
}

TEST(Materials, UnknownNamesWarnOnceAndDrawWithTheDefault) {
    TestWorld tw;
    Materials& materials = Materials::Current();
    EXPECT_TRUE(materials.Has(Materials::DefaultName));
    materials.Define("Highlighted", Material{Color(0.5f, 1.0f, 0.7f), Color(0.1f, 0.1f, 0.1f), true, false});
    EXPECT_TRUE(materials.Resolve("Highlighted").unlit);
    EXPECT_EQ(materials.Resolve("").color, Color::White());
    // Addresses are compared, so an unknown name must give the very same default entry and not an
    // equal copy.
    EXPECT_EQ(&materials.Resolve("Missing"), &materials.Resolve(Materials::DefaultName));
    // This is the second lookup of the same unknown name, yet the log must hold one warning. A
    // renderer that looks its material up repeatedly would otherwise flood the log.
    materials.Resolve("Missing");
    EXPECT_EQ(tw.CountLogged("no material named 'Missing'"), 1);

    materials.Define("", Color::Black());
    EXPECT_TRUE(tw.Logged("a material needs a name"));
}

TEST(Sprites, ShapesAreSpritesAndTextSpritesAreNumbered) {
    TestWorld tw;
    Sprites& sprites = Sprites::Current();
    EXPECT_EQ(sprites.Resolve("Disc").shape, SpriteShape::Disc);
    sprites.Define("Coin", Sprite{SpriteShape::Disc, Color(1.0f, 0.78f, 0.24f)});
    // Text sprites are reached by number, and the number maps to a sprite name. Number 0 leads to
    // \"Coin\" here, so resolving it gives the same shape and colour as finding \"Coin\" directly.
    sprites.SetTextSprite(0, "Coin");
    EXPECT_EQ(sprites.ResolveTextSprite(0), *sprites.Find("Coin"));
    // A number with no entry falls back to a square, just as an unknown sprite name does below.
    EXPECT_EQ(sprites.ResolveTextSprite(9).shape, SpriteShape::Square);
    EXPECT_TRUE(tw.Logged("no text sprite number 9;"));
    // A label names its own sheet: the same number, another sprite.
    sprites.SetTextSprite("Sprites/CoinGrey", 0, "Disc");
    EXPECT_EQ(sprites.TextSpriteName("Sprites/CoinGrey", 0), "Disc");
    EXPECT_EQ(sprites.TextSpriteName(0), "Coin");
    EXPECT_EQ(sprites.TextSpriteName("Sprites/CoinGrey", 1), "");
    sprites.ResolveTextSprite("Sprites/CoinGrey", 1);
    EXPECT_TRUE(tw.Logged("no text sprite number 1 in sheet 'Sprites/CoinGrey'"));
    EXPECT_EQ(sprites.Resolve("Gem").shape, SpriteShape::Square);
    EXPECT_TRUE(tw.Logged("no sprite named 'Gem'"));
}
