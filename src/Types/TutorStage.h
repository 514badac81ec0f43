#pragma once

namespace Hexhold {

// The tutorials' stages by the numbers that the level data ("buy_on_tutor_step"), the stage hints and
// the step completers use. The main tutorial runs in the tutorial level from stage 0; the lobby
// tutorial runs in the lobby from stage 1, the first time a tower upgrade is affordable. What each
// stage allows and what completes it is the table beside TutorManager (TutorStageRules).
enum class TutorStage : int {
    MainBuyFirstCell = 0,  // the game stands still until the first tower stands
    MainBuySecondCell = 1,
    MainTakeFirstTower = 2,  // from build slot 0
    MainBuildFirstTower = 3,
    MainFirstWave = 4,  // starts at once, without countdown
    MainBuyCellNearCamp = 5,
    MainTakeSecondTower = 6,
    MainBuildSecondTower = 7,
    MainHoldOut = 8,  // nothing completes it: the tutorial ends with the level

    LobbyOpenUpgrades = 1,
    LobbyUpgradeTower = 2,
    LobbyUpgraded = 3,  // nothing completes it: the tutorial ends when the lobby closes
};

// What the player does that may complete the current stage; the table says which stage it completes.
enum class TutorEvent : int {
    None = 0,
    TowerTaken = 1,  // a tower taken from a build slot, by tap or drag
    TowerBuilt = 2,
    TowerDropFailed = 3,  // a tower dragged and dropped where it cannot stand
    CellBought = 4,       // any cell bought with coins
    WaveEnded = 5,
    UpgradePageOpened = 6,    // the lobby's upgrade page
    TowerUpgradePressed = 7,  // a tower card's upgrade button, affordable or not
};

// How build slot 0 looks while a main-tutorial stage runs.
enum class TutorSlotLook : int { Unchanged = 0, Dark = 1, Lit = 2 };

}  // namespace Hexhold
