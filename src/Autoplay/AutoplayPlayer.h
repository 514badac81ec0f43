#pragma once
#include <memory>
#include <string>

#include "Autoplay/AutoplayFinger.h"
#include "Autoplay/AutoplayLevelReport.h"
#include "Autoplay/AutoplayMove.h"
#include "Platform/Math.h"

namespace Platform::Framework {
class Context;
}

namespace Hexhold {

class AttackingUnitView;
class AutoplayStrategy;
class FieldHex;
enum class LoseReason;

// A player inside the game that plays through the game's own input as a person would: it taps
// the cells it buys, drags towers from the build panel's slots onto cells, drags the map to see a
// cell it wants, and presses the panels' buttons (the win and lose panels' continue, the new-tower
// panel's close, the lobby's upgrade page and play button, a level-up's skill card) to go on to
// the next level. In the lobby it first buys what AutoplayShopper picks, on the upgrade page.
// What to do in a level is its strategy's choice; the tutorial level is always played by following its hints (unless
// the player does nothing). Each level ends with its report's two log lines.
class AutoplayPlayer {
public:
    enum class Style { Plain, Rush, Idle, Careless };

    // Seconds of game time between two decisions in a level.
    static constexpr float DecisionPeriod = 0.25f;
    // A level that has not ended after this many seconds of game time is given up, and so is one
    // whose time has stood still this many seconds of real time (the tutorial waits for its hints).
    static constexpr double LevelTimeLimit = 1800.0;
    static constexpr float StillTimeLimit = 60.0f;
    // Real seconds after each press in the lobby, for the pages to slide; and the most presses
    // spent shopping in one lobby.
    static constexpr float LobbyPressPause = 0.3f;
    static constexpr int LobbyPressLimit = 40;

    AutoplayPlayer(Style style, int levels);
    ~AutoplayPlayer();
    AutoplayPlayer(const AutoplayPlayer&) = delete;
    AutoplayPlayer& operator=(const AutoplayPlayer&) = delete;

    // Call before each frame; true once the levels are played (the player stops on the last
    // result panel) or a level was given up.
    bool Tick(float dt);

    static const char* StyleName(Style style);
    static bool TryParseStyle(const std::string& text, Style& style);

private:
    void NewStrategies();
    void Attach(Platform::Framework::Context& context);
    void Detach();
    void OnMapCreated();
    // Started while a level is being played (a script's later line, or a level built before it
    // first looked): that level is the one it plays and reports, from then on. Otherwise it would sit
    // it out, and after its end go on to play one level more than it was asked to.
    void JoinLevelUnderWay();
    void OnUnitDied(AttackingUnitView* unit);
    void EndLevel(AutoplayLevelReport::Outcome outcome);
    bool PressIfShown(const char* name);
    // A level-up's panel: presses the card of the skill it rates best (see the .cpp); false when
    // no card is shown.
    bool PickSkillCard();
    // True while it is still shopping in the lobby (a press made or awaited).
    bool ShopInLobby(float dt);
    // On the home page: opens a ready chest, or waits for the one counting down as a player who
    // comes back later does (the device clock moves on to its end). True while it acts.
    bool OpenChests();
    void PlayLevel(float dt);
    void Make(const AutoplayMove& move);
    // The cell's screen point when a tap there reaches the cell; otherwise the map is dragged
    // towards it and false returned.
    bool CellPointOrPan(FieldHex* cell, Platform::Vector2& point);

    Style style;
    int levels;
    int levelsPlayed = 0;
    std::unique_ptr<AutoplayStrategy> strategy;
    std::unique_ptr<AutoplayStrategy> tutorialStrategy;
    AutoplayFinger finger;
    AutoplayLevelReport report;
    Platform::Framework::Context* context = nullptr;
    float sinceDecision = 0.0f;
    double levelStartTime = 0.0;
    float stillFor = 0.0f;
    float lobbyPause = 0.0f;
    int lobbyPresses = 0;
};

}  // namespace Hexhold
