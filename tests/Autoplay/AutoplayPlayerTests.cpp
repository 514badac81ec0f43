#include <string>

#include "Autoplay/AutoplayFinger.h"
#include "Autoplay/AutoplayLevelReport.h"
#include "Autoplay/AutoplayPlayer.h"
#include "Hud/HudFixture.h"
#include "Platform/UI/Button.h"
#include "Views/UI/UiStyle.h"

using namespace Hexhold;

// The autoplay player's hands on the real input: the HUD over the block map of the placement
// tests, every cell owned.
class AutoplayPlayerTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        if (HasFatalFailure()) return;
        ShowHud();
    }
    void RunFinger(AutoplayFinger& finger) {
        for (int i = 0; i < 120 && finger.Busy(); ++i) {
            finger.Tick(TestWorld::Step);
            tw->Frames(1);
        }
        tw->Frames(2);
    }
};

// A drag from the first slot onto a cell builds there through the build panel, which charges the
// price; a tap on a cell with nothing taken builds nothing.
TEST_F(AutoplayPlayerTest, TheFingerTakesATowerFromItsSlotOntoACell) {
    AutoplayFinger finger;
    finger.Drag(SlotCenter(0), CellPoint(2, 2), 0.3f);
    RunFinger(finger);
    EXPECT_TRUE(HasTower(2, 2));
    EXPECT_TRUE(tw->Logged("Tower slot 0 built MachineGun on (2, 2) for 20 coins, 980 coins left"));
    finger.Tap(CellPoint(3, 3));
    RunFinger(finger);
    EXPECT_FALSE(HasTower(3, 3));
}

// Between levels, with levels still to play, the player presses the result panel's button.
TEST_F(AutoplayPlayerTest, ThePlayerPressesTheResultPanelsButtonToGoOn) {
    Platform::Button* button = UiStyle::PrimaryButton(hud, "ContinueButton", "Continue", {400.0f, 120.0f});
    int presses = 0;
    button->onClick.AddListener([&presses] { ++presses; });
    tw->Frames(2);
    AutoplayPlayer twoLevels(AutoplayPlayer::Style::Plain, 2);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(twoLevels.Tick(TestWorld::Step));
        tw->Frames(1);
    }
    EXPECT_GE(presses, 1);
}

TEST(AutoplayLevelReport, TwoLinesTellHowTheLevelWent) {
    AutoplayLevelReport report;
    report.Start(3, 10.0);
    report.WaveStarted();
    report.WaveStarted();
    report.UnitDied(false);
    report.UnitDied(false);
    report.UnitDied(true);
    report.End(AutoplayLevelReport::Outcome::Won, 135.25, 72.4f, 100.0f, 6, 41);
    report.End(AutoplayLevelReport::Outcome::Lost, 200.0, 0.0f, 100.0f, 0, 0);  // the first outcome counts
    EXPECT_EQ(report.OutcomeLine(),
              "Autoplay: level 3 won in 125.2 s, base 73/100 hit points, 6 towers, 41 coins left");
    EXPECT_EQ(report.WavesLine(), "Autoplay: level 3 saw 2 waves, 2 kills, 1 leaks");
    AutoplayLevelReport fallen;
    fallen.Start(1, 0.0);
    fallen.End(AutoplayLevelReport::Outcome::Lost, 60.0, -12.0f, 100.0f, 2, 5);
    EXPECT_EQ(fallen.OutcomeLine(), "Autoplay: level 1 lost in 60.0 s, base 0/100 hit points, 2 towers, 5 coins left");
}
