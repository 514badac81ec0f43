/*
 * Keeps one level's result from Start to End and words it as two log lines.
 */
#include "Autoplay/AutoplayLevelReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Hexhold {

void AutoplayLevelReport::Start(int levelNumber, double gameTime) {
    *this = AutoplayLevelReport();
    // These are set after the reset above, which would otherwise wipe them.
    started = true;
    level = levelNumber;
    startTime = gameTime;
}

// Only the first End after a Start counts; later calls leave the result alone. Hit points round
// up, so 0.4 left shows as 1, while -3 shows as 0.
void AutoplayLevelReport::End(Outcome how, double gameTime, float hp, float maxHp, int towerCount, int coinCount) {
    if (!started || outcome != Outcome::Running) return;
    outcome = how;
    seconds = gameTime - startTime;
    // Hit points are whole in the base's table; a fallen base shows 0, not what the last hit overshot.
    baseHp = static_cast<int>(std::max(0.0f, std::ceil(hp)));
    baseMaxHp = static_cast<int>(std::lround(maxHp));
    towers = towerCount;
    coins = coinCount;
}

std::string AutoplayLevelReport::OutcomeLine() const {
    // Any outcome but a win or a loss reads as unfinished, including a level still running.
    const char* how = outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "unfinished";
    return fmt::format("Autoplay: level {} {} in {:.1f} s, base {}/{} hit points, {} towers, {} coins left", level, how,
                       seconds, baseHp, baseMaxHp, towers, coins);
}

std::string AutoplayLevelReport::WavesLine() const {
    return fmt::format("Autoplay: level {} saw {} waves, {} kills, {} leaks", level, waves, kills, leaks);
}

}  // namespace Hexhold
