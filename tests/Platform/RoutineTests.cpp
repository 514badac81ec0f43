/*
 * Checks when coroutines run, wait, resume and stop. Each routine writes to a log as it passes its
 * steps, and the tests advance a TestWorld by frames or seconds and compare the log. A routine
 * runs at once up to its first real wait; after that the world resumes it, unless the object that
 * started it has been switched off. The log is declared before the world in each case, so it
 * outlives routines still holding a reference to it.
 */
#include <gtest/gtest.h>

#include "Platform/Routine.h"
#include "TestWorld.h"

using namespace Platform;

namespace {
struct Host : Component {};

// The two branches differ in the clock they follow: the time scale affects WaitForSeconds but not
// the real-time wait.
Routine Waits(std::vector<std::string>& log, bool realtime) {
    log.push_back("begin");
    if (realtime)
        co_await WaitForSecondsRealtime(1.0f);
    else
        co_await WaitForSeconds(1.0f);
    log.push_back("end");
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner begin");
    co_await NextFrame{};
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer begin");
    // Outer stays suspended until Inner has finished, then goes on in the same frame.
    co_await Inner(log);
    log.push_back("outer end");
}
}  // namespace

TEST(Routine, GameTimeWaitsStopWhilePausedRealTimeWaitsGoOn) {
    for (bool realtime : {false, true}) {
        SCOPED_TRACE(realtime ? "real time" : "game time");
        std::vector<std::string> log;
        TestWorld tw;
        auto* host = GameObject::Create("host")->AddComponent<Host>();
        // Set before the routine starts, so its whole first wait falls in the pause.
        Time::SetTimeScale(0.0f);
        host->StartCoroutine(Waits(log, realtime));
        EXPECT_EQ(log, (std::vector<std::string>{"begin"})) << "a routine runs at once up to its first wait";
        tw.Seconds(1.5);
        // After 1.5 s the real-time wait of 1 s is over; for the other no game time has passed.
        EXPECT_EQ(log.size(), realtime ? 2u : 1u);
        Time::SetTimeScale(1.0f);
        // Now 1.1 s of game time finish the remaining wait. The real-time routine must not add a
        // third entry.
        tw.Seconds(1.1);
        EXPECT_EQ(log.size(), 2u);
    }
}

TEST(Routine, WaitUntilIsTestedAtOnceAndNestedRoutinesResumeTheirCaller) {
    std::vector<std::string> log;
    TestWorld tw;
    bool ready = true;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    // The lambda captures nothing and takes log and ready as parameters. Captures would live in
    // the temporary lambda, which is gone after this statement while the routine may still be
    // suspended; parameters are kept with the routine itself.
    host->StartCoroutine([](std::vector<std::string>& l, bool& r) -> Routine {
        co_await WaitUntil([&r] { return r; });
        l.push_back("passed");
    }(log, ready));
    // A condition that already holds costs no frame.
    EXPECT_EQ(log, (std::vector<std::string>{"passed"}));

    log.clear();
    host->StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner begin"}));
    tw.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

TEST(Routine, StopsWithItsOwnerButNotOnThePersistentRunner) {
    std::vector<std::string> log;
    TestWorld tw;
    GameObject* go = GameObject::Create("host");
    auto* host = go->AddComponent<Host>();
    host->StartCoroutine(Waits(log, false));
    // Belongs to the world and not to go, so deactivating go leaves it running.
    tw.world.PersistentRunner().Start(Waits(log, false));
    go->SetActive(false);  // deactivating stops the object's routines, as destroying does
    tw.Seconds(1.2);
    // Both began, and the single end is from the persistent runner.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "begin", "end"}));
}

TEST(Routine, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> log;
    struct Late : Component {
        std::vector<std::string>* out = nullptr;
        void LateUpdate() override { out->push_back("late"); }
    };
    TestWorld tw;
    auto* late = GameObject::Create("late")->AddComponent<Late>();
    // Set before the first frame, as LateUpdate writes through it.
    late->out = &log;
    tw.Frames(1);  // started
    // Drops the entry of the warm-up frame, so the log holds just the frame under test.
    log.clear();
    late->StartCoroutine([](std::vector<std::string>& l) -> Routine {
        co_await WaitForEndOfFrame{};
        l.push_back("end of frame");
    }(log));
    tw.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end of frame"}));
}
