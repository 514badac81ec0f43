/*
 * Tests the framework's context: bindings, injection, commands run by signals, and mediators
 * paired with views. The probe classes share one Counter singleton, and what they write into it
 * shows which code ran and in what order. A context is started first; its start injects the
 * singletons, checks that dependencies can be met and then launches, after which signals and views
 * can be used. Two further contexts leave a dependency unbound to show that such a start fails.
 */
#include <gtest/gtest.h>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "TestWorld.h"

using namespace Platform;
using namespace Platform::Framework;

namespace {
class PingSignal : public Signal<int> {};
class StartedSignal : public Signal<> {};

struct Counter {
    int commands = 0;
    int lastPayload = 0;
    std::vector<std::string> events;
};

// A singleton that itself needs a singleton, so injection between bound objects is covered as well
// as injection into commands.
struct Service {
    Counter* counter = nullptr;
    void Inject(Injector& in) { in(counter); }
};

// Its two dependencies lead to the same Counter, one directly and one through Service. Execute
// compares them, which would fail if the container made a second Counter or left Service without
// its own.
struct PingCommand {
    Counter* counter = nullptr;
    Service* service = nullptr;
    void Inject(Injector& in) {
        in(counter);
        in(service);
    }
    void Execute(int payload) {
        counter->commands += 1;
        counter->lastPayload = payload;
        EXPECT_EQ(service->counter, counter);  // singletons are injected before anything runs
    }
};

struct StartCommandProbe {
    Counter* counter = nullptr;
    void Inject(Injector& in) { in(counter); }
    void Execute() { counter->events.push_back("start"); }
};

class ProbeView : public View {
public:
    Counter* counter = nullptr;
    void Inject(Injector& in) override { in(counter); }
    void Awake() override { counter->events.push_back("view awake"); }
};
// Derives from a view that has a mediator but is not bound itself. Pairing goes by the view's own
// type, so it gets injection and no mediator.
class UnpairedView : public ProbeView {};

class ProbeMediator : public MediatorOf<ProbeView> {
public:
    Counter* counter = nullptr;
    void Inject(Injector& in) override { in(counter); }
    // Writes "register" only if the view already holds the same Counter. The event text therefore
    // proves that the view was injected before its mediator registers.
    void OnRegister() override { counter->events.push_back(view->counter == counter ? "register" : "bad view"); }
    void OnRemove() override { counter->events.push_back("remove"); }
};

class TestContext : public Context {
protected:
    bool MapBindings() override {
        BindSingleton<Counter>();
        BindSingleton<Service>();
        // The flag says whether the command runs once: false keeps PingCommand bound for every
        // dispatch, true drops StartCommandProbe after the first.
        BindCommand<PingSignal, PingCommand>(false);
        BindCommand<StartedSignal, StartCommandProbe>(true);
        BindMediator<ProbeView, ProbeMediator>();
        return true;
    }
    void Launch() override { Get<StartedSignal>()->Dispatch(); }
};
}  // namespace

TEST(Context, CommandsRunFreshOnEveryDispatchOrOnce) {
    TestWorld tw;
    TestContext context;
    ASSERT_TRUE(context.Start());
    Counter* counter = context.Get<Counter>();
    EXPECT_EQ(counter->events, (std::vector<std::string>{"start"}));
    context.Get<StartedSignal>()->Dispatch();
    EXPECT_EQ(counter->events.size(), 1u) << "a run-once command is dropped after its first run";
    // The payloads 7 and 9 give two runs with 9 as the last one stored. The results are kept in
    // Counter because it outlives the command's run.
    context.Get<PingSignal>()->Dispatch(7);
    context.Get<PingSignal>()->Dispatch(9);
    EXPECT_EQ(counter->commands, 2);
    EXPECT_EQ(counter->lastPayload, 9);
    context.Start();
    EXPECT_EQ(counter->events.size(), 1u) << "a second start launches nothing";
}

TEST(Context, MediatorFollowsItsViewsLifetime) {
    TestWorld tw;
    TestContext context;
    ASSERT_TRUE(context.Start());
    Counter* counter = context.Get<Counter>();
    // Starting the context has already recorded "start"; clearing it leaves only the events of the
    // view's lifetime.
    counter->events.clear();

    GameObject* go = GameObject::Create("view");
    auto* view = go->AddComponent<ProbeView>();
    EXPECT_EQ(counter->events, (std::vector<std::string>{"view awake", "register"}));
    EXPECT_NE(view->GetMediator(), nullptr);
    EXPECT_EQ(go->GetComponent<ProbeMediator>(), view->GetMediator());

    auto* unpaired = GameObject::Create("other")->AddComponent<UnpairedView>();
    EXPECT_EQ(unpaired->counter, counter) << "views without a pair are injected all the same";
    EXPECT_EQ(unpaired->GetMediator(), nullptr);

    Destroy(go);
    // The removal is checked after a frame, by which time the destroyed object's mediator has had
    // its OnRemove call.
    tw.Frames(1);
    EXPECT_EQ(counter->events.back(), "remove");
}

namespace {
struct Missing {};
// Has both Inject and Execute, so the same class can serve as a singleton in one context and as a
// command in the other.
struct NeedsMissing {
    Missing* missing = nullptr;
    void Inject(Injector& in) { in(missing); }
    void Execute() {}
};
// A singleton whose dependency is bound, and one whose dependency is not.
class SingletonGapContext : public Context {
protected:
    bool MapBindings() override {
        BindSingleton<Counter>();
        BindSingleton<Service>();
        BindSingleton<NeedsMissing>();
        return true;
    }
    // Sets a flag, so the test can tell that a failed start never reaches Launch.
    void Launch() override { launched = true; }

public:
    bool launched = false;
};
// A command's dependency is not bound; commands are made only when their signal fires.
class CommandGapContext : public Context {
protected:
    bool MapBindings() override {
        BindCommand<StartedSignal, NeedsMissing>();
        return true;
    }
};
}  // namespace

// A dependency nothing binds stops the start, whether a singleton or a command asks for it, and
// the error names the type and the class that asked: injected members are never left null.
TEST(Context, AMissingBindingStopsTheStartNamingTheTypeAndTheAsker) {
    {
        // Each block has its own TestWorld and with it its own log. The last block relies on this:
        // it expects no "Injection failed" line although the earlier ones caused some.
        TestWorld tw;
        SingletonGapContext context;
        EXPECT_FALSE(context.Start());
        EXPECT_FALSE(context.IsLaunched());
        EXPECT_FALSE(context.launched);
        // The names as the compiler spells them ("{anonymous}::Missing", "(anonymous namespace)::…").
        EXPECT_TRUE(tw.Logged("Injection failed: nothing is bound to "));
        EXPECT_TRUE(tw.Logged("::Missing, which "));
        EXPECT_TRUE(tw.Logged("::NeedsMissing asks for"));
        EXPECT_EQ(tw.CountLogged("Injection failed"), 1) << "the bound dependencies are found";
        EXPECT_TRUE(tw.Logged("The context does not start: 1 dependencies are not bound"));
    }
    {
        TestWorld tw;
        CommandGapContext context;
        // Nothing dispatches the signal here, yet the start fails. Command dependencies are
        // therefore checked up front, not when the command is first needed.
        EXPECT_FALSE(context.Start());
        EXPECT_TRUE(tw.Logged("::NeedsMissing asks for"));
    }
    {
        TestWorld tw;
        TestContext complete;
        EXPECT_TRUE(complete.Start());
        EXPECT_FALSE(tw.Logged("Injection failed"));
    }
}
