/*
 * Checks that layer names map to numbers, that numbers map to mask bits, and how unknown, empty
 * and repeated names are handled.
 */
#include <gtest/gtest.h>

#include "Platform/Physics/LayerMask.h"
#include "TestWorld.h"

using namespace Platform;

TEST(LayerMask, NamesTheEnginesLayersAndAddsOthers) {
    TestWorld tw;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Cell"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(2), "Enemy");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    EXPECT_EQ(LayerMask::GetMask({"Cell", "Enemy"}), 0b110);
    // An unknown name adds no bit and is logged, but the known names still count.
    EXPECT_EQ(LayerMask::GetMask({"Cell", "Nowhere"}), 0b010);
    EXPECT_TRUE(tw.Logged("\"Nowhere\" is not a layer"));

    const int tower = LayerMask::AddLayer("TestTower");
    EXPECT_GT(tower, 2);
    // Adding a name again returns its existing number and uses up no further layer.
    EXPECT_EQ(LayerMask::AddLayer("TestTower"), tower);
    EXPECT_EQ(LayerMask::NameToLayer("TestTower"), tower);
    EXPECT_EQ(LayerMask::AddLayer(""), -1);
    EXPECT_TRUE(tw.Logged("a layer needs a name"));

    EXPECT_TRUE(LayerMask::Contains(LayerMask::GetMask({"Enemy"}), 2));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::GetMask({"Enemy"}), 1));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::Everything, 31));
    // A mask has bits 0 to 31, so 32 is outside even Everything; shifting a 32-bit value that far
    // would be undefined.
    EXPECT_FALSE(LayerMask::Contains(LayerMask::Everything, 32));
    const LayerMask mask = LayerMask::GetMask({"Cell"});
    EXPECT_EQ(int(mask), 0b010);
}
