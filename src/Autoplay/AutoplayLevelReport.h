#pragma once
#include <string>

namespace Hexhold {

// What the autoplay player tells of one level: how it ended, how long it took, what was left of
// the base, the towers and the coins, and how many waves came, how many units fell to the towers
// and how many reached the base. Two log lines per level, read by the balance table.
class AutoplayLevelReport {
public:
    enum class Outcome { Running, Won, Lost, Unfinished };

    void Start(int level, double gameTime);
    void WaveStarted() { ++waves; }
    void UnitDied(bool reachedBase) { ++(reachedBase ? leaks : kills); }
    // The first outcome of a level counts; later ones are ignored.
    void End(Outcome outcome, double gameTime, float baseHp, float baseMaxHp, int towers, int coins);

    bool IsRunning() const { return outcome == Outcome::Running && started; }
    bool HasEnded() const { return outcome != Outcome::Running; }
    int Level() const { return level; }

    // "Autoplay: level L won|lost|unfinished in S s, base H/M hit points, T towers, C coins left"
    std::string OutcomeLine() const;
    // "Autoplay: level L saw W waves, K kills, X leaks"
    std::string WavesLine() const;

private:
    bool started = false;
    Outcome outcome = Outcome::Running;
    int level = 0;
    double startTime = 0.0;
    double seconds = 0.0;
    int baseHp = 0;
    int baseMaxHp = 0;
    int towers = 0;
    int coins = 0;
    int waves = 0;
    int kills = 0;
    int leaks = 0;
};

}  // namespace Hexhold
