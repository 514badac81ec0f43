/*
 * Checks the script commands that look at the interface: a point's colour, the ink of each text
 * line, and the text a label shows. Each script runs frame by frame on a small hand-made card, and
 * its failure text is the result, empty when it reached its end. Successful probes are read from
 * the log instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/PlayScript/PlayScript.h"
#include "ScriptCommands/InterfaceProbeCommands.h"
#include "UI/UiRig.h"

using namespace Platform;

namespace {

// A card with a wrapping label on the headless screen, checked by the interface's script commands.
class InterfaceProbeCommandTest : public UiRig {
protected:
    // Registered before a test loads its first script, since a command's arguments are already
    // checked while the text loads.
    InterfaceProbeCommandTest() { Hexhold::RegisterInterfaceProbeCommands(); }

    void SetUp() override {
        GameObject* hud = MakeCanvas("Hud");
        // Centred on (300, 400), the card covers x 200 to 400 and y 280 to 520; the points in the
        // tests are offsets from that centre.
        Image* card = MakeImage(hud, "Slot", {200, 240}, {300, 400});
        card->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
        GameObject* label = GameObject::Create("Label", card->transform());
        auto* rect = label->AddComponent<RectTransform>();
        rect->sizeDelta = {192, 74};
        rect->anchoredPosition = {0, -68};
        text = label->AddComponent<Text>("Win stage <b>4</b> to unlock");
        text->fontSize = 32;
        text->horizontalOverflow = HorizontalWrapMode::Wrap;
    }

    // The script's failure, or "" when it ran to its end.
    std::string Run(const std::string& lines) {
        PlayScript script;
        std::string error;
        // The prefix tells a script that was refused at loading from one that failed while
        // running.
        if (!script.LoadText(lines, "probe.script", error)) return "load: " + error;
        for (int i = 0; i < 60 && !script.Finished() && !script.Failed(); ++i) {
            script.BeforeFrame(TestWorld::Step);
            t.Frames(1);
        }
        return script.Failed() ? script.Failure() : "";
    }

    Text* text = nullptr;
};

TEST_F(InterfaceProbeCommandTest, ProbesLogTheColourOfAPointAndTheInkBandOfEveryLine) {
    ASSERT_EQ(Run("probe-ui \"Slot\" 0 100\nprobe-ui-text \"Slot/Label\"\nexpect-text \"Slot/Label\" \"Win stage 4 to "
                  "unlock\"\n"),
              "");
    // The slot's centre is (300, 400) from the bottom: 100 up, in script pixels from the top.
    EXPECT_TRUE(t.Logged("RenderProbe Slot(0,100) 300 1420 #336699 8"));
    // Two lines: "Win stage 4" over "to unlock", each band above its baseline.
    EXPECT_TRUE(t.Logged("RenderProbeArea Slot/Label#0 "));
    EXPECT_TRUE(t.Logged("RenderProbeArea Slot/Label#1 "));
    EXPECT_FALSE(t.Logged("RenderProbeArea Slot/Label#2 "));
    EXPECT_TRUE(t.Logged(" #FFFFFF 96 0.050"));
}

TEST_F(InterfaceProbeCommandTest, ACheckThatCannotHoldFailsTheScriptSayingWhy) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // The offset (0, -68) is the label's own centre, and 100 is half the card's width, so that
    // point falls on its right edge. The last case lacks its second coordinate and is refused at
    // loading.
    const Case cases[] = {
        {"expect-text \"Slot/Label\" \"Win stage 5 to unlock\"",
         "it shows \"Win stage 4 to unlock\", not \"Win stage 5 to unlock\""},
        {"expect-text \"Slot/Nothing\" \"x\"", "no active object with a text there"},
        {"probe-ui \"Nothing\"", "no such active object"},
        {"probe-ui \"Slot\" 0 -68", "the text of Label lies over the point"},
        {"probe-ui \"Slot\" 100 0", "the point lies on the edge of Slot"},
        {"probe-ui \"Slot\" 0", "load: "},
    };
    for (const Case& c : cases) {
        const std::string failure = Run(std::string(c.script) + "\n");
        EXPECT_NE(failure.find(c.failure), std::string::npos) << c.script << ": " << failure;
    }
    text->color = Color(0.2f, 0.4f, 0.6f, 1.0f);  // ink the colour of the card
    EXPECT_NE(Run("probe-ui-text \"Slot/Label\"\n").find("too near what lies under it"), std::string::npos);
}

}  // namespace
