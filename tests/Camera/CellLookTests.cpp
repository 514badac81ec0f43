/*
 * Loads a small map and checks how its hex cells look in their different states: material, height,
 * rim, cross, price label, pulse and flip. The fixture builds the map, hands out coins and lets a
 * second pass; the tests then pick cells by visibility state, change them through the cell or the
 * hex manager, and step the world by hand so that the change reaches the look. Small helpers
 * reduce a cell's parts to a material name or a yes or no, which is compared with the FieldHexLook
 * values. The last test needs no world and works on colours and the pulse function alone.
 */
#include <cmath>
#include <string>
#include <vector>

#include "MapManager/MapFixture.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/RenderList.h"
#include "Platform/Rendering/TextMesh.h"
#include "Views/HexMapView.h"
#include "Views/RotationAnimationCallback.h"

using namespace Hexhold;

namespace {
// The base at (1, 1) with its ring, one more ring beyond it, a hole and a closed corner.
const char* LookMap() {
    // The tests need at least three owned cells besides the base, one for sale and one closed, so
    // removing cells here can make Find fail. The cell at (4, 4) touches none of the others.
    return R"({
  "cells": [
    {"col": 1, "row": 1},
    {"col": 0, "row": 0}, {"col": 0, "row": 1}, {"col": 1, "row": 0}, {"col": 1, "row": 2}, {"col": 2, "row": 0},
    {"col": 2, "row": 1},
    {"col": 0, "row": 2}, {"col": 1, "row": 3}, {"col": 2, "row": 2}, {"col": 3, "row": 0}, {"col": 3, "row": 1},
    {"col": 3, "row": 2, "kind": "Hole"},
    {"col": 4, "row": 4}
  ],
  "base": {"col": 1, "row": 1}
})";
}

// The weights add up to 1, so white gives 1 and a grey of 0.5 gives 0.5. Green counts most and
// blue least, so two strong hues can still come out equally bright.
float Luminance(const Platform::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class CellLookTest : public MapFixture {
protected:
    // A failed assertion here keeps the test body from running, so the tests can rely on a loaded
    // map.
    void SetUp() override {
        MapFixture::SetUp();
        // Enough to pay the price of 10 that the label test expects to see as affordable.
        SetCoins(1000);
        ASSERT_NE(LoadMap(LookMap()), nullptr);
        tw->Seconds(1.0);  // past the opening moments
    }
    // The n-th cell (in map order) in the state, neither the base nor a hole.
    Platform::Vector2Int Find(HexVisibilityState state, int n = 0) const {
        // The countdown stands last in the condition, so n drops only on cells that match. With n
        // = 1 the first match is passed over and the second is returned.
        for (FieldHex* hex : hexManager->AllHexes)
            if (hex->VisibilityState() == state && hex->SpawnHexType() == HexType::Empty && n-- == 0)
                return {hex->CoordinatesX, hex->CoordinatesY};
        // The failure is recorded without stopping the test. The fallback (0, 0) is a cell of the
        // map, so the caller can go on to its own checks.
        ADD_FAILURE() << "no such cell";
        return {0, 0};
    }
    const HexLookParts& Parts(int c, int r) const { return Cell(c, r)->LookParts(); }
    // Reads through the prism without a null check, as Lowered does, so both are for cells other
    // than the hole.
    std::string Drawn(int c, int r) const { return Parts(c, r).Prism->material; }
    // A level prism has its centre half its height below the top: 0.06 below for a prism 0.12
    // high. Only a centre more than 0.01 under that counts as lowered, which keeps rounding out of
    // the answer.
    bool Lowered(int c, int r) const {
        return Parts(c, r).Prism->transform()->localPosition().y <
               FieldHexLook::TopHeight - FieldHexLook::PrismHeight * 0.5f - 0.01f;
    }
    // A rim that does not exist and one that is switched off both count as hidden. CrossShown
    // works the same way.
    bool RimShown(int c, int r) const { return Parts(c, r).Rim != nullptr && Parts(c, r).Rim->activeInHierarchy(); }
    bool CrossShown(int c, int r) const {
        return Parts(c, r).Cross != nullptr && Parts(c, r).Cross->activeInHierarchy();
    }
    bool LabelShown(int c, int r) const { return Parts(c, r).PriceLabel->isListed(); }
};

TEST_F(CellLookTest, EveryCellButTheHoleIsAThinPrismScaledToTheLattice) {
    for (FieldHex* hex : hexManager->AllHexes) {
        const HexLookParts& parts = hex->LookParts();
        if (hex->SpawnHexType() == HexType::Hole) {
            EXPECT_EQ(parts.Look, nullptr) << "a hole draws nothing";
            continue;
        }
        ASSERT_NE(parts.Prism, nullptr);
        EXPECT_TRUE(parts.Prism->isListed());
        EXPECT_EQ(parts.Prism->mesh, Platform::PrimitiveMesh::HexPrismTop) << "level, its bottom never shows";
        EXPECT_FLOAT_EQ(parts.Prism->height, 0.12f);
    }
    // Neighbours keep the bevel gap: along a column, and between columns.
    const Platform::Vector3 scale = Parts(1, 1).Prism->transform()->lossyScale();
    // A hexagon's flat side lies at its circumradius times sqrt(3)/2. Cells in a column are 1
    // apart, so two such distances plus the gap make 1; a gap of 0.1 would need 0.45 on either
    // side.
    const float inradiusZ = FieldHexLook::PrismCircumradius * std::sqrt(3.0f) * 0.5f * scale.z;
    EXPECT_NEAR(1.0f - 2.0f * inradiusZ, FieldHexLook::BevelGap, 1e-4f);
    // Columns of touching hexagons lie 1.5 circumradii apart, and 1.5 * 0.6 = 0.9. A regular
    // hexagon of that size would need rows about 1.04 apart instead of 1, so x and z are scaled
    // separately.
    const float vertexX = FieldHexLook::PrismCircumradius * scale.x;
    EXPECT_NEAR(vertexX, 0.6f * (1.0f - FieldHexLook::BevelGap), 1e-4f) << "0.9 between columns";
    // The top is level with the tap collider's, where towers stand.
    const Platform::Vector3 prismAt = Parts(1, 1).Prism->transform()->localPosition();
    // Adding 0.06, half the prism's height, takes the centre up to the top face.
    EXPECT_NEAR(prismAt.y + 0.06f, LevelMapLoader::CellColliderHeight * 0.5f, 1e-5f);
}

TEST_F(CellLookTest, EachStateHasItsOwnLook) {
    const auto fog = Find(HexVisibilityState::Closed), sale = Find(HexVisibilityState::CanBePurchased),
               owned = Find(HexVisibilityState::Purchased);
    EXPECT_EQ(Drawn(fog.x, fog.y), FieldHexLook::Fog().Name);
    EXPECT_TRUE(Lowered(fog.x, fog.y)) << "fog sits lower";
    EXPECT_FALSE(LabelShown(fog.x, fog.y));

    EXPECT_EQ(Drawn(sale.x, sale.y), FieldHexLook::ForSale().Name) << "lighter than the plain grey";
    EXPECT_FALSE(Lowered(sale.x, sale.y));
    ASSERT_TRUE(LabelShown(sale.x, sale.y));
    // Kept as a reference, so the checks after the coins are gone read the same label in its new
    // state.
    const Platform::TextMesh& label = *Parts(sale.x, sale.y).PriceLabel;
    EXPECT_EQ(label.text, "<sprite index=0>10");
    EXPECT_EQ(label.color, FieldHexLook::PriceAffordable);
    EXPECT_EQ(label.spriteSheet, FieldHexLook::NormalCoinSprite);
    EXPECT_TRUE(label.billboard);
    SetCoins(0);
    // The test asks for the price check itself, then gives the label a frame to follow.
    hexManager->UpdateAvailabilityToPurchaseHexes();
    tw->Frames(1);
    EXPECT_EQ(label.color, FieldHexLook::PriceGreyCoin) << "a price the player cannot pay is grey";
    EXPECT_EQ(label.spriteSheet, FieldHexLook::GreyCoinSprite);
    // The coin drawn in the text has a colour of its own in the sprite sheet. It must match the
    // digits beside it in both the affordable and the grey form.
    const auto& sprites = Platform::RenderList::Current().sprites;
    EXPECT_EQ(sprites.ResolveTextSprite(FieldHexLook::GreyCoinSprite, 0).color, FieldHexLook::PriceGreyCoin);
    EXPECT_EQ(sprites.ResolveTextSprite(FieldHexLook::NormalCoinSprite, 0).color, FieldHexLook::PriceAffordable);

    Cell(sale.x, sale.y)->SetVisible(true);  // revealed, not for sale
    Cell(sale.x, sale.y)->priceText.Active = false;
    // Leaves time for the change of state to show before the look is read.
    tw->Seconds(0.5);
    EXPECT_EQ(Drawn(sale.x, sale.y), FieldHexLook::Grey().Name);
    EXPECT_FALSE(LabelShown(sale.x, sale.y));

    EXPECT_EQ(Drawn(owned.x, owned.y), FieldHexLook::Green().Name);
    EXPECT_TRUE(RimShown(owned.x, owned.y)) << "an owned cell has a raised rim";
    const auto* rim = Parts(owned.x, owned.y).Rim->GetComponent<Platform::MeshRenderer>();
    ASSERT_NE(rim, nullptr) << "the six bars are one mesh";
    EXPECT_EQ(rim->material, FieldHexLook::OwnedRim().Name);
    EXPECT_EQ(Parts(owned.x, owned.y).Rim->transform()->childCount(), 0);
    EXPECT_FALSE(CrossShown(owned.x, owned.y));
    EXPECT_FALSE(RimShown(sale.x, sale.y));
    EXPECT_FALSE(RimShown(fog.x, fog.y));
    // Find passes over the base, so its cell has to be checked by coordinates.
    EXPECT_TRUE(RimShown(1, 1)) << "the base's cell is owned too";
}

TEST_F(CellLookTest, WhileATowerIsDraggedAcceptingCellsPulseAndRefusedOnesCarryACross) {
    const auto a = Find(HexVisibilityState::Purchased, 0), b = Find(HexVisibilityState::Purchased, 1);
    // The first argument switches the highlight on; the second marks the cell as refusing the
    // tower. Two different owned cells are used so that both looks can be compared in the same
    // frames.
    Cell(a.x, a.y)->HighLight(true, false);
    Cell(b.x, b.y)->HighLight(true, true);
    tw->Frames(1);
    EXPECT_EQ(Drawn(a.x, a.y), FieldHexLook::Highlighted().Name);
    EXPECT_TRUE(RimShown(a.x, a.y));
    EXPECT_FALSE(CrossShown(a.x, a.y));
    EXPECT_EQ(Drawn(b.x, b.y), FieldHexLook::BlockedPath().Name);
    EXPECT_TRUE(CrossShown(b.x, b.y));
    EXPECT_EQ(Parts(b.x, b.y).Cross->transform()->childCount(), 2);
    // The pulse: the accepting cell's brightness changes over time, the others' does not.
    std::vector<float> tints;
    // The tint multiplies the material's colour, so white means unchanged. The red channel stands
    // for the whole tint, and thirty frames must be enough to see it move by more than 0.1.
    for (int i = 0; i < 30; ++i) {
        tw->Frames(1);
        tints.push_back(Parts(a.x, a.y).Prism->color.r);
        EXPECT_EQ(Parts(b.x, b.y).Prism->color, Platform::Color::White());
    }
    const auto [low, high] = std::minmax_element(tints.begin(), tints.end());
    EXPECT_GT(*high - *low, 0.1f);
    EXPECT_GE(*low, FieldHexLook::PulseLowTint - 1e-5f);
    EXPECT_LE(*high, 1.0f);

    Cell(a.x, a.y)->HighLight(false, false);
    Cell(b.x, b.y)->HighLight(false, false);
    tw->Frames(1);
    EXPECT_EQ(Drawn(a.x, a.y), FieldHexLook::Green().Name);
    // The tint must go back to white, or the cell would keep whatever dimness the pulse had
    // reached when the drag ended.
    EXPECT_EQ(Parts(a.x, a.y).Prism->color, Platform::Color::White());
    EXPECT_FALSE(CrossShown(b.x, b.y));
    EXPECT_TRUE(RimShown(b.x, b.y));
}

TEST_F(CellLookTest, TheLooksDifferInBrightnessOrShapeNotInHueAlone) {
    struct Look {
        const char* name;
        HexMaterial material;
        bool lowered, rim, cross, pulse, label;
    };
    // Rows are picked by index further down, so a new row belongs at the end or the indices must
    // change with it.
    const Look looks[] = {
        {"fog", FieldHexLook::Fog(), true, false, false, false, false},
        {"revealed", FieldHexLook::Grey(), false, false, false, false, false},
        {"for sale", FieldHexLook::ForSale(), false, false, false, false, true},
        {"owned", FieldHexLook::Green(), false, true, false, false, false},
        {"accepts a tower", FieldHexLook::Highlighted(), false, true, false, true, false},
        {"refused", FieldHexLook::BlockedPath(), false, true, true, false, false},
    };
    for (const Look& a : looks)
        for (const Look& b : looks) {
            // Comparing addresses within the one array skips a row against itself and takes each
            // pair once: 15 pairs for six rows.
            if (&a >= &b) continue;
            // As the table stands, each pair already differs in one of these flags; owned and
            // accepting, for instance, differ by the pulse. The brightness limit matters once two
            // rows share all five.
            const bool shapeDiffers = a.lowered != b.lowered || a.rim != b.rim || a.cross != b.cross ||
                                      a.pulse != b.pulse || a.label != b.label;
            const float brightness = std::abs(Luminance(a.material.Color) - Luminance(b.material.Color));
            EXPECT_TRUE(shapeDiffers || brightness > 0.08f) << a.name << " and " << b.name;
        }
    // The table is what the cells show.
    const auto fog = Find(HexVisibilityState::Closed), sale = Find(HexVisibilityState::CanBePurchased);
    // Three different owned cells, so that highlighting two of them leaves the third with its
    // plain owned look.
    const auto owned = Find(HexVisibilityState::Purchased, 0), accepts = Find(HexVisibilityState::Purchased, 1),
               refused = Find(HexVisibilityState::Purchased, 2);
    Cell(accepts.x, accepts.y)->HighLight(true, false);
    Cell(refused.x, refused.y)->HighLight(true, true);
    tw->Frames(1);
    const struct {
        Platform::Vector2Int at;
        const Look& look;
    } shown[] = {{fog, looks[0]}, {sale, looks[2]}, {owned, looks[3]}, {accepts, looks[4]}, {refused, looks[5]}};
    for (const auto& s : shown) {
        SCOPED_TRACE(s.look.name);
        EXPECT_EQ(Drawn(s.at.x, s.at.y), s.look.material.Name);
        EXPECT_EQ(Lowered(s.at.x, s.at.y), s.look.lowered);
        EXPECT_EQ(RimShown(s.at.x, s.at.y), s.look.rim);
        EXPECT_EQ(CrossShown(s.at.x, s.at.y), s.look.cross);
        EXPECT_EQ(LabelShown(s.at.x, s.at.y), s.look.label);
    }
}

TEST_F(CellLookTest, AStateChangeFlipsTheCellAndRepaintsItEdgeOn) {
    const auto sale = Find(HexVisibilityState::CanBePurchased);
    FieldHex* hex = Cell(sale.x, sale.y);
    Platform::Transform* look = hex->LookParts().Look;
    // Counted before the purchase, so that the check below sees exactly one new flip.
    const int plays = hex->rotationAnimator.Plays;
    hexManager->BuyHex(hex, false);
    ASSERT_EQ(hex->rotationAnimator.Plays, plays + 1);
    float largest = 0.0f;
    // The first flag needs one good frame to become true. The second starts true and is lost on a
    // single bad frame.
    bool repaintedWhileTurned = false, bottomWhileTurned = true;
    for (int i = 0; i < 30; ++i) {
        tw->Frames(1);
        // The angle of the whole rotation, whatever its axis, turned from radians into degrees.
        const float angle = glm::degrees(glm::angle(look->localRotation()));
        largest = std::max(largest, angle);
        // Within one degree of level either mesh is accepted, so the exact frame of the swap does
        // not matter.
        if (angle > 1.0f && hex->LookParts().Prism->mesh != Platform::PrimitiveMesh::HexPrism)
            bottomWhileTurned = false;
        // Seeing the new material on a level cell is not enough: it must show in some frame where
        // the cell is turned by more than 45 degrees.
        if (Drawn(sale.x, sale.y) == FieldHexLook::Green().Name && angle > 45.0f) repaintedWhileTurned = true;
    }
    EXPECT_GT(largest, 70.0f) << "it turns towards edge-on";
    EXPECT_LE(largest, FieldHexLook::FlipAngle + 1e-3f);
    EXPECT_TRUE(repaintedWhileTurned) << "the new look comes in while the cell is turned away";
    EXPECT_TRUE(bottomWhileTurned) << "turned towards the camera, the cell shows its bottom";
    EXPECT_EQ(hex->LookParts().Prism->mesh, Platform::PrimitiveMesh::HexPrismTop) << "and level again, not";
    EXPECT_NEAR(glm::angle(look->localRotation()), 0.0f, 1e-5f) << "and it ends flat";
    EXPECT_EQ(Drawn(sale.x, sale.y), FieldHexLook::Green().Name);
    EXPECT_TRUE(RimShown(sale.x, sale.y));
    EXPECT_FALSE(LabelShown(sale.x, sale.y));
    EXPECT_NE(look->gameObject()->GetComponent<RotationAnimationCallback>(), nullptr)
        << "the clip's event goes through it";
}

TEST_F(CellLookTest, TheBaseStandsOnItsCellAsAModel) {
    Platform::Transform* base = Cell(1, 1)->transform()->Find("PlayerMesh");
    ASSERT_NE(base, nullptr);
    EXPECT_GE(base->gameObject()->GetComponentsInChildren<Platform::MeshRenderer>().size(), 2u);
    // The model's foot is at the height of a level cell's top face, so it neither floats nor sinks
    // in.
    EXPECT_NEAR(base->position().y, FieldHexLook::TopHeight, 1e-5f);
    const auto& materials = Platform::RenderList::Current().materials;
    EXPECT_EQ(materials.Resolve("BaseWalls").color, Palette::BaseWalls);
    EXPECT_EQ(materials.Resolve("BaseRoof").color, Palette::BaseRoof);
    EXPECT_EQ(materials.Resolve(FieldHexLook::Green().Name).color, Palette::Owned);
    EXPECT_TRUE(materials.Resolve(FieldHexLook::BlockedCross().Name).unlit) << "the cross stays white";
}

}  // namespace

namespace {
TEST(CellLook, AnAcceptingCellStaysBrighterThanAnOwnedOneThroughItsPulse) {
    const Platform::Color accepts = FieldHexLook::Highlighted().Color, owned = FieldHexLook::Green().Color;
    float dimmest = 1.0f;
    // Samples the pulse at 91 points from 0 to 0.9. The next check fails if this span misses the
    // lowest point by more than 0.001.
    for (int i = 0; i <= 90; ++i) dimmest = std::min(dimmest, FieldHexLook::PulseTint(i * 0.01));
    EXPECT_NEAR(dimmest, FieldHexLook::PulseLowTint, 1e-3f);
    EXPECT_FLOAT_EQ(FieldHexLook::PulseTint(0.0), 1.0f);
    // Scaling the three channels by one factor scales the luminance by the same factor, so this is
    // the accepting cell at its darkest. Even then it must beat the owned cell by 0.1.
    const Platform::Color dim{accepts.r * dimmest, accepts.g * dimmest, accepts.b * dimmest, 1.0f};
    EXPECT_GT(Luminance(dim) - Luminance(owned), 0.1f);
}
}  // namespace
