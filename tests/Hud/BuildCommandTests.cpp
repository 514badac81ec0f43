/*
 * Plays short scripts with the build and drag-build commands against the HUD and checks the
 * towers, the coins and the failure messages. Each frame the script acts first and the world steps
 * after it, so the input a command feeds is handled in that same frame. Bad arguments are refused
 * when the text loads, while a missing cell or slot fails only when the script runs.
 */
#include <string>

#include "HudFixture.h"
#include "Platform/PlayScript/PlayScript.h"
#include "ScriptCommands/GameScriptCommands.h"

using namespace Hexhold;

class BuildCommandTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so it has to be checked
        // here before the HUD is built on a broken level.
        if (HasFatalFailure()) return;
        RegisterGameScriptCommands();
        ShowHud();
    }
    // Runs the script a frame at a time until it ends (or `maxFrames` pass).
    void Run(const std::string& text, int maxFrames = 600) {
        std::string error;
        ASSERT_TRUE(script.LoadText(text, "build.script", error)) << error;
        for (int i = 0; i < maxFrames && !script.Finished() && !script.Failed(); ++i) {
            script.BeforeFrame(TestWorld::Step);
            tw->Frames(1);
        }
        // Two more frames let what the last command set off finish before the test looks at the
        // result.
        tw->Frames(2);
    }

    Platform::PlayScript script;
};

TEST_F(BuildCommandTest, BothCommandsTakeTheTowerThroughTheRealInput) {
    Run("build 0 2 2\ndrag-build 0 2 3\n");
    ASSERT_FALSE(script.Failed()) << script.Failure();
    EXPECT_TRUE(HasTower(2, 2));
    EXPECT_TRUE(HasTower(2, 3));
    // The first MachineGun costs 20, leaving 980 of 1000; the second costs 20 + 5 = 25, leaving
    // 955.
    EXPECT_TRUE(tw->Logged("Tower slot 0 built MachineGun on (2, 2) for 20 coins, 980 coins left"));
    EXPECT_TRUE(tw->Logged("Tower slot 0 built MachineGun on (2, 3) for 25 coins, 955 coins left"));
    EXPECT_FALSE(Slot(0)->IsWaitingForBuild());
    EXPECT_FALSE(Slot(0)->IsDragging());
}

TEST_F(BuildCommandTest, AnOccupiedCellTakesNothingAndTheScriptGoesOn) {
    // Placed by the fixture without paying, which is why the log below still speaks of 1000 coins.
    Build(2, 2);
    Run("drag-build 0 2 2\nbuild 0 2 2\n");
    ASSERT_FALSE(script.Failed()) << script.Failure();
    EXPECT_EQ(tw->CountLogged("Tower slot 0 built nothing, 1000 coins left"), 2);
    EXPECT_EQ(towers->Towers.size(), 1u);
}

TEST_F(BuildCommandTest, TheCommandsFailWhenTheSlotOrTheCellIsNotThere) {
    const struct {
        const char* line;
        const char* failure;
    } cases[] = {
        {"build 0 9 9", "line 1: build 0 9 9: the map has no cell there"},
        {"drag-build 0 9 9", "line 1: drag-build 0 9 9: the map has no cell there"},
        {"build 12 2 2", "line 1: build 12 2 2: no build slot TowerSlot12 on the screen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case needs its own script, since a failed one does not go on.
        Platform::PlayScript one;
        std::string error;
        ASSERT_TRUE(one.LoadText(std::string(c.line) + "\n", "build.script", error)) << error;
        for (int i = 0; i < 400 && !one.Finished() && !one.Failed(); ++i) {
            one.BeforeFrame(TestWorld::Step);
            tw->Frames(1);
        }
        ASSERT_TRUE(one.Failed());
        EXPECT_EQ(one.Failure(), c.failure);
    }
}

TEST_F(BuildCommandTest, TheCommandsNeedASlotAColumnAndARow) {
    for (const char* line : {"build\n", "build 0 1\n", "drag-build x 1 2\n", "build -1 1 2\n", "build 0 1 2 3\n"}) {
        SCOPED_TRACE(line);
        Platform::PlayScript bad;
        std::string error;
        EXPECT_FALSE(bad.LoadText(line, "bad.script", error));
        EXPECT_EQ(error,
                  "bad.script:1: expected a slot number (0 for the first slot), a column and a row, all whole numbers");
    }
}
