/*
 * Runs small play scripts against a test interface to check the press command. A script is loaded
 * from text, which is where syntax errors surface, and is then stepped once before each frame of
 * the test world. The command waits until an object of the given name can be pressed, taps it, and
 * fails once its time runs out.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/PlayScript/PlayScript.h"
#include "Platform/UI/UiLookup.h"
#include "UiRig.h"

using namespace Platform;

namespace {

class PressCommandTest : public UiRig {
protected:
    // Runs the script a frame at a time until it ends (or `maxFrames` pass).
    void Run(PlayScript& script, int maxFrames = 600) {
        // The default of 600 frames is ten seconds at 60 frames a second, enough for the
        // five-second wait to run out. The script is stepped before the frame, so that frame can
        // act on what it did.
        for (int i = 0; i < maxFrames && !script.Finished() && !script.Failed(); ++i) {
            script.BeforeFrame(TestWorld::Step);
            t.Frames(1);
        }
        t.Frames(1);
    }
};

TEST_F(PressCommandTest, PressTapsTheNamedButtonOnceItCanBePressed) {
    GameObject* panel = MakeCanvas("WinPanel", 10);
    auto* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;  // still appearing
    Button* decoy = MakeButton(panel, "ContinueButton", {300, 120}, {200, 300});
    // It shares the button's name and was made first, so a lookup by name alone could pick it.
    decoy->gameObject()->SetActive(false);
    Button* button = MakeButton(panel, "ContinueButton", {300, 120}, {540, 400});
    int clicks = 0, decoyClicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    decoy->onClick.AddListener([&] { ++decoyClicks; });
    // Neither counts: one is inactive and the other belongs to a fully transparent group.
    EXPECT_EQ(UiLookup::FindPressable("ContinueButton"), nullptr);

    PlayScript script;
    std::string error;
    ASSERT_TRUE(script.LoadText("press \"ContinueButton\"\n", "press.script", error)) << error;
    for (int i = 0; i < 30; ++i) {  // half a second of an invisible panel: the command waits
        script.BeforeFrame(TestWorld::Step);
        t.Frames(1);
    }
    // Half a second is well within the command's time limit, so it must be neither finished nor
    // pressed.
    EXPECT_FALSE(script.Finished());
    group->alpha = 1.0f;
    EXPECT_EQ(UiLookup::FindPressable("ContinueButton"), button->gameObject());
    Run(script);
    ASSERT_FALSE(script.Failed()) << script.Failure();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(decoyClicks, 0);
}

TEST_F(PressCommandTest, PressFailsAfterFiveSecondsWithoutSuchAnObject) {
    GameObject* panel = MakeCanvas("Hud");
    Button* off = MakeButton(panel, "PauseButton", {120, 120}, {1000, 1800});
    // The object exists and is visible, yet a button that is not interactable does not count as
    // pressable.
    off->interactable = false;
    PlayScript script;
    std::string error;
    ASSERT_TRUE(script.LoadText("# a comment\npress \"PauseButton\"\n", "press.script", error)) << error;
    Run(script);
    ASSERT_TRUE(script.Failed());
    EXPECT_EQ(script.Failure(), "no pressable interface object PauseButton (line 2)");
    EXPECT_GE(t.world.GetClock().unscaledTime, 5.0);
    // The margin of 0.2 s is about twelve frames, which covers the extra frame that Run adds.
    EXPECT_LT(t.world.GetClock().unscaledTime, 5.2);
}

TEST_F(PressCommandTest, PressNeedsAName) {
    PlayScript script;
    std::string error;
    // A missing name is rejected on loading, before any frame runs, and the message carries the
    // file name and line.
    EXPECT_FALSE(script.LoadText("press\n", "bad.script", error));
    EXPECT_EQ(error, "bad.script:1: expected the quoted name of an interface object");
}

}  // namespace
