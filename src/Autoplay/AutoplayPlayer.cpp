/*
 * Plays the game through simulated finger gestures. Each Tick first lets a gesture in progress
 * finish, then works down a fixed order: attach to a new context, give up a stuck level, close
 * cards, pick a skill, leave result panels, shop in the lobby, and only then ask the strategy for
 * a move. Game signals start and end the report, and Tick reads that report to tell a level being
 * played from the time between levels. The signal handlers capture this object, so they have to be
 * removed before it dies.
 */
#include "Autoplay/AutoplayPlayer.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <typeindex>

#include "AttackingUnitView.h"
#include "Autoplay/AutoplayBoard.h"
#include "Autoplay/AutoplayShopper.h"
#include "Autoplay/CarelessStrategy.h"
#include "Autoplay/HoldAndPushStrategy.h"
#include "Autoplay/IdleStrategy.h"
#include "Autoplay/RushStrategy.h"
#include "Autoplay/TutorialStrategy.h"
#include "ChestData.h"
#include "ChestView.h"
#include "InGameSkills.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TowersManager.h"
#include "Platform/Camera.h"
#include "Platform/DateTime.h"
#include "Platform/EventSystem.h"
#include "Platform/Framework/Context.h"
#include "Platform/Input.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Platform/UI/UiLookup.h"
#include "Platform/World.h"
#include "Prefabs/LevelUpPanelScene.h"
#include "Types/CurrencyType.h"
#include "Types/LoseReason.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/Signals.h"
#include "Views/FieldHex.h"
#include "Views/Panels/ChestReceivePanelView.h"
#include "Views/Panels/HomeLobbyPageView.h"
#include "Views/Panels/LobbyPanelView.h"
#include "Views/PlayerBaseView.h"
#include "Views/UI/PublisherCards.h"
#include "Views/UI/UpgradeButton.h"
#include "Views/Upgrades/UpgradeLobbyPageView.h"

namespace Hexhold {

namespace {
// A cell is tapped only well inside the screen, away from its edges.
constexpr float ScreenMargin = 40.0f;
// The longest drag of the map, in pixels, and its duration.
constexpr float PanPixels = 300.0f;
constexpr float PanSeconds = 0.3f;
// A tower is dragged from its slot onto the cell over this long.
constexpr float BuildDragSeconds = 0.3f;
}  // namespace

// A level count below one is raised to one. Both strategy pointers are filled here, so they are
// valid even before the first map signal.
AutoplayPlayer::AutoplayPlayer(Style style, int levels) : style(style), levels(std::max(1, levels)) { NewStrategies(); }

// Replaces both strategies with fresh objects, which drops any state the old ones held. The idle
// style gets an idle strategy for the tutorial too, so the hint-following one is not used there.
void AutoplayPlayer::NewStrategies() {
    switch (style) {
        case Style::Plain: strategy = std::make_unique<HoldAndPushStrategy>(); break;
        case Style::Rush: strategy = std::make_unique<RushStrategy>(); break;
        case Style::Idle: strategy = std::make_unique<IdleStrategy>(); break;
        case Style::Careless: strategy = std::make_unique<CarelessStrategy>(); break;
    }
    if (style == Style::Idle)
        tutorialStrategy = std::make_unique<IdleStrategy>();
    else
        tutorialStrategy = std::make_unique<TutorialStrategy>();
}

AutoplayPlayer::~AutoplayPlayer() { Detach(); }

const char* AutoplayPlayer::StyleName(Style style) {
    switch (style) {
        case Style::Plain: return "plain";
        case Style::Rush: return "rush";
        case Style::Idle: return "idle";
        case Style::Careless: return "careless";
    }
    return "plain";
}

// The comparison is exact, case included: "rush" gives Style::Rush, while "Rush" returns false and
// leaves out untouched. A new style has to be added to this list as well as to StyleName.
bool AutoplayPlayer::TryParseStyle(const std::string& text, Style& out) {
    for (Style s : {Style::Plain, Style::Rush, Style::Idle, Style::Careless})
        if (text == StyleName(s)) {
            out = s;
            return true;
        }
    return false;
}

// Every listener is registered under this object as its key, which is how Detach finds them again.
// Tick compares the stored pointer with the current context to notice that a new one has taken its
// place.
void AutoplayPlayer::Attach(Platform::Framework::Context& c) {
    context = &c;
    c.Get<OnMapCreatedSignal>()->AddListener(this, [this] { OnMapCreated(); });
    c.Get<StartNewWaveSignal>()->AddListener(this, [this] { report.WaveStarted(); });
    c.Get<OnEnemyDeadSignal>()->AddListener(this, [this](AttackingUnitView* unit) { OnUnitDied(unit); });
    c.Get<WinLevelSignal>()->AddListener(this, [this] { EndLevel(AutoplayLevelReport::Outcome::Won); });
    c.Get<LoseLevelSignal>()->AddListener(this, [this](LoseReason) { EndLevel(AutoplayLevelReport::Outcome::Lost); });
}

void AutoplayPlayer::Detach() {
    // The context may have gone with its world; then its signals went with it.
    if (context == nullptr || Platform::Framework::Context::Current() != context) return;
    context->Get<OnMapCreatedSignal>()->RemoveAllListeners(this);
    context->Get<StartNewWaveSignal>()->RemoveAllListeners(this);
    context->Get<OnEnemyDeadSignal>()->RemoveAllListeners(this);
    context->Get<WinLevelSignal>()->RemoveAllListeners(this);
    context->Get<LoseLevelSignal>()->RemoveAllListeners(this);
    // A second call now stops at the null check above.
    context = nullptr;
}

// Resets everything that belongs to one level. JoinLevelUnderWay calls it as well as the map
// signal, so for a joined level the time limits count from the moment of joining.
void AutoplayPlayer::OnMapCreated() {
    auto* progress = context->Get<ProgressManager>();
    // The tutorial is reported as level 0, whatever level number is chosen.
    report.Start(progress->IsTutorLevel() ? 0 : progress->ChosenLevelNumToPlay, Platform::Time::timeAsDouble());
    levelStartTime = Platform::Time::timeAsDouble();
    stillFor = 0.0f;
    sinceDecision = 0.0f;
    lobbyPresses = 0;
    // What a strategy learnt in the last level (waves held, a push begun) is not this level's.
    NewStrategies();
}

void AutoplayPlayer::JoinLevelUnderWay() {
    if (report.IsRunning() || !Platform::World::HasCurrent()) return;
    const PlayerBaseView* base = Platform::World::Current().FindObjectOfType<PlayerBaseView>();
    // A base with hit points left means a level is being played. The result buttons are checked as
    // well, because after a win the base still stands although the level is decided.
    if (base == nullptr || base->CurrentHp() <= 0.0f) return;
    for (const char* resultButton : {"ContinueButton", "NoThanksButton"})
        if (Platform::UiLookup::FindPressable(resultButton) != nullptr) return;
    Debugger::Log(
        "Autoplay: joins level " + std::to_string(context->Get<ProgressManager>()->ChosenLevelNumToPlay) + " under way",
        LogsCategory::Log);
    OnMapCreated();
}

void AutoplayPlayer::OnUnitDied(AttackingUnitView* unit) {
    // Deaths before the report starts or after it ends are left out of the totals.
    if (report.IsRunning()) report.UnitDied(unit->DeathByAttackingBase());
}

void AutoplayPlayer::EndLevel(AutoplayLevelReport::Outcome outcome) {
    // The first outcome ends the report, so a later signal for the same level neither logs again
    // nor counts the level twice.
    if (!report.IsRunning()) return;
    // These stay 0 when there is no world or no base to read, and the report then shows 0/0.
    float hp = 0.0f;
    float maxHp = 0.0f;
    if (Platform::World::HasCurrent())
        if (const PlayerBaseView* base = Platform::World::Current().FindObjectOfType<PlayerBaseView>()) {
            hp = base->CurrentHp();
            maxHp = base->MaxHp();
        }
    report.End(outcome, Platform::Time::timeAsDouble(), hp, maxHp,
               static_cast<int>(context->Get<TowersManager>()->Towers.size()),
               context->Get<ProgressManager>()->Currencies[CurrencyType::Coin]);
    Debugger::Log(report.OutcomeLine(), LogsCategory::Log);
    Debugger::Log(report.WavesLine(), LogsCategory::Log);
    // Won, lost and given-up levels all count towards the number Tick compares with levels.
    ++levelsPlayed;
}

// True means that a tap was handed to the finger, not that the button has already reacted.
bool AutoplayPlayer::PressIfShown(const char* name) {
    Platform::Vector2 at{0.0f};
    const Platform::GameObject* go = Platform::UiLookup::FindPressable(name);
    if (go == nullptr || !Platform::UiLookup::ScreenCenter(go, at)) return false;
    finger.Tap(at);
    return true;
}

namespace {
// The skills the player takes first, best first: what makes every tower hit harder or more
// often, then what reaches further or strikes by itself, then the base's defence. Any other skill
// is taken when a level-up offers none of these; the idle player takes the first card it sees.
const std::type_index PreferredSkills[] = {
    typeid(DamageBoostInfo),  typeid(FireRateBoostInfo), typeid(CritEveryNthShotInfo),
    typeid(AoEOnNthShotInfo), typeid(RangeBoostInfo),    typeid(LightningStrikeInfo),
    typeid(BaseShieldInfo),   typeid(BaseAutoShootInfo), typeid(BonusDamageToFullHPEnemiesInfo),
    typeid(StunChanceInfo),
};

// The rank is the distance to the end of the list. With ten entries, DamageBoostInfo gets 10 and
// StunChanceInfo gets 1; an unlisted skill gets 0 because the search returns the end. A null skill
// gets -1, which cannot beat the starting rank in PickSkillCard.
int SkillRank(const BasicSkillInfo* skill) {
    if (skill == nullptr) return -1;
    const auto* at = std::find(std::begin(PreferredSkills), std::end(PreferredSkills), ClassOf(*skill));
    return static_cast<int>(std::end(PreferredSkills) - at);  // 0 for a skill not on the list
}
}  // namespace

bool AutoplayPlayer::PickSkillCard() {
    std::string best;
    int bestRank = -1;
    for (int i = 0; i < LevelUpPanelScene::Cards; ++i) {
        const std::string name = "SkillCard" + std::to_string(i);
        const Platform::GameObject* card = Platform::UiLookup::FindPressable(name);
        if (card == nullptr) continue;
        const auto* button = card->GetComponent<UpgradeButton>();
        const int rank = style == Style::Idle ? 0 : SkillRank(button != nullptr ? button->SkillInfo().get() : nullptr);
        // Since bestRank starts at -1, even a skill of rank 0 is taken when nothing better is
        // offered. The strict comparison keeps the lowest card number on a tie, which is how the
        // idle style, ranking each card 0, ends up with the first one.
        if (rank > bestRank) {
            best = name;
            bestRank = rank;
        }
    }
    if (best.empty()) return false;
    Debugger::Log("Autoplay: takes " + best, LogsCategory::Log);
    return PressIfShown(best.c_str());
}

bool AutoplayPlayer::Tick(float dt) {
    // One gesture at a time: until the finger is done nothing new is decided, and the time limits
    // below are not checked either.
    if (finger.Busy()) {
        finger.Tick(dt);
        return false;
    }
    Platform::Framework::Context* current = Platform::Framework::Context::Current();
    if (current == nullptr) return false;
    // The map signal may have fired before these listeners existed, so a level already running is
    // looked for right after attaching.
    if (current != context) {
        Attach(*current);
        JoinLevelUnderWay();
    }

    if (report.IsRunning()) {
        // Only an unbroken standstill counts: two stops of 40 seconds with movement between them
        // do not add up to the 60-second limit.
        stillFor = Platform::Time::timeScale() > 0.0f ? 0.0f : stillFor + dt;
        if (stillFor > StillTimeLimit || Platform::Time::timeAsDouble() - levelStartTime > LevelTimeLimit) {
            EndLevel(AutoplayLevelReport::Outcome::Unfinished);
            // Giving up a level ends the whole run, even if more levels were asked for.
            return true;
        }
    }
    // The publisher's cards lie over everything and take every touch: closed before anything else.
    if (PublisherCards::IsShowing()) {
        if (!PressIfShown("AdvertClose")) PressIfShown("RateNotNow");
        return false;
    }
    if (PickSkillCard()) return false;
    // Between levels: the result panels lead on, unless the last level has been played.
    for (const char* resultButton : {"ContinueButton", "NoThanksButton"})
        if (Platform::UiLookup::FindPressable(resultButton) != nullptr) {
            // Checked before pressing, so the last result panel is left on the screen.
            if (levelsPlayed >= levels) return true;
            PressIfShown(resultButton);
            return false;
        }
    // The order of these conditions matters. Shopping is tried only outside a level and before
    // HomeButton, so the next level is not started until ShopInLobby returns false.
    if (PressIfShown("ExitButton") || PressIfShown("ChestCloseButton") ||
        (!report.IsRunning() && (ShopInLobby(dt) || PressIfShown("HomeButton"))))
        return false;
    if (report.IsRunning()) PlayLevel(dt);
    // A gesture chosen by PlayLevel gets its first step in this same tick.
    finger.Tick(dt);
    return false;
}

// Makes at most one press per call and then pauses. The next call reads the lobby's state again,
// so a purchase is reached step by step without remembering where it had got to.
bool AutoplayPlayer::ShopInLobby(float dt) {
    if (!Platform::World::HasCurrent()) return false;
    LobbyPanelView* lobby = Platform::World::Current().FindObjectOfType<LobbyPanelView>();
    if (lobby == nullptr || Platform::UiLookup::FindPressable("HomeButton") == nullptr) return false;
    // Returning true during the pause keeps Tick from pressing HomeButton meanwhile.
    if (lobbyPause > 0.0f) {
        lobbyPause -= dt;
        return true;
    }
    const bool onUpgrades = lobby->CurrentPage() == LobbyPanelView::LobbyPage::Upgrade;
    // The chests' rewards first: they may pay for an upgrade.
    if (!onUpgrades && lobbyPresses < LobbyPressLimit && OpenChests()) {
        ++lobbyPresses;
        lobbyPause = LobbyPressPause;
        return true;
    }
    // Once the press limit is reached an empty purchase stands in for a real one, so shopping ends
    // by the same way as when nothing is affordable.
    const AutoplayShopper::Purchase purchase =
        lobbyPresses < LobbyPressLimit ? AutoplayShopper::Next(*context) : AutoplayShopper::Purchase{};
    if (!purchase.Any) {
        // Back to the home page, where the home button plays.
        if (!onUpgrades) return false;
        PressIfShown("HomeButton");
        lobbyPause = LobbyPressPause;
        return true;
    }
    // Starts as the button that buys and is redirected below while the wrong page or tab is open.
    // A base upgrade wanted from the home page can take three presses: UpgradeButton,
    // BaseTabButton, BaseUpgradeButton.
    const char* press = purchase.Button.c_str();
    if (lobby->UpgradePage() == nullptr) return true;  // it arrives a second after the lobby opens
    if (!onUpgrades) {
        press = "UpgradeButton";
    } else if (const auto* page = lobby->UpgradePage()->GetComponent<UpgradeLobbyPageView>()) {
        const auto wanted =
            purchase.Base ? UpgradeLobbyPageView::UpgradeTab::Base : UpgradeLobbyPageView::UpgradeTab::Tower;
        if (page->CurrentTab() != wanted) press = purchase.Base ? "BaseTabButton" : "TowersTabButton";
    }
    // Steps between pages and tabs use up the limit just as purchases do.
    ++lobbyPresses;
    // Compares addresses, not text: they are equal only if press was not redirected, so moving
    // between pages is not logged as buying.
    if (press == purchase.Button.c_str())
        Debugger::Log("Autoplay: buys the upgrade of " + purchase.Button, LogsCategory::Log);
    PressIfShown(press);
    lobbyPause = LobbyPressPause;
    return true;
}

// Needs a current world, which ShopInLobby checks first. Slots are taken in index order and the
// first one that is ready or counting down decides what happens.
bool AutoplayPlayer::OpenChests() {
    Platform::World& world = Platform::World::Current();
    if (world.FindObjectOfType<ChestReceivePanelView>() != nullptr) return true;  // it closes by its button
    const HomeLobbyPageView* home = world.FindObjectOfType<HomeLobbyPageView>();
    if (home == nullptr) return false;
    for (size_t i = 0; i < home->chests.size(); ++i) {
        const ChestView* slot = home->chests[i];
        const std::string name = "ChestSlot" + std::to_string(i);
        if (slot == nullptr) continue;
        if (slot->State() == ChestView::ChestState::Ready) {
            Debugger::Log("Autoplay: opens the chest in " + name, LogsCategory::Log);
            return PressIfShown(name.c_str());
        }
        if (slot->State() == ChestView::ChestState::Timer && slot->Data() != nullptr) {
            // Once the clock is past it, the slot turns ready at its next second.
            const double left = slot->Data()->UnlockTime.SecondsSince(Platform::DateTime::Now());
            if (left < 0.0) return true;
            Debugger::Log("Autoplay: comes back when the chest in " + name + " is ready", LogsCategory::Log);
            // The extra second puts the clock past the unlock time: with 90 seconds left it moves
            // 91, so the next look finds a negative rest and waits instead of moving the clock
            // again.
            Platform::DateTime::MoveClockForward(left + 1.0);
            return true;
        }
    }
    return false;
}

void AutoplayPlayer::PlayLevel(float dt) {
    // Scaled by game speed: at a time scale of 2, a dt of 0.02 adds 0.04 towards the decision
    // period.
    sinceDecision += dt * Platform::Time::timeScale();
    // While time stands still (the tutorial's first stages) the player still acts, in real time.
    if (Platform::Time::timeScale() <= 0.0f) sinceDecision += dt;
    if (sinceDecision < DecisionPeriod) return;
    sinceDecision = 0.0f;
    if (Platform::UiLookup::FindPressable("TowerSlot0") == nullptr) return;  // the HUD is not up yet
    AutoplayBoard board(*context);
    // Chosen afresh at each decision from what the board says, so no separate tutorial state is
    // kept here.
    AutoplayStrategy& chosen = board.IsTutorial() ? *tutorialStrategy : *strategy;
    Make(chosen.NextMove(board));
}

void AutoplayPlayer::Make(const AutoplayMove& move) {
    if (move.What == AutoplayMove::Kind::Wait || move.Cell == nullptr) return;
    Platform::Vector2 cellPoint{0.0f};
    // While the cell is out of reach the move is dropped in favour of a drag of the map. The
    // strategy is asked again at a later decision, so a distant cell may take several drags.
    if (!CellPointOrPan(move.Cell, cellPoint)) return;
    if (move.What == AutoplayMove::Kind::BuyCell) {
        Debugger::Log("Autoplay: buys (" + std::to_string(move.Cell->CoordinatesX) + ", " +
                          std::to_string(move.Cell->CoordinatesY) + ") for " + std::to_string(move.Cell->Price()) +
                          " coins",
                      LogsCategory::Log);
        finger.Tap(cellPoint);
        return;
    }
    AutoplayBoard board(*context);
    const std::string slotName = "TowerSlot" + std::to_string(board.SlotOf(move.Tower));
    Platform::Vector2 slotPoint{0.0f};
    const Platform::GameObject* slot = Platform::UiLookup::FindPressable(slotName);
    // Without a pressable slot the move is simply dropped, and a later decision chooses again.
    if (slot == nullptr || !Platform::UiLookup::ScreenCenter(slot, slotPoint)) return;
    finger.Drag(slotPoint, cellPoint, BuildDragSeconds);
}

// The point is written whenever there is a camera, but it is fit for a tap only when true is
// returned.
bool AutoplayPlayer::CellPointOrPan(FieldHex* cell, Platform::Vector2& point) {
    Platform::Camera* camera = Platform::Camera::main();
    if (camera == nullptr) return false;
    const Platform::Vector3 screen = camera->WorldToScreenPoint(cell->transform()->position());
    const float width = static_cast<float>(Platform::Input::screenWidth());
    const float height = static_cast<float>(Platform::Input::screenHeight());
    point = Platform::Vector2(screen.x, screen.y);
    // A positive z means the cell lies in front of the camera. On a screen 1080 pixels wide, x has
    // to lie between 40 and 1040.
    const bool onScreen = screen.z > 0.0f && screen.x > ScreenMargin && screen.y > ScreenMargin &&
                          screen.x < width - ScreenMargin && screen.y < height - ScreenMargin;
    // A cell within the margins may still lie under a panel, where a tap would hit the UI; the map
    // is then dragged as well.
    if (onScreen && !Platform::EventSystem::IsPointerOverUI(point)) return true;
    // The map follows the finger: drag from the middle of the screen towards where the cell
    // should come to be.
    const Platform::Vector2 middle(width * 0.5f, height * 0.5f);
    Platform::Vector2 shift = middle - point;
    // Behind the camera the projected point gives no usable direction, so a fixed drag is made
    // instead.
    if (screen.z <= 0.0f) shift = Platform::Vector2(0.0f, -PanPixels);
    const float length = glm::length(shift);
    // Shortens the drag but keeps its direction: a gap of 900 pixels becomes a drag of 300. The
    // comparison also keeps a zero length out of the division.
    if (length > PanPixels) shift *= PanPixels / length;
    finger.Drag(middle, middle + shift, PanSeconds);
    return false;
}

}  // namespace Hexhold
